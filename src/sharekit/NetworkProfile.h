#pragma once

#include "sharekit/ServiceSettings.h"
#include "sharekit/ShareTypes.h"

#include <QStringList>

#include <limits>
#include <map>

namespace sharekit {

/// The kinds of media that a network accepts.
enum Features : int { kVideos = 1, kPhotos = 2, kPhotosAndVideos = 3 };

struct TextLimit {
    int shortest = 0;
    int longest = 280;
};

/// All of a network that can be said in a table.
struct NetworkProfile {
    SharerType type;
    QString className;  ///< Names the network in the accounts file and in the bundle's lists.
    QString name;
    QString apiPath;  ///< On the "api" host.
    Features features = kPhotos;
    bool canDownloadPhotos = false;

    TextLimit textLength;
    qint64 imageBytes = 150 << 20;
    qint64 videoBytes = 1LL << 31;
    double videoSeconds = std::numeric_limits<float>::max();

    /// The steps of each method, apart from login and logout, which all networks have.
    std::map<Method, QStringList> steps;
    /// The step that goes before those when the token has expired and can be refreshed.
    QString refreshStep = "refresh_token";
    /// The network's error numbers that have a counterpart among ours.
    std::map<int, ErrorCode> errorCodes;
    /// Otherwise the screen that logs out takes the account off the list.
    bool logoutRemovesAccount = false;
};

}  // namespace sharekit

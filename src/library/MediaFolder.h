#pragma once

#include <QString>

#include <optional>

/// Where the library keeps its files, and how they are named.
namespace library {

enum class MediaType {
    Any = 0,  ///< In a query, all types; in a record, none yet.
    Photo = 1,
    Video = 2,
    Sonoprint = 4,  ///< A photo with sound.
};

/// Documents/DCIM, or a file in it.
QString mediaPath(const QString& fileName = {});
QString videoPreviewPath(const QString& fileName);
QString photoPreviewPath(const QString& fileName);
QString processingListPath();

/// By the extension, in either case. Empty for what is no media file.
std::optional<MediaType> typeOfFileName(const QString& fileName);

/// "MOV" for videos and "IMG" for the rest. Each prefix has its own run of numbers.
QString filePrefixOf(MediaType type);

struct NumberedName {
    QString prefix;
    int number = 0;
};
/// "IMG_12.jpg" gives IMG and 12. Empty for a name of another form.
std::optional<NumberedName> parseFileName(const QString& fileName);
/// Whether the media folder has a file of that name, with any media extension.
bool isNameTaken(const NumberedName& name);

}  // namespace library

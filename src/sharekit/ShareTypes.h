#pragma once

#include <QString>

namespace sharekit {

enum class SharerType {
    Flickr = 10,
    Tumblr = 11,
    Twitter = 12,
    Facebook = 13,
    Kaixin = 14,
    Kanbox = 15,
    QQZone = 16,
    RenRen = 17,
    Sina = 18,
    Tencent = 19,
    Youku = 20,
    YouTube = 21,
};

/// The job of a task. Each network offers some of them.
enum class Method {
    Login = 0,
    UploadPhoto = 1,
    UploadVideo = 2,
    ResumeUpload = 3,
    Follow = 4,
    Friends = 6,
    Trends = 7,
    Albums = 8,
    CreateAlbum = 9,
    Photos = 11,
    AlbumInfo = 12,
    CreateFolder = 13,
    Folders = 14,
    RefreshToken = 15,
    Logout = 16,
};

/// An error code is one of these, or a network's own number that has no counterpart here.
enum ErrorCode : int {
    kNoError = 0,
    kFailure = 80000,
    kNetworkError = 80001,
    kNetworkRefusedA = 80002,  ///< The three refusals are failures that a network itself reported.
    kVideoOverLimit = 80003,
    kLoginExpired = 80004,
    kNetworkRefusedB = 80005,
    kNetworkRefusedC = 80006,
    kAlbumMissing = 80007,
    kDuplicateContent = 80008,
    kRequestCancelled = 80009,
    kNoData = 80014,
};

/// A failure in the words of whoever reported it.
struct Error {
    QString domain;
    int code = 0;
};

class UploadProgressDelegate {
public:
    virtual ~UploadProgressDelegate() = default;
    /// The fraction of the request's body that has been sent.
    virtual void setProgress(float progress) = 0;
};

}  // namespace sharekit

/// Youku sends a video in slices, so its progress is reported for the whole file.
class RVKYouKuProgressDelegate : public sharekit::UploadProgressDelegate {
public:
    virtual void didGotNewProgress(float progress, int taskTag) = 0;
};

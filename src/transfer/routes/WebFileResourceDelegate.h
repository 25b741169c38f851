#pragma once

#include <QString>

#include <functional>
#include <memory>

class FileResource;

/// The only way from the routes to the media library. Every name it is given is an acceptable one. Main thread.
class WebFileResourceDelegate {
public:
    virtual ~WebFileResourceDelegate() = default;

    /// Hears of the handler of each route request, before that handler runs.
    virtual void setFileResource(std::shared_ptr<FileResource> resource) = 0;

    /// Photos and videos in one list, where a file's position is its id.
    virtual QStringList fileList() const = 0;
    virtual QString filePathForFileName(const QString& name) const = 0;
    /// Such as "01:05"; empty for an unknown name.
    virtual QString timeOfVideoFile(const QString& name) const = 0;

    /// Takes a file from its temporary path, if it can; all of it is on the disk by then. `done` is called on the main
    /// thread either way, at once or later.
    using UploadImport = std::function<void(const QString& name, const QString& tempPath, std::function<void()> done)>;
    /// Asked as soon as the body of an upload has arrived whole, for what takes its files in once they are on the disk.
    /// That needs nothing of this object, which may go meanwhile: the Wi-Fi page's goes as soon as the page is closed.
    virtual UploadImport uploadImport() = 0;
    virtual void shouldDeleteFile(const QString& name) = 0;
};

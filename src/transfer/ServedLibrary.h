#pragma once

#include "platform/base/Object.h"
#include "transfer/routes/WebFileResourceDelegate.h"

namespace transfer {

/// Posted on the main thread once an upload has its record and its name, which may be after the Wi-Fi page has gone.
inline const QString kServedLibraryDidAddUpload = QStringLiteral("ServedLibraryDidAddUpload");

/// The media library as the routes see it. It keeps the records in step with what a browser adds and deletes.
class ServedLibrary : public base::Object, public WebFileResourceDelegate {
public:
    /// The handler of the latest route request, or null.
    const std::shared_ptr<FileResource>& fileResource() const { return fileResource_; }
    void setFileResource(std::shared_ptr<FileResource> resource) override { fileResource_ = std::move(resource); }

    QStringList fileList() const override;
    QString filePathForFileName(const QString& name) const override;
    QString timeOfVideoFile(const QString& name) const override;
    UploadImport uploadImport() override { return &ServedLibrary::didUploadFile; }
    /// A file that is there already stays as it is. The new one is read and given its record and its name on another
    /// thread.
    static void didUploadFile(const QString& name, const QString& tempPath, std::function<void()> done);
    void shouldDeleteFile(const QString& name) override;

private:
    std::shared_ptr<FileResource> fileResource_;
};

/// "01:05", and from an hour on "1:02:05". Fractions of a second are dropped.
QString durationText(double seconds);

}  // namespace transfer

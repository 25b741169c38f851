#include "transfer/routes/FileResource.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/device/Model.h"
#include "platform/ui/Application.h"
#include "transfer/http/HTTPResponse.h"
#include "transfer/routes/Archive.h"
#include "transfer/routes/Names.h"

using namespace transfer;

namespace {

const QStringList kRoutes{"deviceinfo", "files",  "listimage",     "listvideo", "player",  "pack",
                          "media",      "delete", "previewimages", "upload",    "download"};
const QString kNotFoundText = QStringLiteral("ERROR: not found package file");

QString archivePath(const QString& sessionId) {
    return base::temporaryPath("Media.zip_" + sessionId);
}

QString nameIn(const QString& path) {
    return decoded(path.section('/', 2, 2));
}

QString jsonEscaped(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        escaped += c < ' ' ? base::format("\\u%04x", int(c.unicode())) : QString(c);
    }
    return escaped;
}

QString entryOf(const QString& key, const QString& escapedValue, qsizetype id) {
    return base::format(R"({"%@":"%@", "id":%d})", key, escapedValue, id);
}

QString listOf(const QStringList& entries) {
    return '[' + entries.join(',') + ']';
}

}  // namespace

/// The files of an upload whose body has arrived whole, which are taken in whatever becomes of the connection, the
/// server or the delegate while they are synced.
struct FileResource::Uploads {
    explicit Uploads(WebFileResourceDelegate::UploadImport import) : import(std::move(import)) {}

    WebFileResourceDelegate::UploadImport import;
    std::deque<Parameter> files;
    /// The program ends once every file is in the library or refused, unless that takes longer than it waits.
    ui::BackgroundTask quitWaits;
};

bool FileResource::canHandle(const RequestHead& request) {
    return kRoutes.contains(request.path().section('/', 1, 1).section('.', 0, 0), Qt::CaseInsensitive);
}

FileResource::FileResource(HTTPConnection& connection, Weak<WebFileResourceDelegate> delegate)
    : connection_(&connection), delegate_(std::move(delegate)) {}

void FileResource::handleRequest() {
    const RequestHead& request = connection_->request();
    if (request.method() == "GET")
        handleGet(request.path(), request.query());
    else if (request.method() == "POST")
        handlePost(request.path());
    else
        connection_->handleError(Status::MethodNotAllowed);
}

void FileResource::handleGet(const QString& path, const QString& query) {
    const QString wholePath = path.toLower();
    const QStringList files = convertToFileName(queryValue(query, "files"));
    if (!delegate_)
        return wholePath == "/delete" ? connection_->handleServiceUnavailable() : connection_->handleResourceNotFound();

    if (wholePath == "/deviceinfo")
        return actionShowDeviceInfo();
    if (wholePath == "/listimage" || wholePath == "/listvideo")
        return actionList(wholePath == "/listvideo");
    if (wholePath == "/pack")
        return actionPack(files, queryValue(query, "id"));
    if (wholePath == "/media.zip")
        return actionDownloadMultiWithSessionId(queryValue(query, "id"));
    if (wholePath == "/delete")
        return actionDeleteMulti(files);

    if (const QString name = nameIn(path); isAcceptableName(name)) {
        const QString route = path.section('/', 1, 1);
        if (route == "files")
            return actionShow(name);
        if (route == "previewImages")
            return actionShowThumbnail(name);
        if (route == "download")
            return actionDownloadFile(name);
    }
    connection_->handleResourceNotFound();
}

void FileResource::handlePost(const QString& path) {
    const std::vector<Parameter>& params = connection_->params();
    const auto method = std::ranges::find(params, "_method", &Parameter::name);
    const bool deletes = method != params.end() && method->value.compare(u"delete", Qt::CaseInsensitive) == 0;
    if (deletes && path.count('/') < 2)
        return connection_->handleResourceNotFound();
    if (!delegate_)
        return connection_->handleServiceUnavailable();

    if (deletes) {
        const QString name = nameIn(path);
        return actionDeleteMulti(isAcceptableName(name) ? QStringList{name} : QStringList());
    }
    auto uploads = std::make_shared<Uploads>(delegate_->uploadImport());
    std::ranges::copy_if(params, std::back_inserter(uploads->files), [](const Parameter& entry) {
        return entry.file && entry.name == "newfile" && isAcceptableName(entry.value);
    });
    actionNew(std::move(uploads));
}

void FileResource::actionShowDeviceInfo() {
    const QStringList names = delegate_->fileList();
    const qsizetype videos = std::ranges::count_if(names, isVideoName);
    connection_->sendString(listOf({entryOf("deviceName", jsonEscaped(device::name()), 0),
                                    entryOf("deviceModel", jsonEscaped(device::kModel), 1),
                                    entryOf("photoNumbers", QString::number(names.size() - videos), 2),
                                    entryOf("videoNumbers", QString::number(videos), 3)}));
}

void FileResource::actionList(bool videos) {
    const QStringList names = delegate_->fileList();
    QStringList entries;
    for (qsizetype id = 0; id < names.size(); ++id) {
        if (isVideoName(names[id]) != videos)
            continue;
        const QString name = jsonEscaped(names[id]).replace('\'', "\\'");
        entries.append(entryOf("name", videos ? name + '|' + delegate_->timeOfVideoFile(names[id]) : name, id));
    }
    connection_->sendString(listOf(entries));
}

void FileResource::actionShow(const QString& name) {
    connection_->handleResponse(std::make_unique<HTTPFileResponse>(delegate_->filePathForFileName(name)));
}

void FileResource::actionShowThumbnail(const QString& name) {
    connection_->handleResponse(std::make_unique<HTTPThumbImageResponse>(name));
}

void FileResource::actionDownloadFile(const QString& name) {
    const QString path = delegate_->filePathForFileName(name);
    if (!base::fileExists(path))
        return connection_->sendString(kNotFoundText);
    connection_->handleResponse(std::make_unique<HTTPFileResponse>(path), "application/octet-stream");
}

void FileResource::actionPack(const QStringList& names, const QString& sessionId) {
    if (!isAcceptableName(sessionId))
        return connection_->handleResourceNotFound();
    QStringList paths;
    for (const QString& name : names)
        paths.append(delegate_->filePathForFileName(name));

    isPacking_ = true;
    base::runInBackground([self = retained(this), paths, archive = archivePath(sessionId)] {
        base::logInfo("pack start");
        const bool succeeded = writeArchive(archive, paths, [&] { return self->isWifiCopyVCExist_.load(); });
        self->isPacking_ = false;
        base::logInfo("pack end");
        base::post([self, succeeded] { self->packDidEnd(succeeded); });
    });
}

void FileResource::packDidEnd(bool succeeded) {
    if (!isWifiCopyVCExist_ || !connection_)
        return;
    if (!succeeded) {
        base::logWarning("Create Zip File Failed");
        return connection_->handleError(Status::InternalServerError);
    }
    base::logInfo("done");
    connection_->sendString(listOf({entryOf("packdone", "OK", 0)}));
}

void FileResource::actionDownloadMultiWithSessionId(const QString& sessionId) {
    if (!isAcceptableName(sessionId) || !base::fileExists(archivePath(sessionId)))
        return connection_->sendString(kNotFoundText);
    connection_->setDownloadDelegate(this);
    connection_->handleResponse(std::make_unique<HTTPFileResponse>(archivePath(sessionId)));
}

void FileResource::httpDownloadDidDone(const HTTPResponse& response) {
    if (QFile archive(response.filePath()); !archive.remove())
        base::logWarning("remove temporary file failed: %@", archive.errorString());
}

void FileResource::actionDeleteMulti(QStringList names) {
    if (names.isEmpty() || !delegate_)
        return redirectHome();
    delegate_->shouldDeleteFile(names.takeFirst());
    base::post([self = retained(this), names] { self->actionDeleteMulti(names); });
}

void FileResource::actionNew(std::shared_ptr<Uploads> uploads) {
    if (uploads->files.empty())
        return redirectHome();
    const Parameter upload = std::move(uploads->files.front());
    uploads->files.pop_front();
    const auto importRest = [self = retained(this), uploads] { self->actionNew(uploads); };
    upload.settling->whenSettled([importRest, uploads, name = upload.value, file = upload.file](bool lasts) {
        if (!lasts)
            return base::post(importRest);
        uploads->import(name, file->path(), [importRest, keptUntilDone = file] { base::post(importRest); });
    });
}

void FileResource::redirectHome() {
    connection_.notify(&HTTPConnection::redirectoTo, "/");
}

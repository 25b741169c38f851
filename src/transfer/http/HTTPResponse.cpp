#include "transfer/http/HTTPResponse.h"

#include "library/RVAPVInfo.h"

#include <QFileInfo>

namespace {

QByteArray storedThumbnail(const QString& fileName) {
    const auto record = RVAPVInfo::apvInfoWithFileName(fileName);
    return record ? record->thumbnailData() : QByteArray();
}

}  // namespace

HTTPFileResponse::HTTPFileResponse(const QString& filePath) : file_(filePath) {
    if (QFileInfo(filePath).isFile() && file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        length_ = file_.size();
}

QByteArray HTTPFileResponse::readDataOfLength(qsizetype length) {
    return file_.isOpen() ? file_.read(length) : QByteArray();
}

QByteArray HTTPDataResponse::readDataOfLength(qsizetype length) {
    QByteArray bytes = offset_ < contentLength() ? data_.mid(qsizetype(offset_), length) : QByteArray();
    offset_ += bytes.size();
    return bytes;
}

HTTPThumbImageResponse::HTTPThumbImageResponse(const QString& fileName) : HTTPDataResponse(storedThumbnail(fileName)) {}

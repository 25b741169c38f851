#include "library/MediaFolder.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace library {
namespace {

constexpr std::pair<const char*, MediaType> kExtensions[] = {{"jpg", MediaType::Photo},
                                                             {"jpeg", MediaType::Photo},
                                                             {"png", MediaType::Photo},
                                                             {"mov", MediaType::Video},
                                                             {"m4v", MediaType::Video}};

}  // namespace

QString mediaPath(const QString& fileName) {
    return base::documentsPath(fileName.isEmpty() ? QString("DCIM") : "DCIM/" + fileName);
}

QString videoPreviewPath(const QString& fileName) {
    return base::libraryPath("VideoPreview/" + fileName + ".jpg");
}

QString photoPreviewPath(const QString& fileName) {
    return base::libraryPath("PhotoPreview/" + fileName);
}

QString processingListPath() {
    return base::libraryPath("ProcessingItems.plist");
}

std::optional<MediaType> typeOfFileName(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto& [extension, type] : kExtensions) {
        if (suffix == extension)
            return type;
    }
    return std::nullopt;
}

QString filePrefixOf(MediaType type) {
    return type == MediaType::Video ? "MOV" : "IMG";
}

std::optional<NumberedName> parseFileName(const QString& fileName) {
    // A larger number is somebody's time stamp, and counting on from it would soon overflow.
    constexpr int kLargestNumber = 2'000'000'000;
    static const QRegularExpression form(R"(^(IMG|MOV)_([0-9]+)\.\w+$)");
    const auto match = form.match(fileName);
    const int number = match.captured(2).toInt();
    if (number < 1 || number > kLargestNumber)
        return std::nullopt;
    return NumberedName{match.captured(1), number};
}

bool isNameTaken(const NumberedName& name) {
    const QString stem = mediaPath(name.prefix + '_' + QString::number(name.number) + '.');
    return std::ranges::any_of(kExtensions, [&](const auto& entry) {
        const QString extension = entry.first;
        return base::fileExists(stem + extension) || base::fileExists(stem + extension.toUpper());
    });
}

}  // namespace library

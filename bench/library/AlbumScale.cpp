#include "AlbumScale.h"

#include "Bench.h"
#include "library/MediaFolder.h"
#include "library/MediaImport.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/image/Codec.h"
#include "screens/editor/Document.h"
#include "screens/editor/PhotoStore.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <array>

namespace bench {
namespace {

constexpr int kPictures = 80'000;
constexpr int kSavedPhotos = 20'000;
/// One saved photo in this many has the very byte size of a save's album copy.
constexpr int kOneInSameSize = 100;
/// Of saves in each condition; they alternate, in turns of either order.
constexpr int kSaves = 40;

/// A small photo, so that what the album adds to the save stands out from the encoding.
constexpr QSize kPhotoSize{640, 480};
/// Adjustments alone: some effects add grain, which would change the copy's size from one save to the next.
constexpr int kContrast = 70;
constexpr int kSaturation = 60;

/// A scan of the albums lists every file and goes by its name and size; it reads only those of the copy's byte size, to
/// compare them with the copy. So a few small pictures written many times cost a scan what real photos would, while
/// 80,000 of them take a few seconds to write and little room. Some in the saved photos take the copy's size, each with
/// contents of its own.
const std::array<QSize, 4> kPictureSizes{{{48, 36}, {64, 48}, {96, 72}, {120, 90}}};
const std::array<const char*, 6> kAlbums{"Family", "Garden", "Holidays", "Downloads", "Scans", "Screenshots"};
constexpr int kFirstYear = 2019;
constexpr int kLastYear = 2024;

enum class Pictures { None, Many };

QByteArray encoded(const image::Image& photo, QSize size) {
    const QByteArray jpeg = image::encodeJpeg(photo.resized(size));
    if (jpeg.isEmpty())
        qFatal("A picture could not be encoded");
    return jpeg;
}

/// The same picture with comments after its start marker, so that it takes exactly `size` bytes. The comments begin
/// with `mark`, so that no two such pictures are alike.
QByteArray paddedTo(const QByteArray& jpeg, qsizetype size, int mark) {
    constexpr qsizetype kSegmentHeader = 4;  // the marker and the length
    constexpr qsizetype kLargestSegment = kSegmentHeader + 65533;
    qsizetype room = size - jpeg.size();
    if (room < kSegmentHeader)
        qFatal("The album copy is smaller than the pictures that should take its size");
    const QByteArray label = QByteArray::number(mark);
    QByteArray padded = jpeg.left(2);
    while (room > 0) {
        qsizetype segment = std::min(room, kLargestSegment);
        // What remains must hold a segment's header.
        if (const qsizetype rest = room - segment; rest > 0 && rest < kSegmentHeader)
            segment -= kSegmentHeader;
        const qsizetype comment = segment - kSegmentHeader;
        const qsizetype length = comment + 2;
        padded += "\xFF\xFE";
        padded += char(length >> 8);
        padded += char(length & 0xFF);
        padded += (label + QByteArray(comment, ' ')).left(comment);
        room -= segment;
    }
    padded += jpeg.mid(2);
    if (!image::Image::fromData(padded))
        qFatal("A picture that takes the album copy's size cannot be read");
    return padded;
}

void writePicture(const QString& path, const QByteArray& contents) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("A picture of the photo library could not be written");
}

QString savedPhotoName(int number) {
    return QString::asprintf("IMG_%04d.jpg", number);
}

/// 20,000 pictures in the saved photos, and the rest in the library's folder itself and in six albums, each with its
/// own pictures, a folder a year and one below the last year's.
void fillLibrary(const QString& root, const image::Image& photo, qsizetype copySize) {
    std::vector<QByteArray> pictures;
    for (const QSize size : kPictureSizes)
        pictures.push_back(encoded(photo, size));
    const auto pictureOf = [&](int number) -> const QByteArray& { return pictures[number % pictures.size()]; };

    const QString savedPhotos = root + '/' + device::kSavedPhotosAlbum;
    QDir().mkpath(savedPhotos);
    for (int number = 1; number <= kSavedPhotos; ++number) {
        writePicture(savedPhotos + '/' + savedPhotoName(number),
                     number % kOneInSameSize == 0 ? paddedTo(pictureOf(number), copySize, number) : pictureOf(number));
    }

    QStringList folders{root};
    for (const char* album : kAlbums) {
        const QString folder = root + '/' + album;
        folders << folder;
        for (int year = kFirstYear; year <= kLastYear; ++year)
            folders << folder + '/' + QString::number(year);
        folders << folder + '/' + QString::number(kLastYear) + "/Best";
    }
    for (const QString& folder : folders)
        QDir().mkpath(folder);
    for (int number = 0; number < kPictures - kSavedPhotos; ++number)
        writePicture(folders[number % folders.size()] + QString::asprintf("/DSC%05d.jpg", number), pictureOf(number));
}

/// The photo library's folder holds one tree at a time, and the other waits beside it: a rename swaps them at once,
/// however much they hold.
class Shelf {
public:
    Shelf() { QDir().mkpath(folder_); }
    ~Shelf() {
        base::removePath(folder_);
        base::removePath(asideOf(Pictures::None));
        base::removePath(asideOf(Pictures::Many));
    }
    Shelf(const Shelf&) = delete;
    Shelf& operator=(const Shelf&) = delete;

    QString asideOf(Pictures pictures) const { return folder_ + (pictures == Pictures::None ? ".none" : ".many"); }
    QString savedPhotos() const { return folder_ + '/' + device::kSavedPhotosAlbum; }
    Pictures current() const { return current_; }

    void use(Pictures pictures) {
        if (pictures == current_)
            return;
        if (!QDir().rename(folder_, asideOf(current_)) || !QDir().rename(asideOf(pictures), folder_))
            qFatal("The photo library's folder could not be swapped");
        current_ = pictures;
    }

private:
    QString folder_ = device::photoLibraryFolder();
    Pictures current_ = Pictures::None;
};

/// The editor's Save as New of the photo with more contrast and colour, which also copies it to the album. Only the
/// save is timed.
double timeSave(const std::shared_ptr<RVAPVInfo>& photo) {
    editor::Document document({.record = photo});
    if (!document.load())
        qFatal("The photo could not be read");
    document.pipeline().setAdjustments({.contrast = kContrast, .saturation = kSaturation});
    auto result = editor::Document::SaveResult::EditsKept;
    const double time = seconds([&] { result = document.save(editor::Document::SaveMode::AsNew); });
    if (result != editor::Document::SaveResult::Saved)
        qFatal("The photo could not be saved");
    return time;
}

/// Removes the item and the album copy that a save made, so that every save finds the library and the album as the
/// first did. `pictures` are the names that the saved photos held before. Gives the copy's size.
qsizetype takeBack(const std::shared_ptr<RVAPVInfo>& photo, const QString& savedPhotos, const QSet<QString>& pictures) {
    const auto saved = RVAPVInfo::lastItem();
    if (!saved || saved->itemID() == photo->itemID())
        qFatal("The save made no item");
    editor::removeItem(*saved);
    QStringList copies = QDir(savedPhotos).entryList(QDir::Files | QDir::Hidden);
    copies.removeIf([&](const QString& name) { return pictures.contains(name); });
    if (copies.size() != 1)
        qFatal("The save left %lld files in the album where one copy was expected", qlonglong(copies.size()));
    const QString copy = savedPhotos + '/' + copies.front();
    const qsizetype size = base::fileSize(copy);
    base::removePath(copy);
    return size;
}

}  // namespace

double saveAlbumScale() {
    const image::Image photograph = image::Image::fromFile(test::photographPath(), kPhotoSize);
    const image::Image photo = photograph.resized(kPhotoSize);
    const QString name = QString("IMG_%1.jpg").arg(RVAPVInfo::nextValidItemIDWith(library::MediaType::Photo));
    const QString path = library::mediaPath(name);
    if (!base::writeFile(path, image::encodeJpeg(photo)))
        qFatal("The photo could not be written");
    library::importFile(path);
    const auto item = RVAPVInfo::apvInfoWithFileName(name);
    if (!item)
        qFatal("The photo has no item");

    QSet<QString> manySavedPhotos;
    for (int number = 1; number <= kSavedPhotos; ++number)
        manySavedPhotos << savedPhotoName(number);
    Shelf shelf;
    const auto takeBackSave = [&] {
        return takeBack(item, shelf.savedPhotos(),
                        shelf.current() == Pictures::Many ? manySavedPhotos : QSet<QString>());
    };

    timeSave(item);
    const qsizetype copySize = takeBackSave();
    fillLibrary(shelf.asideOf(Pictures::Many), photograph, copySize);
    shelf.use(Pictures::Many);
    timeSave(item);
    takeBackSave();

    return medianRatioOfTurns(kSaves, Pictures::None, Pictures::Many, [&](Pictures held) {
        shelf.use(held);
        const double time = timeSave(item);
        if (takeBackSave() != copySize)
            qFatal("The album copy changed its size, so the pictures of that size no longer have it");
        return time;
    });
}

}  // namespace bench

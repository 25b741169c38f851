#include "platform/device/PhotoLibrary.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "platform/device/AlbumNumbering.h"
#include "platform/image/Codec.h"
#include "support/DiskOrder.h"
#include "support/Kills.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

namespace device {
namespace {

class PhotoLibrary : public testing::Test {
protected:
    PhotoLibrary() {
        test::setDeviceValue("photos", "folder", root);
        base::notifications().addObserver(&observer, kPhotoLibraryChanged, [this] { ++changes; });
    }

    /// Turned a quarter clockwise, so that its red half is upright on top.
    static image::Image picture() {
        QImage bitmap(400, 200, QImage::Format_RGB32);
        bitmap.fill(Qt::blue);
        QPainter(&bitmap).fillRect(0, 0, 200, 200, Qt::red);
        return image::Image(bitmap, 1, image::Orientation::Right);
    }

    const QString root = test::scratchPath("Photos");
    base::Object observer;
    int changes = 0;
};

TEST_F(PhotoLibrary, ListsAlbumsThatHoldMedia) {
    EXPECT_TRUE(scanAlbums().value().empty());
    for (const char* name : {"a.JPG", "notes.txt", "Camera/b.mov", "Trip/2012/c.png", "Trip/.d.jpg", "Texts/e.txt"})
        base::writeFile(root + '/' + name, "x");

    QStringList listing;
    const auto albums = scanAlbums().value();
    for (const Album& album : albums)
        listing << album.name + QString::number(album.assets.size());
    EXPECT_EQ(listing.join(' '), "Photos1 Trip1 Camera1");
    EXPECT_TRUE(albums.back().isSavedPhotos && albums.back().assets.front().isVideo);
    EXPECT_TRUE(albums.front().assets.front().thumbnail().isNull());
}

TEST_F(PhotoLibrary, SavesUnderFreshNamesAndAnnouncesIt) {
    base::writeFile(root + "/Camera/IMG_0001.png", "theirs");
    base::writeFile(root + "/Camera/IMG_0002.MOV", "theirs");
    ASSERT_EQ(savePhoto(picture()), PhotoLibraryError::None);
    ASSERT_EQ(savePhotoData(image::encodePng(picture())), PhotoLibraryError::None);
    ASSERT_EQ(saveFileToAlbum(root + "/Camera/IMG_0003.jpg"), PhotoLibraryError::None);
    EXPECT_EQ(saveFileToAlbum(root + "/missing.mov"), PhotoLibraryError::WriteFailed);
    const QByteArray jpeg = image::encodeJpeg(picture());
    for (const QByteArray& notAPicture : {QByteArray(), QByteArray("GIF89a"), jpeg.first(jpeg.size() / 2)})
        EXPECT_EQ(savePhotoData(notAPicture), PhotoLibraryError::WriteFailed);
    base::turnMainLoop();
    EXPECT_EQ(changes, 3);

    EXPECT_EQ(QDir(root + "/Camera").entryList(QDir::Files | QDir::Hidden).join(' '),
              "IMG_0001.png IMG_0002.MOV IMG_0003.jpg IMG_0004.png IMG_0005.jpg");
    EXPECT_EQ(base::readFile(root + "/Camera/IMG_0001.png"), "theirs");
    const Asset copy = assetForUrl(QUrl::fromLocalFile(root + "/Camera/IMG_0005.jpg")).value();
    EXPECT_EQ(copy.dimensions(), QSize(200, 400));
    const QImage thumbnail = copy.thumbnail().bitmap();
    EXPECT_EQ(thumbnail.size(), QSize(150, 150));
    EXPECT_GT(thumbnail.pixelColor(75, 20).red(), 200);
    EXPECT_GT(thumbnail.pixelColor(75, 130).blue(), 200);
}

TEST_F(PhotoLibrary, ASaveLastsUnderItsNameBeforeItReportsSuccess) {
    const QString source = test::scratchPath("movie.mov");
    ASSERT_TRUE(base::writeFile(source, "a movie"));
    const test::DiskOrder order;
    QStringList told;
    const auto note = [&](const QString& path) { return told << path, true; };
    ASSERT_EQ(savePhotoData(image::encodePng(picture()), note), PhotoLibraryError::None);
    ASSERT_EQ(saveFileToAlbum(source, note), PhotoLibraryError::None);
    ASSERT_EQ(told.size(), 2);
    for (const QString& path : told)
        EXPECT_TRUE(order.landedLasting(path));
    EXPECT_EQ(base::readFile(told.last()), "a movie");
}

// A power cut must not take away, with a folder that the save made, the copy that it reported as saved.
TEST_F(PhotoLibrary, TheFoldersThatASaveMakesLastBeforeItsCopyTakesAName) {
    ASSERT_FALSE(base::fileExists(root));
    const test::DiskOrder order;
    ASSERT_EQ(savePhotoData(image::encodePng(picture())), PhotoLibraryError::None);
    const QStringList events = order.events();
    const QString album = QFileInfo(root + "/Camera").canonicalFilePath();
    const auto named = std::ranges::find_if(events, [&](const QString& event) {
        return event.startsWith("name ") && event.contains(" -> " + album + '/');
    });
    ASSERT_NE(named, events.end());
    for (const QString& made : {album, QFileInfo(album).absolutePath()}) {
        const QString holder = QFileInfo(made).absolutePath();
        EXPECT_NE(std::find(events.begin(), named, "sync " + holder), named) << holder.toStdString();
    }
}

// What another program adds while we save, and saves of our own on several threads, each keep a name of their own.
TEST_F(PhotoLibrary, ASaveTellsTheNameItTakesAndNeverReplacesAFile) {
    const QByteArray png = image::encodePng(picture());
    // Another program takes each name that a save is about to take, twice, and then a run of the numbers after it.
    int thefts = 0;
    QString last;
    const auto stealing = [&](const QString& path) {
        last = path;
        if (thefts < 2)
            base::writeFile(path, "theirs " + QByteArray::number(thefts++));
        if (thefts == 2) {
            for (int step = 1; step <= 20; ++step)
                base::writeFile(
                    QString(path).replace(QRegularExpression("\\d{4}"), QString::asprintf("%04d", 2 + step)), "theirs");
            ++thefts;
        }
        return true;
    };
    ASSERT_EQ(savePhotoData(png, stealing), PhotoLibraryError::None);
    EXPECT_EQ(last, root + "/Camera/IMG_0023.png") << "the run of other files is stepped over";
    EXPECT_EQ(base::readFile(root + "/Camera/IMG_0001.png"), "theirs 0");
    EXPECT_EQ(base::readFile(root + "/Camera/IMG_0002.png"), "theirs 1");
    EXPECT_EQ(base::readFile(last), png);
    EXPECT_EQ(savePhotoData(png, [&](const QString& path) { return last = path, true; }), PhotoLibraryError::None);
    EXPECT_EQ(last, root + "/Camera/IMG_0024.png");

    // A save that is told no leaves nothing, hidden or not.
    const QStringList before = QDir(root + "/Camera").entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(savePhotoData(png, [](const QString&) { return false; }), PhotoLibraryError::WriteFailed);
    EXPECT_EQ(QDir(root + "/Camera").entryList(QDir::Files | QDir::Hidden), before);

    constexpr int kThreads = 6;
    constexpr int kSaves = 5;
    std::mutex guard;
    QStringList told;
    std::vector<std::thread> savers;
    for (int thread = 0; thread < kThreads; ++thread) {
        savers.emplace_back([&] {
            for (int save = 0; save < kSaves; ++save) {
                EXPECT_EQ(savePhotoData(
                              png, [&](const QString& path) { return std::scoped_lock(guard), told << path, true; }),
                          PhotoLibraryError::None);
            }
        });
    }
    for (auto& saver : savers)
        saver.join();
    EXPECT_EQ(QSet<QString>(told.cbegin(), told.cend()).size(), kThreads * kSaves);
    for (const QString& path : told)
        EXPECT_EQ(base::readFile(path), png) << path.toStdString();
}

/// Files of another program in an album folder, IMG_NNNN.jpg for each number of the ranges, both ends included.
void putNumbered(const QString& folder, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [first, last] : ranges) {
        for (int number = first; number <= last; ++number)
            base::writeFile(folder + QString::asprintf("/IMG_%04d.jpg", number), "theirs");
    }
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

/// What a save in a child process adds to the folder, as the first save after a start would.
QStringList savedAfterAStart(const QString& folder, const QByteArray& picture) {
    const QStringList before = namesIn(folder);
    test::runInChild([&] { EXPECT_EQ(savePhotoData(picture), PhotoLibraryError::None); });
    QStringList added = namesIn(folder);
    added.removeIf([&](const QString& name) { return before.contains(name); });
    return added;
}

// A new photo sorts by name after all that the album held, and no number comes back after its photo was deleted.
TEST_F(PhotoLibrary, EachStartNumbersAboveAllThatTheAlbumHeld) {
    const QByteArray png = image::encodePng(picture());
    struct Case {
        const char* album;
        std::initializer_list<std::pair<int, int>> held;
        QStringList deleted;
        QStringList saved;
    };
    const Case cases[] = {
        {"FiveDeleted", {{1, 10}}, {"IMG_0005.jpg"}, {"IMG_0011.png", "IMG_0012.png", "IMG_0013.png"}},
        {"TwoDeleted", {{1, 10}}, {"IMG_0002.jpg"}, {"IMG_0011.png", "IMG_0012.png"}},
        {"AGap", {{1, 10}, {61, 110}}, {}, {"IMG_0111.png", "IMG_0112.png", "IMG_0113.png"}},
        {"AnotherCamera", {{100, 120}}, {}, {"IMG_0121.png", "IMG_0122.png"}},
    };
    for (const Case& with : cases) {
        const QString album = root + '/' + with.album;
        test::setDeviceValue("photos", "folder", album);
        putNumbered(album + "/Camera", with.held);
        for (const QString& name : with.deleted)
            QFile::remove(album + "/Camera/" + name);
        for (const QString& expected : with.saved)
            EXPECT_EQ(savedAfterAStart(album + "/Camera", png), QStringList{expected}) << with.album;
    }

    // Our own photos, the last one the highest of all, deleted: their numbers are not given again.
    const QString album = root + "/FiveDeleted/Camera";
    test::setDeviceValue("photos", "folder", root + "/FiveDeleted");
    for (const char* name : {"IMG_0012.png", "IMG_0013.png"})
        QFile::remove(album + '/' + name);
    EXPECT_EQ(savedAfterAStart(album, png), QStringList{"IMG_0014.png"});
}

// Between two saves of a run, other programs add and take away files, or put another folder in the album's place.
TEST_F(PhotoLibrary, ARunNumbersAboveWhatOthersAddMeanwhile) {
    const QByteArray png = image::encodePng(picture());
    const QString album = root + "/Camera";
    putNumbered(album, {{1, 10}});
    QString last;
    const auto save = [&] {
        last.clear();
        EXPECT_EQ(savePhotoData(png, [&](const QString& path) { return last = path, true; }), PhotoLibraryError::None);
        return QFileInfo(last).fileName();
    };
    const auto moveIn = [&](const QString& name) {
        const QString outside = test::scratchPath("outside.jpg");
        base::writeFile(outside, "theirs");
        EXPECT_TRUE(QFile::rename(outside, album + '/' + name));
    };
    EXPECT_EQ(save(), QString("IMG_0011.png"));
    putNumbered(album, {{500, 500}});
    EXPECT_EQ(save(), QString("IMG_0501.png")) << "a file written";
    moveIn("img_0700.MOV");
    EXPECT_EQ(save(), QString("IMG_0701.png")) << "a file moved in, its name in other letters";
    moveIn("IMG_0650.jpg");
    QFile::remove(album + "/IMG_0701.png");
    QFile::remove(album + "/img_0700.MOV");
    EXPECT_EQ(save(), QString("IMG_0702.png")) << "a lower number, and ours deleted";

    ASSERT_TRUE(QDir().rename(album, root + "/Camera.old"));
    putNumbered(album, {{900, 905}});
    EXPECT_EQ(save(), QString("IMG_0906.png")) << "another folder in the album's place";
    ASSERT_TRUE(base::removePath(album) && QDir().rename(root + "/Camera.old", album));
    putNumbered(album, {{2000, 2000}});
    EXPECT_EQ(save(), QString("IMG_2001.png")) << "the first folder back, with a file added while it was away";

    ASSERT_TRUE(base::removePath(album));
    EXPECT_EQ(save(), QString("IMG_2002.png")) << "the folder deleted";
    ASSERT_TRUE(base::removePath(album));
    putNumbered(album, {{3000, 3000}});
    EXPECT_EQ(save(), QString("IMG_3001.png")) << "the folder deleted and made anew by another program";
}

// However a save is cut short, once its number may have been on a photo, no later start gives it again.
TEST_F(PhotoLibrary, ANumberOfASaveThatWasKilledIsNotGivenAgain) {
    const QByteArray png = image::encodePng(picture());
    const QString album = root + "/Camera";
    putNumbered(album, {{1, 10}});
    const auto highestHeld = [&] {
        qint64 highest = 0;
        for (const QString& name : namesIn(album))
            highest = std::max(highest, albumNumberOf(QFile::encodeName(name)).value_or(0));
        return highest;
    };
    int killed = 0;
    for (int step = 1; test::killedAfterStep(step, [&] { savePhotoData(png); }); ++step) {
        ++killed;
        const qint64 named = highestHeld();
        for (const QString& name : namesIn(album)) {
            if (albumNumberOf(QFile::encodeName(name)).value_or(0) > 10)
                QFile::remove(album + '/' + name);
        }
        const QStringList saved = savedAfterAStart(album, png);
        ASSERT_EQ(saved.size(), 1);
        EXPECT_GT(albumNumberOf(QFile::encodeName(saved.front())).value_or(0), named)
            << "killed after step " << step << ", which left " << named;
        QFile::remove(album + '/' + saved.front());
    }
    EXPECT_GE(killed, 2);
}

// The kept numbers, when their file is damaged, give way to what the album holds; when it is there but cannot be read,
// the save fails rather than forget them.
TEST_F(PhotoLibrary, KeptNumbersThatCannotBeReadAreNotForgotten) {
    const QByteArray png = image::encodePng(picture());
    const QString album = root + "/Camera";
    const QString kept = base::libraryPath("AlbumNumbers.plist");
    putNumbered(album, {{1, 10}});
    EXPECT_EQ(savedAfterAStart(album, png), QStringList{"IMG_0011.png"});
    QFile::remove(album + "/IMG_0011.png");

    const QByteArray keptBytes = *base::readFile(kept);
    ASSERT_TRUE(QFile::remove(kept) && QFile::link(kept, kept));  // it opens nothing
    const QStringList before = namesIn(album);
    test::runInChild([&] { EXPECT_EQ(savePhotoData(png), PhotoLibraryError::WriteFailed); });
    EXPECT_EQ(namesIn(album), before);
    EXPECT_TRUE(QFileInfo(kept).isSymLink()) << "the kept numbers were written over";

    ASSERT_TRUE(QFile::remove(kept) && base::writeFile(kept, keptBytes));
    EXPECT_EQ(savedAfterAStart(album, png), QStringList{"IMG_0012.png"});
    ASSERT_TRUE(base::writeFile(kept, "<plist><dict><key>"));
    EXPECT_EQ(savedAfterAStart(album, png), QStringList{"IMG_0013.png"}) << "a damaged file stops no save";
}

// A disk too full for the kept number fails the save before its copy takes a name, and no number is given twice.
TEST_F(PhotoLibrary, ASaveWhoseNumberCannotBeKeptFails) {
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::red);
    const QByteArray png = image::encodePng(image::Image(dot));
    const QString album = root + "/Camera";
    putNumbered(album, {{1, 10}});
    test::runInChild([&] {
        // The copy fits and the kept numbers do not.
        const rlimit fits{.rlim_cur = 120, .rlim_max = RLIM_INFINITY};
        ASSERT_LT(png.size(), fits.rlim_cur);
        std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &fits), 0);
        QStringList told;
        EXPECT_EQ(savePhotoData(png, [&](const QString& path) { return told << path, true; }),
                  PhotoLibraryError::WriteFailed);
        EXPECT_EQ(told, QStringList{});
    });
    EXPECT_EQ(namesIn(album).size(), 10);
    EXPECT_EQ(savedAfterAStart(album, png), QStringList{"IMG_0011.png"});
}

/// Paths under `top` that lead to the library folder Real, whose album is Real/Camera: Link to it, Chain to Link,
/// Relative by a relative link, Up/Real through a link to `top`, and Other, which holds only a link in its album's
/// place.
void makeWaysToTheAlbum(const QString& top) {
    ASSERT_TRUE(QDir().mkpath(top + "/Real/Camera") && QDir().mkpath(top + "/Other"));
    ASSERT_TRUE(QFile::link(top + "/Real", top + "/Link") && QFile::link(top + "/Link", top + "/Chain"));
    ASSERT_EQ(::symlink("Real", QFile::encodeName(top + "/Relative").constData()), 0);
    ASSERT_TRUE(QFile::link(top, top + "/Up"));
    ASSERT_TRUE(QFile::link(top + "/Real/Camera", top + "/Other/Camera"));
}

// The setting names the album's folder by one path in a run and by another in the next: its kept numbers go along.
TEST_F(PhotoLibrary, KeptNumbersBelongToTheFolderWhicheverPathLeadsToIt) {
    const QByteArray png = image::encodePng(picture());
    const std::pair<const char*, const char*> cases[] = {
        {"Real", "Link"},     {"Link", "Real"},    {"Real", "Chain"},
        {"Relative", "Link"}, {"Real", "Up/Real"}, {"Real", "Other"},
    };
    for (const auto& [first, next] : cases) {
        const QString top = root + '/' + first + '-' + QString(next).replace('/', '-');
        makeWaysToTheAlbum(top);
        const QString album = top + "/Real/Camera";
        putNumbered(album, {{1, 10}});
        // Each save's photo is deleted before the next start, which must still not give its number again.
        int expected = 11;
        for (const char* setting : {first, next, first}) {
            test::setDeviceValue("photos", "folder", top + '/' + setting);
            const QStringList saved = savedAfterAStart(album, png);
            EXPECT_EQ(saved, QStringList{QString::asprintf("IMG_%04d.png", expected++)})
                << first << " then " << next << ", saved by " << setting;
            for (const QString& name : saved)
                QFile::remove(album + '/' + name);
        }
    }
}

// A file of an older build keeps a folder's number under the path as it was given, and no path to the folder forgets
// it; paths that lead elsewhere, or nowhere, count for nothing here and stay kept for their own folders.
TEST_F(PhotoLibrary, KeptNumbersUnderAnotherPathToTheFolderStillCount) {
    const QByteArray png = image::encodePng(picture());
    const QString kept = base::libraryPath("AlbumNumbers.plist");
    makeWaysToTheAlbum(root);
    const QString album = root + "/Real/Camera";
    ASSERT_TRUE(QDir().mkpath(root + "/Elsewhere/Camera"));
    putNumbered(album, {{1, 10}});
    test::setDeviceValue("photos", "folder", root + "/Real");
    const QString spellings[] = {
        root + "/Link/Camera",         root + "/Chain/Camera",
        root + "/Other/Camera",        root + "/Real/Camera/",
        root + "//Real///Camera",      root + "/./Real/./Camera",
        root + "/Link/../Real/Camera", root + "/Up/Link/../Real/Camera/.",
    };
    for (const QString& spelt : spellings) {
        const QVariantMap older{{spelt, 20}, {root + "/Elsewhere/Camera", 50}, {root + "/Gone/Camera", 60}};
        ASSERT_TRUE(base::writePlist(kept, older));
        EXPECT_EQ(savedAfterAStart(album, png), QStringList{"IMG_0021.png"}) << spelt.toStdString();
        QFile::remove(album + "/IMG_0021.png");
        QVariantMap after = older;
        after[QFileInfo(album).canonicalFilePath()] = after[album] = 21;
        EXPECT_EQ(base::readPlist(kept).toMap(), after) << spelt.toStdString();
    }
}

// The setting leads through a link, which is made to lead to the album's new place: the folder moved, or copied there
// and deleted. Its numbers go along, in the next run and within a run, where the kept numbers may also be damaged.
TEST_F(PhotoLibrary, KeptNumbersGoAlongWhenALinkIsMadeToLeadToTheFoldersNewPlace) {
    const QByteArray png = image::encodePng(picture());
    for (const bool copied : {false, true}) {
        for (const bool sameRun : {false, true}) {
            const QString top = root + (copied ? "/Copied" : "/Moved") + (sameRun ? "InARun" : "");
            const QString pictures = top + "/Pictures";
            ASSERT_TRUE(QDir().mkpath(top + "/Old/Camera") && QFile::link(top + "/Old", pictures));
            putNumbered(top + "/Old/Camera", {{1, 10}});
            test::setDeviceValue("photos", "folder", pictures);
            const auto moveAfterASave = [&] {
                ASSERT_EQ(savePhotoData(png), PhotoLibraryError::None);
                ASSERT_TRUE(QFile::remove(top + "/Old/Camera/IMG_0011.png"));
                if (copied) {
                    putNumbered(top + "/New/Camera", {{1, 10}});
                    ASSERT_TRUE(base::removePath(top + "/Old"));
                } else {
                    ASSERT_TRUE(QDir().rename(top + "/Old", top + "/New"));
                }
                ASSERT_TRUE(QFile::remove(pictures) && QFile::link(top + "/New", pictures));
            };
            if (sameRun) {
                test::runInChild([&] {
                    moveAfterASave();
                    ASSERT_TRUE(base::writeFile(base::libraryPath("AlbumNumbers.plist"), "<plist><dict><key>"));
                    ASSERT_EQ(savePhotoData(png), PhotoLibraryError::None);
                });
            } else {
                test::runInChild(moveAfterASave);
                test::runInChild([&] { ASSERT_EQ(savePhotoData(png), PhotoLibraryError::None); });
            }
            EXPECT_TRUE(base::fileExists(top + "/New/Camera/IMG_0012.png"))
                << (copied ? "copied" : "moved") << (sameRun ? " in a run" : "") << ": "
                << namesIn(top + "/New/Camera").join(' ').toStdString();
        }
    }
}

// The setting leads through a link to a folder whose name is not UTF-8, as an older system may have written it: its
// album saves, and keeps its numbers.
TEST_F(PhotoLibrary, AnAlbumReachedThroughALinkToANameThatIsNotTextSaves) {
    const QByteArray png = image::encodePng(picture());
    const QByteArray named = QFile::encodeName(root) + "/Bilder\xe4";
    ASSERT_TRUE(QDir().mkpath(root));
    ASSERT_EQ(::mkdir(named.constData(), 0755), 0);
    ASSERT_EQ(::symlink(named.constData(), QFile::encodeName(root + "/Pictures").constData()), 0);
    const QString album = root + "/Pictures/Camera";
    putNumbered(album, {{1, 10}});
    test::setDeviceValue("photos", "folder", root + "/Pictures");
    EXPECT_EQ(savedAfterAStart(album, png), QStringList{"IMG_0011.png"});
    QFile::remove(album + "/IMG_0011.png");
    EXPECT_EQ(savedAfterAStart(album, png), QStringList{"IMG_0012.png"});
    // Under a name that Qt can read, so that the scratch folder can be taken away.
    ASSERT_EQ(::rename(named.constData(), QFile::encodeName(root + "/Renamed").constData()), 0);
}

// Within a run, two paths to the folder are one folder, also for the number given last, which counts when the kept
// numbers are damaged.
TEST_F(PhotoLibrary, TwoPathsToTheFolderAreOneWithinARun) {
    makeWaysToTheAlbum(root);
    putNumbered(root + "/Real/Camera", {{1, 10}});
    test::runInChild([&] {
        AlbumNumbering& numbering = AlbumNumbering::shared();
        EXPECT_EQ(numbering.take(root + "/Real/Camera"), 11);
        ASSERT_TRUE(base::writeFile(base::libraryPath("AlbumNumbers.plist"), "<plist><dict><key>"));
        EXPECT_EQ(numbering.take(root + "/Link/Camera"), 12);
        EXPECT_EQ(numbering.take(root + "/Other/Camera/"), 13);
        putNumbered(root + "/Real/Camera", {{100, 100}});
        EXPECT_EQ(numbering.take(root + "/Chain/Camera"), 101) << "a name that came in, seen through another path";
    });
}

TEST(AlbumNumbering, ReadsTheNumberOfAName) {
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"IMG_0005.jpg", 5},
        {"img_12.PNG", 12},
        {"IMG_0007 (1).jpg", 7},
        {"IMG_100", 100},
        {"IMG_999999999999999999.jpg", 999'999'999'999'999'999},
        {"IMG_1000000000000000000.jpg", std::nullopt},  // none could be given above it
        {"IMG_00000000000000000000000042.jpg", 42},
        {"IMG_.jpg", std::nullopt},
        {"IMG_E0100.jpg", std::nullopt},
        {"DSC_0005.jpg", std::nullopt},
        {".IMG_0005.jpg", std::nullopt},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(albumNumberOf(name), number) << name;
}

TEST_F(PhotoLibrary, ACopyCutShortLeavesNothingInTheAlbum) {
    const QString album = root + "/Camera";
    ASSERT_TRUE(QDir().mkpath(album));
    QByteArray movie(32 << 20, '\0');
    for (qsizetype at = 0; at < movie.size(); at += 4096)
        movie[at] = static_cast<char>(at >> 12);
    const QString source = test::scratchPath("movie.mov");
    ASSERT_TRUE(base::writeFile(source, movie));

    // The copy is killed the moment anything shows in the album.
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(album).constData(), IN_CREATE | IN_MOVED_TO), 0);
    const pid_t copier = ::fork();
    if (copier == 0)
        ::_exit(saveFileToAlbum(source) == PhotoLibraryError::None ? 0 : 1);
    std::array<char, 4096> events{};
    ASSERT_GT(::read(watch, events.data(), events.size()), 0);
    ::kill(copier, SIGKILL);
    ::waitpid(copier, nullptr, 0);
    ::close(watch);

    const QFileInfoList left = QDir(album).entryInfoList(QDir::Files | QDir::Hidden);
    EXPECT_LE(left.size(), 1);
    for (const QFileInfo& file : left) {
        EXPECT_FALSE(file.fileName().startsWith('.')) << "a hidden file is left behind";
        EXPECT_TRUE(base::readFile(file.filePath()) == movie) << file.fileName().toStdString() << " is not whole";
    }
}

TEST_F(PhotoLibrary, RefusesWhenTheFolderCannotBeUsed) {
    base::writeFile(root + "/Camera", "a file in the album's place");
    EXPECT_FALSE(isPhotoLibraryAuthorized());
    EXPECT_EQ(savePhoto(picture()), PhotoLibraryError::AccessDenied);
}

TEST_F(PhotoLibrary, NoticesWhatOtherProgramsAdd) {
    base::makeFolder(root + "/Trip/2012/May");
    watchPhotoLibrary();
    // An album holds all that lies below it, so a change deep inside counts too, also in a folder made since.
    base::makeFolder(root + "/Trip/2013");
    base::turnMainLoop();
    for (const char* name : {"Trip/new.jpg", "Trip/2012/May/deep.jpg", "Trip/2013/later.jpg"}) {
        changes = 0;
        base::writeFile(root + '/' + name, "x");
        base::turnMainLoop();
        EXPECT_GT(changes, 0) << name;
    }
}

}  // namespace
}  // namespace device

#include "platform/base/Archive.h"
#include "platform/base/Files.h"
#include "platform/base/Localization.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "platform/base/Text.h"
#include "platform/base/UserDefaults.h"
#include "support/DiskOrder.h"
#include "support/Paths.h"
#include "support/Process.h"

#include <QDir>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace {

QVariantMap sample() {
    return {{"big", -(1LL << 40)},
            {"data", QByteArray("a\0b", 3)},
            {"date", QDateTime(QDate(2024, 2, 29), QTime(1, 2, 3), Qt::UTC)},
            {"list", QVariantList{true, 0.5, "<相机 & 😀>"}}};
}

TEST(PropertyList, RoundTripsAndIsReadByPython) {
    const QString path = test::scratchPath("sample.plist");
    for (const auto format : {base::PlistFormat::Xml, base::PlistFormat::Binary}) {
        ASSERT_TRUE(base::writePlist(path, sample(), format));
        EXPECT_EQ(base::readPlist(path).toMap(), sample());
        const auto python =
            test::run(test::kPython, {"-c", "import plistlib,sys; print(plistlib.load(open(sys.argv[1],'rb')))", path});
        EXPECT_EQ(python.output.trimmed(),
                  "{'big': -1099511627776, 'data': b'a\\x00b', 'date': "
                  "datetime.datetime(2024, 2, 29, 1, 2, 3), 'list': [True, 0.5, '<相机 & 😀>']}");
    }
}

TEST(PropertyList, TruncatedDataReadsAsNothingAndGarbledDataIsSurvived) {
    for (const auto format : {base::PlistFormat::Xml, base::PlistFormat::Binary}) {
        const QByteArray whole = *base::serializePlist(sample(), format);
        for (qsizetype length = 0; length < whole.size() - 1; ++length) {
            EXPECT_FALSE(base::parsePlist(whole.left(length)).isValid()) << length;
            QByteArray garbled = whole;
            garbled[length] = '\xff';
            base::parsePlist(garbled);
        }
    }
}

// libplist aborts the process when it is asked for such a key, so they must not reach it.
TEST(PropertyList, AKeyWithANulCharacterReadsAsNothing) {
    const char* const files[] = {
        // {"é\0": true}
        "62706c6973743030d101026200e9000009080b100000000000000101000000000000000300000000000000000000000000000011",
        // ["é\0", {"é\0": 1}], where the list's text and the key are one object
        "62706c6973743030a201026200e90000d101031001080b1013000000000000010100000000000000040000000000000000000000000000"
        "0015",
    };
    for (const char* file : files)
        EXPECT_FALSE(base::parsePlist(QByteArray::fromHex(file)).isValid()) << file;
    EXPECT_EQ(
        base::parsePlist(*base::serializePlist(QVariantList{"é", QVariantMap{{"é", 1}}}, base::PlistFormat::Binary)),
        (QVariantList{"é", QVariantMap{{"é", 1}}}));
}

TEST(PropertyList, DatesBefore2001KeepTheirSecond) {
    const QDateTime lastMoment(QDate(2000, 12, 31), QTime(23, 59, 59, 500), Qt::UTC);
    const QDateTime stored =
        base::parsePlist(*base::serializePlist(lastMoment, base::PlistFormat::Binary)).toDateTime();
    EXPECT_EQ(stored, QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59), Qt::UTC));

    // A date so far back that libplist garbles its fraction as well as its seconds is still stored as it reads.
    const QVariant early =
        base::parsePlist(QByteArray::fromHex("62706c6973743030d10102516433c6293e5939a08cea080b0d00000"
                                             "00000000101000000000000000300000000000000000000000000"
                                             "000016"));
    ASSERT_TRUE(early.isValid());
    EXPECT_EQ(base::parsePlist(*base::serializePlist(early, base::PlistFormat::Binary)), early);
}

TEST(Archive, NestsAndFallsBackOnMissingOrMistypedFields) {
    base::Archive inner("Inner");
    inner.set("rect", QRectF(0.1, -2, 3, 4));
    base::Archive outer("Outer");
    outer.setObjects("items", {inner});
    outer.set("count", "many");

    const auto loaded = base::Archive::fromData(outer.toData());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->objects("items").at(0).rect("rect"), QRectF(0.1, -2, 3, 4));
    EXPECT_EQ(loaded->integer("count", 7), 7);
    EXPECT_TRUE(loaded->boolean("absent", true));
    EXPECT_FALSE(base::Archive::fromData("rubbish"));
}

TEST(UserDefaults, PersistAndSurviveADamagedFile) {
    base::UserDefaults defaults;
    defaults.setValue("volume", 3);
    defaults.setPersistentDomain("../up", {{"a", 1}});
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_EQ(base::UserDefaults().value("volume"), 3);
    EXPECT_EQ(base::UserDefaults().persistentDomain("../up")["a"], 1);
    EXPECT_FALSE(base::fileExists(base::libraryPath("up.plist")));

    base::writeFile(base::libraryPath("Preferences/Glimmora.plist"), "bplist00 and then rubbish");
    EXPECT_FALSE(base::UserDefaults().contains("volume"));
}

TEST(Files, AFailedWriteLeavesTheOldFileWhole) {
    const QString path = test::scratchPath("kept");
    ASSERT_TRUE(base::writeFile(path, "old"));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tiny{100, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool small = base::writeFile(path, QByteArray(200, 'x'));
    const bool large = base::writeFile(path, QByteArray(200'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(small || large);
    EXPECT_EQ(base::readFile(path), "old");
}

// The order that the seam must tell apart, made by hand: a file that took its name unsynced, one whose folder was not
// synced after, and one that had a name between, a name given by a link rather than a rename, and a name taken away.
TEST(DiskOrder, TellsASyncedNameFromAnUnsyncedOne) {
    ASSERT_TRUE(base::makeFolder(test::scratchPath("order")));
    const QString canonical = QDir(test::scratchPath("order")).canonicalPath();
    const QString folder = canonical + "/../order";
    const auto write = [&](const QString& name, bool sync) {
        const int file = ::open(QFile::encodeName(folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
        EXPECT_EQ(::write(file, "x", 1), 1);
        if (sync)
            ::fdatasync(file);
        ::close(file);
    };
    const auto syncFolder = [&] {
        const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        ::fsync(descriptor);
        ::close(descriptor);
    };
    const auto name = [&](const QString& from, const QString& to) {
        ASSERT_EQ(std::rename(QFile::encodeName(folder + '/' + from), QFile::encodeName(folder + '/' + to)), 0);
    };

    const test::DiskOrder order;
    write("a.part", false);
    name("a.part", "a");
    syncFolder();
    write("b.part", true);
    name("b.part", "b");
    write("c.part", true);
    name("c.part", "c.next");
    name("c.next", "c");
    write("d.part", true);
    ASSERT_EQ(::link(QFile::encodeName(folder + "/d.part"), QFile::encodeName(folder + "/d")), 0);
    syncFolder();

    EXPECT_FALSE(order.landedLasting(folder + "/a"));
    EXPECT_FALSE(order.landedLasting(folder + "/b.part"));
    EXPECT_TRUE(order.landedLasting(folder + "/b"));
    EXPECT_TRUE(order.landedLasting(folder + "/c"));
    EXPECT_TRUE(order.landedLasting(folder + "/d"));
    const QStringList events = order.events();
    ASSERT_EQ(events.size(), 10);
    EXPECT_EQ(events[0], "name " + canonical + "/a.part -> " + canonical + "/a");
    EXPECT_EQ(events[1], "sync " + canonical);
    EXPECT_EQ(events[2], "sync data " + canonical + "/b.part");

    ASSERT_EQ(::unlink(QFile::encodeName(folder + "/a").constData()), 0);
    EXPECT_FALSE(order.removedLasting(folder + "/a"));
    EXPECT_FALSE(order.removedLasting(folder + "/b"));
    syncFolder();
    EXPECT_TRUE(order.removedLasting(folder + "/a"));
    EXPECT_EQ(order.events().value(10), "unlink " + canonical + "/a");
}

// A file that lasts in a folder made for it, whose own name in the folder above may not.
TEST(DiskOrder, TellsAFolderWhoseNameLastsFromOneWhoseNameMayNot) {
    const QString above = QDir(test::scratchPath("")).canonicalPath() + "/made";
    ASSERT_EQ(::mkdir(QFile::encodeName(above).constData(), 0755), 0);
    const auto make = [](const QString& path) { ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0755), 0); };
    const auto sync = [](const QString& path) {
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
        ::fsync(descriptor);
        ::close(descriptor);
    };
    const test::DiskOrder order;
    for (const QString& folder : {above + "/synced", above + "/unsynced"}) {
        make(folder);
        if (folder.endsWith("/synced"))
            sync(above);
        make(folder + "/below");
        sync(folder);
        const int file = ::open(QFile::encodeName(folder + "/below/x.part").constData(), O_WRONLY | O_CREAT, 0644);
        ::fdatasync(file);
        ::close(file);
        ASSERT_EQ(std::rename(QFile::encodeName(folder + "/below/x.part"), QFile::encodeName(folder + "/below/x")), 0);
        sync(folder + "/below");
    }
    EXPECT_TRUE(order.landedLasting(above + "/synced/below/x"));
    const testing::AssertionResult unsynced = order.landedLasting(above + "/unsynced/below/x");
    EXPECT_FALSE(unsynced);
    EXPECT_THAT(unsynced.message(),
                testing::HasSubstr("made without a sync of their names: " + (above + "/unsynced").toStdString() + ";"));
    EXPECT_EQ(order.events().at(0), "make " + above + "/synced");
}

TEST(Files, AReplacedOrMovedFileLastsUnderItsNewName) {
    const QString folder = test::scratchPath("lasting");
    ASSERT_TRUE(base::writeFile(folder + "/old", "old"));
    ASSERT_TRUE(base::writeFile(test::scratchPath("elsewhere/moved"), "moved"));
    const test::DiskOrder order;
    ASSERT_TRUE(base::writeFile(folder + "/old", "new"));
    ASSERT_TRUE(base::writeFile(folder + "/new", "new", base::FileAccess::Private));
    ASSERT_TRUE(base::copyFile(folder + "/new", folder + "/copy"));
    ASSERT_TRUE(base::moveFile(test::scratchPath("elsewhere/moved"), folder + "/moved"));
    // Into folders that each save makes, and Documents-like ones above them.
    ASSERT_TRUE(base::writeFile(folder + "/made/written/file", "new"));
    ASSERT_TRUE(base::copyFile(folder + "/new", folder + "/made/copied/file"));
    ASSERT_TRUE(base::writeFile(test::scratchPath("elsewhere/moved"), "moved"));
    ASSERT_TRUE(base::moveFile(test::scratchPath("elsewhere/moved"), folder + "/made/moved/file"));
    for (const char* name : {"old", "new", "copy", "moved", "made/written/file", "made/copied/file", "made/moved/file"})
        EXPECT_TRUE(order.landedLasting(folder + '/' + name)) << name;
    EXPECT_TRUE(order.events().contains("sync " + QDir(test::scratchPath("elsewhere")).canonicalPath()))
        << "the moved file's old name may come back";
}

TEST(Text, FormatsAndParses) {
    EXPECT_EQ(base::format("%02d:%.1f %@ 100%% %lld", 5, 2.26, "%d", 1LL << 40), "05:2.3 %d 100% 1099511627776");
    EXPECT_EQ(base::format("%2$@ %1$d %n%@", 1, "two"), "two 1 %n1");
    EXPECT_EQ(base::leadingInteger(u" -12abc"), -12);
    EXPECT_EQ(base::leadingReal(u"1.5e1x"), 15);
    EXPECT_EQ(base::sizeFromText("{640,480.5}"), QSizeF(640, 480.5));
    EXPECT_EQ(base::rectFromText("rubbish"), QRectF());
    EXPECT_EQ(base::formatDate(base::parseDate("2024:02:29 13:05", "yyyy:MM:dd HH:mm"), "EEE 'at' h:mm a"),
              "Thu at 1:05 PM");
}

TEST(Languages, TheDesktopsLocalesBecomeTagsInTheirOrder) {
    using List = QStringList;
    for (const auto& [locales, tags] : {
             std::pair{List{"en-US", "en-Latn-US", "en"}, List{"en"}},
             {{"en-GB", "en-Latn-GB"}, {"en-GB"}},
             {{"fr", "fr-Latn-FR", "fr-FR", "en-GB", "zh-CN", "zh-Hans-CN", "zh"}, {"fr", "en-GB", "zh-Hans"}},
             {{"zh-TW", "zh-Hant-TW", "zh-HK"}, {"zh-Hant"}},
             {{"fr-CA", "sr-Latn-RS", "pt-BR"}, {"fr-CA", "sr-Latn", "pt"}},
             {{"C"}, {"en"}},
             {{"qq-nowhere"}, {"en"}},
             {{}, {"en"}},
         }) {
        EXPECT_EQ(base::languageTags(locales), tags) << locales.join(',').toStdString();
    }
}

TEST(Languages, TheStringTablesFollowTheFirstLanguageTheyHold) {
    for (const auto& [languages, chinese] : {std::pair{QStringList{"fr", "zh-Hans", "en"}, true},
                                             {{"de", "en-GB", "zh-Hans"}, false},
                                             {{"zh-Hant"}, true},
                                             {{"fr"}, false}}) {
        base::UserDefaults::standard().setValue("AppleLanguages", languages);
        EXPECT_EQ(base::isChinese(), chinese) << languages.join(',').toStdString();
        EXPECT_EQ(base::preferredLanguage(), languages[0]);
    }
}

}  // namespace

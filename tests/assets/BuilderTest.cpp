#include "platform/image/Palette.h"
#include "support/Paths.h"
#include "support/Process.h"

#include <QCoreApplication>
#include <QDir>

namespace {

test::ProcessResult builder(const QStringList& arguments) {
    return test::run(QCoreApplication::applicationDirPath() + "/glimmora-art", arguments);
}

QString manifestOf(const QByteArray& text) {
    QFile file(test::scratchPath("test.art"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
}

TEST(AssetBuilder, DrawsVariantsAndDefinitionsAtTheirScale) {
    const QDir folder(test::scratchPath("art"));
    const auto result = builder({"build", test::sourcePath("tests/assets/sampler.art"), folder.path()});
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();

    const QImage selected(folder.filePath("plain_selected@2x.png"));
    EXPECT_EQ(selected.size(), QSize(128, 88));
    EXPECT_EQ(selected.pixelColor(10, 44), palette::kAccent);
    EXPECT_EQ(selected.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(QImage(folder.filePath("danger@2x.png")).pixelColor(8, 44), palette::kDanger);
    EXPECT_EQ(QImage(folder.filePath("backdrop.jpg")).size(), QSize(240, 180));
    EXPECT_TRUE(folder.exists("toolTune_sel@2x.png"));
}

TEST(AssetBuilder, NamesTheLineAndTheFault) {
    const std::pair<QByteArray, const char*> cases[] = {{"a 10 = blob", "unknown recipe"},
                                                        {"a 10 = icon no_such_glyph", "no icon"},
                                                        {"a 10 = fill amber", "unknown colour"},
                                                        {"a 10 = panel raduis=3", "raduis"},
                                                        {"a{1|2} 10 = fill {text|line|panel}", "2 alternatives"},
                                                        {"a 10 fill", "expected"}};
    for (const auto& [line, message] : cases) {
        const auto result = builder({"build", manifestOf("# first\n" + line), test::scratchPath("art")});
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.errors.toStdString(), testing::ContainsRegex(std::string("test.art:2: .*") + message));
    }
    EXPECT_EQ(builder({"check", manifestOf("a 10 = fill\na.png 20 = fill")}).status, 1);

    // Lettering in whatever face the system has instead would not match the screens.
    QFile fonts(test::scratchPath("fonts.conf"));
    ASSERT_TRUE(fonts.open(QIODevice::WriteOnly));
    fonts.write("<fontconfig><dir>" + test::scratchPath("no fonts").toUtf8() + "</dir><cachedir>" +
                test::scratchPath("fonts").toUtf8() + "</cachedir></fontconfig>");
    fonts.close();
    qputenv("FONTCONFIG_FILE", fonts.fileName().toUtf8());
    const auto result = builder({"build", manifestOf("a 10 = text Ab"), test::scratchPath("art")});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors.toStdString(), testing::HasSubstr("Inter is not installed"));
}

TEST(AssetBuilder, NoPictureStandsInTwoManifests) {
    QStringList arguments{"check"};
    for (const QFileInfo& manifest : QDir(test::sourcePath("resources/art")).entryInfoList({"*.art"}))
        arguments.append(manifest.filePath());
    const auto result = builder(arguments);
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
}

}  // namespace

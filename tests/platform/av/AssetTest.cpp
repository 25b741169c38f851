#include "platform/av/StillGenerator.h"
#include "support/Movies.h"
#include "support/Paths.h"
#include "support/Process.h"

#include <QFile>

#include <gtest/gtest.h>

namespace av {
namespace {

using test::looksLike;
using test::makeMovie;
using test::scratchPath;

QString writeFile(const QString& name, const QByteArray& contents) {
    QFile file(scratchPath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return file.fileName();
}

TEST(Asset, TellsSizeDurationAndTracks) {
    const Asset movie(makeMovie(scratchPath("a: movie.mov"), {.size = {150, 100}, .seconds = 1.5}));
    EXPECT_NEAR(movie.duration(), 1.5, 0.03);
    EXPECT_EQ(movie.naturalSize(), QSize(150, 100));
    EXPECT_EQ(movie.tracks().size(), 2u);

    const Asset sound(makeMovie(scratchPath("sound.mov"), {.picture = false}));
    EXPECT_FALSE(sound.videoTrack());
    EXPECT_TRUE(sound.audioTrack());
    EXPECT_TRUE(StillGenerator(sound).stillAt(0).error);
}

TEST(Asset, HasNoTracksWhenTheFileIsNoMovie) {
    QFile whole(makeMovie(scratchPath("whole.mov")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    for (const QString& path :
         {scratchPath("missing.mov"), writeFile("empty.mov", {}), writeFile("cut.mov", whole.read(whole.size() / 2)),
          writeFile("playlist.mov", "ffconcat version 1.0\nfile whole.mov\n")}) {
        SCOPED_TRACE(path.toStdString());
        const Asset asset(path);
        EXPECT_TRUE(asset.tracks().empty());
        EXPECT_EQ(asset.duration(), 0);
        EXPECT_TRUE(StillGenerator(asset).stillAt(0.5).error);
    }
}

TEST(Asset, RefusesAMovieThatClaimsMillionsOfSamplesItCannotHold) {
    // A fragment of a few kB whose run of samples says it holds 80 million of them, none of which it describes,
    // took gigabytes and seconds to index.
    const QString whole = makeMovie(scratchPath("whole.mov"), {.seconds = 0.5});
    const QString fragmented = scratchPath("fragmented.mp4");
    ASSERT_EQ(test::run("ffmpeg", {"-v", "error", "-i", "file:" + whole, "-c", "copy", "-movflags",
                                   "frag_keyframe+empty_moov", "-f", "mp4", "file:" + fragmented})
                  .status,
              0);
    QFile file(fragmented);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    const qsizetype run = bytes.indexOf("trun");
    ASSERT_GT(run, 0);
    // Only the offset of the data is given, and then the count.
    bytes.replace(run + 4, 8, QByteArray::fromHex("0000000105000000"));

    const Asset asset(writeFile("endless run.mp4", bytes));
    EXPECT_TRUE(asset.tracks().empty());
    EXPECT_TRUE(StillGenerator(asset).stillAt(0).error);
}

TEST(StillGenerator, TakesTheFrameThatShowsAtATime) {
    const StillGenerator generator(Asset(makeMovie(scratchPath("movie.mov"), {.size = {150, 100}, .seconds = 3})));
    for (const auto& [time, colour] : std::initializer_list<std::pair<Seconds, QColor>>{
             {-1, Qt::red}, {0.99, Qt::red}, {1, Qt::green}, {2.2, Qt::blue}, {60, Qt::blue}}) {
        const QImage still = generator.stillAt(time).image;
        ASSERT_EQ(still.size(), QSize(150, 100)) << time;
        EXPECT_TRUE(looksLike(still.pixelColor(149, 99), colour)) << time;
    }
}

TEST(StillGenerator, TurnsAsOtherPlayersDoAndFitsTheLimit) {
    const QString path = makeMovie(scratchPath("turned.mov"), {.seconds = 0.2, .rotation = 90, .sound = false});
    ASSERT_TRUE(looksLike(test::movieFrameAt(path, 0).pixelColor(115, 5), Qt::white));

    const Asset asset(path);
    EXPECT_EQ(asset.videoTrack()->rotation, 90);
    EXPECT_EQ(asset.videoTrack()->preferredTransform(), QTransform(0, 1, -1, 0, 120, 0));

    StillGenerator generator(asset);
    generator.setMaximumSize({200, 200});
    EXPECT_EQ(generator.stillAt(0).image.size(), QSize(160, 120));
    generator.setAppliesPreferredTransform(true);
    generator.setMaximumSize({200, 80});
    const QImage upright = generator.stillAt(0).image;
    ASSERT_EQ(upright.size(), QSize(60, 80));
    EXPECT_TRUE(looksLike(upright.pixelColor(57, 2), Qt::white));
}

}  // namespace
}  // namespace av

#include "platform/av/MovieWriter.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "support/DiskCalls.h"
#include "support/DiskOrder.h"
#include "support/FullDisk.h"
#include "support/Movies.h"
#include "support/Paths.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <numbers>
#include <numeric>
#include <random>

namespace av {
namespace {

using test::looksLike;

constexpr Seconds kStart = 5000;
constexpr Seconds kFrame = 1.0 / kFrameRate;
const MovieSettings kSettings{VideoSettings{.size = {128, 96}}, AudioSettings{}};

/// With a white square at the top left.
QImage frameOf(QColor colour) {
    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(colour);
    QPainter(&frame).fillRect(0, 0, 16, 16, Qt::white);
    return frame;
}

std::vector<int16_t> tone(Seconds length) {
    std::vector<int16_t> samples(std::lround(length * kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(10000 * std::cos(static_cast<double>(i) / 10));
    return samples;
}

class Writing : public testing::Test {
protected:
    Writing() { folder.mkpath("."); }

    static bool finish(MovieWriter& writer) {
        std::optional<bool> result;
        writer.finish([&](bool completed) { result = completed; });
        test::settle();
        return result.value();
    }

    /// Those of the movie's folder and the partial file's.
    QStringList files() const { return folder.entryList(QDir::Files) + QDir(partialFolder).entryList(QDir::Files); }

    base::ManualClock clock;
    QDir folder{test::scratchPath("movies")};
    QString path = folder.filePath("movie.mov");
    QString partialFolder = test::scratchPath("partial");
    QString partial = partialFolder + "/7";
};

TEST_F(Writing, MakesAScaledTurnedMovieThatOthersRead) {
    MovieSettings settings = kSettings;
    settings.video->rotation = 90;
    MovieWriter writer(path, partial, settings);
    EXPECT_FALSE(writer.appendVideo(frameOf(Qt::blue), kStart));
    writer.startSession(kStart);
    for (int i = 0; i < 3 * kFrameRate; ++i) {
        ASSERT_TRUE(writer.appendVideo(frameOf(test::movieColourAt(i * kFrame)), kStart + i * kFrame));
        ASSERT_TRUE(writer.appendAudio(tone(kFrame), kStart + i * kFrame));
    }
    EXPECT_FALSE(writer.appendVideo(frameOf(Qt::blue), kStart + 1));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(partial));
    ASSERT_TRUE(finish(writer));
    EXPECT_EQ(files(), QStringList{"movie.mov"});

    const QJsonObject video = test::probeStream(path, "v");
    EXPECT_EQ(video["codec_name"], "h264");
    EXPECT_EQ(video["width"], 128);
    EXPECT_EQ(video["nb_read_frames"], "90");
    EXPECT_NEAR(test::probeDuration(path, "v"), 3, 0.002);
    const QJsonObject audio = test::probeStream(path, "a");
    EXPECT_EQ(audio["codec_name"], "aac");
    EXPECT_EQ(audio["channels"], 1);
    EXPECT_NEAR(test::probeDuration(path, "a"), 3, 0.03);

    const QImage shown = test::movieFrameAt(path, 1.5);
    ASSERT_EQ(shown.size(), QSize(96, 128));
    EXPECT_TRUE(looksLike(shown.pixelColor(90, 5), Qt::white));
    EXPECT_TRUE(looksLike(shown.pixelColor(5, 5), Qt::green));
}

TEST_F(Writing, KeepsItsFrameRateWhenFramesComeInBursts) {
    // As a frame timer delivers them on a busy machine: a late frame and the next one a moment after it, a stall
    // and four at once, and then a second of frames that come up to a third of a frame early or late.
    std::vector<Seconds> times;
    for (int i = 0; i < kFrameRate; ++i)
        times.push_back(i * kFrame);
    for (const Seconds time : {1.027, 1.034, 1.067, 1.25, 1.252, 1.255, 1.26, 1.3, 1.333, 1.9})
        times.push_back(time);
    constexpr std::array kJitter{0.0, 0.011, -0.009, 0.004, -0.011, 0.008};
    for (int i = 0; i < kFrameRate; ++i)
        times.push_back(2 + i * kFrame + kJitter[i % kJitter.size()]);

    MovieWriter writer(path, partial, kSettings);
    writer.startSession(kStart);
    for (const Seconds time : times)
        writer.appendVideo(frameOf(Qt::red), kStart + time);
    for (int i = 0; i < 3 * kFrameRate; ++i)
        writer.appendAudio(tone(kFrame), kStart + i * kFrame);
    ASSERT_TRUE(finish(writer));

    EXPECT_EQ(test::movieReadingErrors(path), "");
    const std::vector<Seconds> shown = test::movieFrameTimes(path);
    ASSERT_FALSE(shown.empty());
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i] - shown[i - 1], kFrame - 1e-3) << "at " << shown[i];
    // Each picture stays with its sound, and a steady camera loses no frame to its jitter.
    for (const Seconds time : shown) {
        EXPECT_TRUE(std::ranges::any_of(times, [&](Seconds given) { return std::abs(given - time) <= kFrame / 2; }))
            << "at " << time;
    }
    EXPECT_EQ(std::ranges::count_if(shown, [](Seconds time) { return time >= 2 - kFrame / 2; }), kFrameRate);
    EXPECT_NEAR(test::probeDuration(path, "v"), times.back() + kFrame, kFrame / 2);
    EXPECT_NEAR(test::probeDuration(path, "a"), 3, 0.03);
}

/// The built-in scene as a camera held still sees it: a detailed photograph that drifts by a few pixels.
class Scene {
public:
    explicit Scene(QSize size)
        : size_(size), photograph_(QImage(base::bundlePath("scene.jpg"))
                                       .scaled(size.grownBy({kDrift, kDrift, kDrift, kDrift}),
                                               Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)) {}

    QImage at(Seconds time) const {
        QImage frame(size_, QImage::Format_RGB32);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPointF swing(std::sin(2 * std::numbers::pi * time / 9), std::sin(2 * std::numbers::pi * time / 6.5));
        painter.drawImage((swing - QPointF(1, 1)) * kDrift, photograph_);
        return frame;
    }

private:
    static constexpr int kDrift = 3;
    QSize size_;
    QImage photograph_;
};

// Such a picture costs next to nothing between its key frames, which is where an encoder's average is easily missed.
TEST_F(Writing, KeepsItsBitRateAndKeyFrameIntervalForAStillCamera) {
    struct Case {
        QSize size;
        int bitRate;
    };
    constexpr int kFrames = 10 * kFrameRate;
    const Scene scene({640, 480});
    // A camera's frames as the two qualities of movie take them.
    for (const auto& [size, bitRate] : {Case{{640, 480}, 3 << 20}, Case{{1280, 960}, 6 << 20}}) {
        const VideoSettings settings{.size = size, .bitRate = bitRate};
        MovieWriter writer(path, partial, {settings, AudioSettings{}});
        writer.startSession(kStart);
        for (int i = 0; i < kFrames; ++i) {
            writer.appendVideo(scene.at(i * kFrame), kStart + i * kFrame);
            writer.appendAudio(tone(kFrame), kStart + i * kFrame);
        }
        ASSERT_TRUE(finish(writer));

        const QJsonObject video = test::probeStream(path, "v");
        EXPECT_EQ(video["nb_read_frames"], QString::number(kFrames));
        EXPECT_NEAR(video["bit_rate"].toString().toDouble() / bitRate, 1, 0.1) << "at " << size.width();
        std::vector<int> keys = test::movieKeyFrames(path);
        keys.push_back(kFrames);
        EXPECT_EQ(keys.front(), 0);
        std::vector<int> gaps(keys.size());
        std::adjacent_difference(keys.begin(), keys.end(), gaps.begin());
        EXPECT_LE(std::ranges::max(gaps), settings.keyFrameInterval) << "at " << size.width();
        ASSERT_TRUE(base::removePath(path));
    }
}

TEST_F(Writing, KeepsSoundAtItsTimeThroughGapsAndOverlaps) {
    MovieWriter writer(path, partial, {.audio = AudioSettings{}});
    writer.startSession(kStart);
    writer.appendAudio(std::vector<int16_t>(kSampleRate / 2), kStart - 0.2);
    writer.appendAudio(std::vector<int16_t>(kSampleRate / 2), kStart + 0.1);
    writer.appendAudio(tone(0.2), kStart + 1);
    ASSERT_TRUE(finish(writer));

    const auto sound = test::movieSound(path);
    const auto onset = std::ranges::find_if(sound, [](int16_t sample) { return std::abs(sample) > 5000; });
    EXPECT_NEAR(static_cast<double>(onset - sound.begin()) / kSampleRate, 1, 0.002);
}

TEST_F(Writing, LeavesNothingWhenCancelledEmptyOrImpossible) {
    MovieWriter cancelled(path, partial, kSettings);
    cancelled.startSession(kStart);
    cancelled.appendVideo(frameOf(Qt::red), kStart);
    cancelled.cancel();
    EXPECT_EQ(files(), QStringList());
    EXPECT_FALSE(finish(cancelled));

    MovieWriter empty(path, partial, kSettings);
    EXPECT_FALSE(finish(empty));

    MovieWriter homeless(folder.filePath("missing/movie.mov"), partial, kSettings);
    EXPECT_EQ(homeless.error().value().code, -ENOENT);
    EXPECT_FALSE(finish(homeless));

    MovieWriter sizeless(path, partial, {.video = VideoSettings{.size = {0, 0}}});
    EXPECT_EQ(sizeless.status(), MovieWriter::Status::Failed);
    EXPECT_EQ(files(), QStringList());
}

// Whatever else the movie's folder holds may be a user's, such as a file named like the movie with ".part" added.
TEST_F(Writing, LeavesTheOtherFilesOfItsFolderAlone) {
    const QString users = path + ".part";
    ASSERT_TRUE(base::writeFile(users, "a user's"));
    const auto record = [&](MovieWriter& writer) {
        writer.startSession(kStart);
        writer.appendVideo(frameOf(Qt::red), kStart);
        test::settle();
    };

    MovieWriter cancelled(path, partial, kSettings);
    record(cancelled);
    cancelled.cancel();
    EXPECT_EQ(files(), QStringList{"movie.mov.part"});

    // A file that takes the movie's name meanwhile stays, and the movie is not written.
    MovieWriter forestalled(path, partial, kSettings);
    record(forestalled);
    ASSERT_TRUE(base::writeFile(path, "an upload"));
    EXPECT_FALSE(finish(forestalled));
    EXPECT_EQ(forestalled.error().value().code, -EEXIST);
    EXPECT_EQ(base::readFile(path), "an upload");
    EXPECT_EQ(files(), (QStringList{"movie.mov", "movie.mov.part"}));
    ASSERT_TRUE(base::removePath(path));

    MovieWriter finished(path, partial, kSettings);
    record(finished);
    ASSERT_TRUE(finish(finished));
    EXPECT_EQ(files(), (QStringList{"movie.mov", "movie.mov.part"}));
    EXPECT_EQ(base::readFile(users), "a user's");
}

TEST_F(Writing, FinishesAfterTheWriterHasGone) {
    bool completed = false;
    {
        MovieWriter writer(path, partial, kSettings);
        writer.startSession(kStart);
        writer.appendVideo(frameOf(Qt::red), kStart);
        writer.finish([&](bool result) { completed = result; });
    }
    test::settle();
    EXPECT_TRUE(completed);
    EXPECT_EQ(test::probeStream(path, "v")["nb_read_frames"], "1");
}

TEST_F(Writing, AFinishedMovieLastsUnderItsName) {
    const test::DiskOrder order;
    MovieWriter writer(path, partial, kSettings);
    writer.startSession(kStart);
    writer.appendVideo(frameOf(Qt::red), kStart);
    ASSERT_TRUE(finish(writer));
    EXPECT_TRUE(order.landedLasting(path));
}

// Where the file system names by a link and the partial file keeps its name a while, or where the name cannot be made
// to last.
TEST_F(Writing, LeavesNoSecondNameAndNoNameThatMayNotLast) {
    const auto record = [&](QColor colour = Qt::red) {
        MovieWriter writer(path, partial, kSettings);
        writer.startSession(kStart);
        writer.appendVideo(frameOf(colour), kStart);
        return finish(writer);
    };
    test::diskcalls::refuseNoReplaceRenames(true);
    test::diskcalls::refuseNextUnlink("partial");
    EXPECT_TRUE(record());
    test::diskcalls::refuseNoReplaceRenames(false);
    test::diskcalls::refuseNextUnlink("");
    EXPECT_EQ(files(), QStringList{"movie.mov"});

    // Should the partial file's name outlast it all the same, a movie written there again is a file of its own, which
    // then finds the name taken.
    const auto landed = base::readFile(path);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(partial).constData()), 0);
    EXPECT_FALSE(record(Qt::blue));
    EXPECT_TRUE(base::readFile(path) == landed) << "the landed movie was written into";
    EXPECT_EQ(files(), QStringList{"movie.mov"});

    ASSERT_TRUE(base::removePath(path));
    test::diskcalls::failNextSync("movies");
    EXPECT_FALSE(record());
    test::diskcalls::failNextSync("");
    EXPECT_EQ(files(), QStringList());
}

TEST_F(Writing, FailsWhenTheDiskIsFull) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight{20'000, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);

    MovieWriter writer(path, partial, kSettings);
    writer.startSession(kStart);
    std::mt19937 random;
    QImage noise(128, 96, QImage::Format_RGB32);
    for (int i = 0; i < kFrameRate; ++i) {
        std::generate_n(noise.bits(), noise.sizeInBytes(), std::ref(random));
        writer.appendVideo(noise, kStart + i * kFrame);
    }
    const bool completed = finish(writer);
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(completed);
    EXPECT_EQ(writer.error().value().code, -EFBIG);
    EXPECT_EQ(files(), QStringList());
}

TEST_F(Writing, KeepsWhatCameBeforeTheDiskFilledUp) {
    constexpr rlim_t kLimit = kRoomToFinishAMovie + (200 << 10);
    std::optional<bool> completed;
    {
        const test::FullDisk disk(kLimit);
        MovieWriter writer(path, partial, kSettings);
        writer.startSession(kStart);
        std::mt19937 random;
        QImage noise(128, 96, QImage::Format_RGB32);
        int frame = 0;
        for (; frame < 10 * kFrameRate && !writer.isOutOfRoom(); ++frame) {
            std::generate_n(noise.bits(), noise.sizeInBytes(), std::ref(random));
            writer.appendVideo(noise, kStart + frame * kFrame);
            writer.appendAudio(tone(kFrame), kStart + frame * kFrame);
            test::settle();
        }
        EXPECT_TRUE(writer.isOutOfRoom());
        EXPECT_FALSE(writer.appendVideo(noise, kStart + frame * kFrame));
        completed = finish(writer);
    }
    EXPECT_TRUE(completed.value());
    ASSERT_EQ(files(), QStringList{"movie.mov"});
    EXPECT_LE(QFileInfo(path).size(), kLimit);
    EXPECT_GT(test::probeStream(path, "v")["nb_read_frames"].toString().toInt(), 5);
    EXPECT_GT(test::probeDuration(path, "a"), 0.1);
}

}  // namespace
}  // namespace av

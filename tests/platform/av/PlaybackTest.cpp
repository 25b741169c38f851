#include "platform/av/AudioPlayer.h"
#include "platform/av/ExportSession.h"
#include "platform/av/PlayerView.h"
#include "platform/base/Clock.h"
#include "support/Movies.h"
#include "support/Paths.h"
#include "support/Waiting.h"

#include <QFile>

#include <gtest/gtest.h>

namespace av {
namespace {

using test::looksLike;
using test::makeMovie;
using test::scratchPath;

class Playback : public testing::Test {
protected:
    bool shows(QColor colour) const { return looksLike(player.picture().get().pixelColor(60, 60), colour); }

    static std::optional<Error> exportTo(const Composition& composition, const QString& path) {
        ExportSession session(composition, path);
        std::optional<std::optional<Error>> result;
        session.start([&](const std::optional<Error>& error) { result = error; });
        EXPECT_TRUE(session.isExporting());
        test::settle();
        EXPECT_FALSE(session.isExporting());
        EXPECT_EQ(session.progress() == 1, !result.value());
        return *result;
    }

    base::ManualClock clock;
    Player player;
};

TEST_F(Playback, PlaysPausesAndStopsExactlyAtTheEnd) {
    const Asset asset(makeMovie(scratchPath("movie.mov"), {.seconds = 3, .rotation = 90}));
    player.setItem(Composition(asset));
    EXPECT_EQ(player.status(), Player::Status::ReadyToPlay);
    EXPECT_EQ(player.picture().get().size(), QSize(120, 160));

    int pictures = 0;
    std::vector<std::pair<double, Seconds>> rates;
    std::vector<Seconds> times;
    player.picture().observe({}, [&](const QImage&) { ++pictures; });
    player.rate().observe({}, [&](double rate) { rates.emplace_back(rate, player.currentTime()); });
    const auto observer = player.addTimeObserver({}, 0.5, [&](Seconds time) { times.push_back(time); });

    player.play();
    clock.advance(1.25);
    player.pause();
    clock.advance(10);
    EXPECT_NEAR(player.currentTime(), 1.25, 1e-6);
    EXPECT_TRUE(shows(Qt::green));
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times.back(), 1, 0.02);

    player.removeTimeObserver(observer);
    player.setRate(2);
    clock.advance(1);
    EXPECT_EQ(times.size(), 3u);
    EXPECT_TRUE(shows(Qt::blue));
    EXPECT_EQ(pictures, 89);
    ASSERT_EQ(rates.size(), 4u);
    EXPECT_EQ(rates.back(), std::pair(0.0, asset.duration()));
}

TEST_F(Playback, SeeksExactlyOrToAKeyFrameWithinTheTolerance) {
    struct Case {
        Seconds time;
        Seconds tolerance;
        Seconds lands;
    };
    player.setItem(Composition(Asset(makeMovie(scratchPath("movie.mov"), {.seconds = 6, .sound = false}))));
    for (const Case& each : {Case{5.2, 0, 5.2}, Case{0.98, 0, 0.98}, Case{1.3, 0.1, 1.3}, Case{2.3, 0.4, 2},
                             Case{1.7, Player::kAnyTolerance, 1.5}, Case{-4, 0, 0}, Case{99, 0, 6}}) {
        player.seek(each.time, each.tolerance);
        EXPECT_NEAR(player.currentTime(), each.lands, 1e-6);
        EXPECT_TRUE(shows(test::movieColourAt(std::min(each.lands, 5.9)))) << each.time;
    }
}

TEST_F(Playback, RewindsFromInsideItsRateObserver) {
    player.setItem(Composition(Asset(makeMovie(scratchPath("movie.mov")))));
    player.rate().observe({}, [&](double rate) {
        if (rate == 0)
            player.seek(0);
    });
    player.play();
    clock.advance(3);
    EXPECT_EQ(player.currentTime(), 0);
    EXPECT_TRUE(shows(Qt::red));
}

TEST_F(Playback, EndsAtOnceWithoutAnythingToPlay) {
    player.setItem(Composition(Asset(scratchPath("missing.mov"))));
    EXPECT_EQ(player.status(), Player::Status::Failed);
    player.play();
    clock.advance(0.1);
    EXPECT_EQ(player.rate().get(), 0);
    EXPECT_TRUE(player.picture().get().isNull());
}

TEST_F(Playback, ShowsInAViewThatFitsOrFills) {
    const auto shared = std::make_shared<Player>();
    const auto view = std::make_shared<PlayerView>(QRectF(0, 0, 200, 200));
    view->setPlayer(shared);
    shared->setItem(Composition(Asset(makeMovie(scratchPath("movie.mov")))));
    EXPECT_TRUE(looksLike(view->snapshot().pixelColor(100, 100), Qt::red));
    EXPECT_EQ(view->snapshot().pixelColor(100, 195).alpha(), 0);

    view->setVideoGravity(PlayerView::Gravity::AspectFill);
    shared->play();
    clock.advance(1.2);
    EXPECT_TRUE(looksLike(view->snapshot().pixelColor(100, 195), Qt::green));

    view->setPlayer(nullptr);
    clock.advance(0.2);
    EXPECT_EQ(view->snapshot().pixelColor(100, 100).alpha(), 0);
}

TEST_F(Playback, PlaysASoundToItsEnd) {
    EXPECT_FALSE(AudioPlayer::open(makeMovie(scratchPath("mute.mov"), {.seconds = 0.1, .sound = false})));

    auto sound = AudioPlayer::open(makeMovie(scratchPath("sound.mov"), {.seconds = 1, .picture = false}));
    ASSERT_TRUE(sound);
    sound->onFinish({}, [&] {
        EXPECT_EQ(sound->currentTime(), 0);
        sound.reset();
    });
    for (int round = 0; round < 2; ++round) {
        sound->stop();
        sound->play();
        clock.advance(0.8);
        ASSERT_TRUE(sound && sound->isPlaying());
    }
    clock.advance(0.3);
    EXPECT_FALSE(sound);
}

TEST_F(Playback, ExportsClipsEndToEnd) {
    const Asset mute(makeMovie(scratchPath("mute.mov"), {.seconds = 3, .sound = false}));
    const Asset turned(makeMovie(scratchPath("turned.mov"), {.seconds = 2, .rotation = 90}));
    Composition composition;
    EXPECT_TRUE(composition.insert(MediaType::Video, mute, {2, 5}, 0));
    EXPECT_FALSE(composition.insert(MediaType::Audio, mute, {2, 5}, 0));
    EXPECT_FALSE(composition.insert(MediaType::Video, turned, {0, 1}, 0.5));
    for (const MediaType type : {MediaType::Video, MediaType::Audio})
        EXPECT_TRUE(composition.insert(type, turned, {0.5, 1}, 1));

    const QString path = scratchPath("joined.mp4");
    ASSERT_FALSE(exportTo(composition, path));
    EXPECT_NEAR(test::probeDuration(path, "v"), 2, 0.002);
    EXPECT_TRUE(looksLike(test::movieFrameAt(path, 0.9).pixelColor(80, 60), Qt::blue));
    EXPECT_TRUE(looksLike(test::movieFrameAt(path, 1).pixelColor(80, 60), Qt::red));
    const QImage fitted = test::movieFrameAt(path, 1.6);
    EXPECT_TRUE(looksLike(fitted.pixelColor(80, 60), Qt::green));
    EXPECT_TRUE(looksLike(fitted.pixelColor(118, 5), Qt::white));
    EXPECT_TRUE(looksLike(fitted.pixelColor(5, 60), Qt::black));
    const auto sound = test::movieSound(path);
    const auto onset = std::ranges::find_if(sound, [](int16_t sample) { return std::abs(sample) > 2000; });
    EXPECT_NEAR(static_cast<double>(onset - sound.begin()) / kSampleRate, 1, 0.003);

    QFile::remove(turned.path());
    EXPECT_TRUE(exportTo(composition, scratchPath("broken.mp4")));
    EXPECT_FALSE(QFile::exists(scratchPath("broken.mp4")));
}

}  // namespace
}  // namespace av

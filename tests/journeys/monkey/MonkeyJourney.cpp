// A monkey at the whole application. For a long run:
//   MONKEY_SEED=7 MONKEY_EVENTS=10000 build-sanitize/bin/monkey_tests --gtest_filter='*/0'
// A seed repeats the same deeds, but work on other threads finishes at its own pace, so two runs of one seed part
// ways after a while; a fault may take a few runs of its seed to show again.

#include "controls/RVActivityIndicator.h"
#include "library/RVAPVInfo.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"
#include "support/journey/Journey.h"

#include <QRandomGenerator>

#include <iostream>

namespace {

constexpr int kUsualEvents = 250;
constexpr int kEventsBetweenRests = 250;
/// More than any countdown, save or time-out takes.
constexpr double kLongestWork = 60;

class Monkey : public test::Journey, public testing::WithParamInterface<int> {
protected:
    Monkey() {
        test::setDeviceValue("handoffs", "outbox", test::scratchPath("outbox"));
        test::setDeviceValue("camera", "back", writePhoto(test::scratchPath("scene.jpg"), {320, 240}));
        writePhoto(device::photoLibraryFolder() + "/Holiday/one.jpg", {300, 400});
        writePhoto(device::photoLibraryFolder() + "/two.jpg");
    }

    void stockLibrary() {
        for (const QSize size : {QSize(640, 480), QSize(300, 400), QSize(800, 200)})
            addPhoto(size);
        addVideo();
    }

    double between(double low, double high) { return low + random.generateDouble() * (high - low); }

    QPointF anywhere() {
        const QSizeF screen = window().overlay().size();
        return {between(0, screen.width()), between(0, screen.height())};
    }

    /// The places at which each view that can be touched is touched.
    std::vector<QPointF> targets() {
        std::vector<QPointF> points;
        for (ui::View* view : findAll<ui::View>()) {
            const QPointF middle = view->mapTo(nullptr, view->bounds().center());
            if (view->isUserInteractionEnabled() && window().hitTest(middle) == view)
                points.push_back(window().mapTo(&window().overlay(), middle));
        }
        return points;
    }

    /// Blind taps seldom hit a button, so most are aimed.
    QPointF somewhere() {
        const auto points = random.bounded(5) > 0 ? targets() : std::vector<QPointF>();
        return points.empty() ? anywhere() : points[random.bounded(static_cast<int>(points.size()))];
    }

    void quickTap() {
        press(somewhere());
        release();
    }

    /// The way out is at the top left, often behind a question. Without this it would spend its life in the editor.
    void goBack() {
        if (const auto points = targets(); !points.empty())
            tap(std::ranges::min(points, {}, &QPointF::manhattanLength));
        if (ui::Dialog* question = dialog(); question && !question->buttonTitles().isEmpty())
            question->choose(random.bounded(static_cast<int>(question->buttonTitles().size())));
    }

    void pressHardwareKey() {
        switch (random.bounded(4)) {
        case 0: device::pressVolumeKey(random.bounded(2) ? 1 : -1); break;
        case 1: device::tilt(between(-20, 20)); break;
        case 2: device::panScene({between(-1, 4), 0}); break;
        default: device::shake(); window().sendShake();
        }
    }

    void typeSomething() {
        for (const char* text : {"a", "张", "😀", "@", "\n"}) {
            if (ui::Responder* responder = ui::Responder::firstResponder(); responder && random.bounded(2))
                random.bounded(4) ? type(text) : pressKey(Qt::Key_Backspace);
        }
    }

    void turn() {
        const auto orientation = static_cast<ui::Orientation>(random.bounded(1, 5));
        if (window().allowsDeviceOrientation(orientation))
            device::setOrientation(orientation);
    }

    void minimise() {
        ui::Application::instance().suspend();
        wait(between(0, 1));
        ui::Application::instance().resume();
    }

    void act() {
        const std::pair<int, std::function<void()>> deeds[]{
            {54, [&] { quickTap(); }},
            {2, [&] { goBack(); }},
            {3, [&] { doubleTap(somewhere()); }},
            {3, [&] { longPress(somewhere(), 0.7); }},
            {7, [&] { drag(somewhere(), anywhere(), 0.1); }},
            {6, [&] { flick(somewhere(), anywhere(), 0.05); }},
            {3, [&] { pinch(anywhere(), between(-8, 8)); }},
            {2, [&] { twist(anywhere(), between(-12, 12)); }},
            {3,
             [&] {
                 scroll(somewhere(), {0, between(-400, 400)});
             }},
            {4, [&] { pressHardwareKey(); }},
            {3, [&] { typeSomething(); }},
            {2, [&] { turn(); }},
            {1, [&] { minimise(); }},
            {1, [&] { ui::Application::instance().warnOfLowMemory(); }},
            {6, [&] { wait(between(0.3, 1.5)); }},
        };
        int lot = random.bounded(100);
        const auto deed = std::ranges::find_if(deeds, [&](const auto& row) { return (lot -= row.first) < 0; });
        deed->second();
        // Often the next thing happens before the last has had time to finish.
        wait(random.bounded(3) ? between(0, 0.1) : 0.4);
    }

    bool isUsable() {
        const auto touchable = [this](ui::Control* control) {
            const ui::View* hit = window().hitTest(control->mapTo(nullptr, control->bounds().center()));
            return hit && hit->isDescendantOf(*control);
        };
        // The viewer may be showing a picture alone, and any tap brings its bars back.
        const bool takesTaps = window().hitTest(window().bounds().center()) && findAll<ui::Control>().empty();
        return !find<RVActivityIndicator>() && (takesTaps || std::ranges::any_of(findAll<ui::Control>(), touchable));
    }

    /// A popover covers every control and gives way to a tap outside its panel, as a person finds out.
    bool isUsableAfterATapOutside() {
        tap({2, 2});
        return waitFor([&] { return isUsable(); }, 1);
    }

    const int seed =
        qEnvironmentVariableIsSet("MONKEY_SEED") ? qEnvironmentVariableIntValue("MONKEY_SEED") : GetParam();
    QRandomGenerator random{static_cast<quint32>(seed)};
};

TEST_P(Monkey, NeverCrashesOrReachesADeadEnd) {
    const int events =
        qEnvironmentVariableIsSet("MONKEY_EVENTS") ? qEnvironmentVariableIntValue("MONKEY_EVENTS") : kUsualEvents;
    stockLibrary();
    launch();
    std::map<int, int> eventsByScene;
    for (int event = 1; event <= events; ++event) {
        ++eventsByScene[static_cast<int>(scene())];
        act();
        // Drawing is part of what can go wrong.
        if (event % 10 == 0)
            screenshot();
        if (event % kEventsBetweenRests != 0)
            continue;
        if (!waitFor([&] { return isUsable(); }, kLongestWork) && !isUsableAfterATapOutside()) {
            screenshot(QString("monkey-%1").arg(seed));
            FAIL() << "Seed " << seed << " is stuck after " << event
                   << " events, at: " << qPrintable(texts().join(" | "));
        }
        if (RVAPVInfo::recordsWithType().size() < 3)
            stockLibrary();
    }
    std::cout << "Events by scene: " << testing::PrintToString(eventsByScene) << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0, 3));

}  // namespace

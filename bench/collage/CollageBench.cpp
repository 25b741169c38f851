#include "Bench.h"
#include "frame/RVConfiguration.h"
#include "library/RVImageCache.h"
#include "platform/base/Files.h"
#include "platform/image/Codec.h"
#include "platform/ui/Host.h"
#include "platform/ui/TouchDispatcher.h"
#include "screens/collage/RVCollageView.h"
#include "screens/collage/RVStitchViewController.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"

namespace {

using Mode = RVStitchConfiguration::Mode;

constexpr int kFrames = 150;

void pickEightCopies(const QString& photograph, const QString& name) {
    RVStitchConfiguration& record = RVConfiguration::instance().stitchConfiguration;
    record.resetStitchConfig();
    for (int copy = 0; copy < RVStitchConfiguration::kMaxSources; ++copy) {
        const QString path = test::scratchPath(QString("%1-%2.jpg").arg(name).arg(copy));
        base::copyFile(photograph, path);
        auto source = std::make_shared<RVPuzzleImage>();
        source->imagePath = RVImageCache::instance().processImageAsynchronous(path)->imageURLStr();
        record.addSrcImage(source);
    }
    test::settle();
}

RVCollageView& openScreen(ui::Window& window, Mode mode) {
    RVConfiguration::instance().stitchConfiguration.stitchMode = mode;
    const auto screen = std::make_shared<RVStitchViewController>();
    window.setRootViewController(screen);
    test::settle();
    const auto& views = screen->view()->subviews();
    const auto isCollage = [](const auto& view) { return dynamic_cast<RVCollageView*>(view.get()) != nullptr; };
    return static_cast<RVCollageView&>(**std::ranges::find_if(views, isCollage));
}

/// One frame while a photo of the free collage is dragged round and round over the others.
double dragFrameSeconds(ui::Window& window) {
    const RVCollageView& collage = openScreen(window, Mode::Free);
    const QPointF middle = collage.mapTo(nullptr, collage.bounds().center());
    window.touches().press({{0, collage.mapTo(nullptr, collage.config().cellsConfig.back().pos)}});
    QPointF finger;
    double angle = 0;
    const double frame = bench::medianSeconds(kFrames, [&] {
        angle += 0.08;
        finger = middle + QPointF(std::cos(angle), std::sin(angle)) * 150;
        window.touches().move({{0, finger}});
        window.update();
    });
    window.touches().release({{0, finger}});
    return frame;
}

void run() {
    test::setDeviceValue("photos", "folder", test::scratchPath("Pictures"));
    const auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    const ui::Host host(*window);

    const QString small = test::scratchPath("small.jpg");
    base::writeFile(small, image::encodeJpeg(image::Image::fromFile(test::photographPath(), {640, 480})));
    pickEightCopies(small, "small");
    const double amongSmall = dragFrameSeconds(*window);
    pickEightCopies(bench::largestPhotographPath(), "large");
    bench::report("collage.drag", dragFrameSeconds(*window) / amongSmall);

    for (const Mode mode : {Mode::Template, Mode::Free, Mode::Joined}) {
        collage::save(openScreen(*window, mode), collage::AlbumCopy::Always, [](collage::SaveResult result) {
            if (result != collage::SaveResult::Done)
                qFatal("The collage was not saved");
        });
        test::settle();
    }
    bench::report("collage.memory_mb", bench::peakResidentMegabytes());
}

const bench::Suite suite("collage", run);

}  // namespace

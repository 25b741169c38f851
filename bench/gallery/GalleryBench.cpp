#include "Bench.h"
#include "frame/RVConfiguration.h"
#include "library/MediaImport.h"
#include "library/RVAPVInfo.h"
#include "library/RVDBMgr.h"
#include "library/RVImageCache.h"
#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/image/Codec.h"
#include "platform/ui/Host.h"
#include "screens/gallery/RVGalleryViewController.h"
#include "screens/gallery/RVThumbnailView.h"
#include "screens/viewer/Pager.h"
#include "support/Paths.h"
#include "support/Waiting.h"

#include <QWidget>

namespace {

constexpr int kFewItems = 50;
constexpr int kManyItems = 5000;
constexpr int kSwipedPhotos = 6;
constexpr QSize kScreen{1024, 768};

template <typename T>
void collect(ui::View& view, std::vector<T*>& found) {
    if (view.isHidden())
        return;
    if (auto* match = dynamic_cast<T*>(&view))
        found.push_back(match);
    for (const auto& subview : view.subviews())
        collect(*subview, found);
}

/// The gallery in a desktop window.
class Desk {
public:
    Desk() {
        window_->makeKeyAndVisible();
        host_.emplace(*window_);
        host_->widget().resize(kScreen);
    }

    template <typename T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        collect(*window_, found);
        return found;
    }

    void show(std::shared_ptr<ui::ViewController> screen) {
        window_->setRootViewController(std::move(screen));
        window_->update();
    }

    void awaitThumbnails() const {
        const auto isFilled = [this] {
            const auto thumbs = all<RVThumbnailItemView>();
            return !thumbs.empty() && std::ranges::all_of(thumbs, [](auto* thumb) { return !!thumb->apvInfo(); });
        };
        if (!test::waitUntil(isFilled))
            qFatal("The thumbnails did not arrive");
        window_->update();
    }

    /// Of one frame in which a view scrolls that far, without the work of other threads.
    double frameTime(ui::ScrollView& view, QPointF offset) const {
        const double time = bench::seconds([&] {
            view.setContentOffset(offset);
            window_->update();
        });
        base::turnMainLoop();
        return time;
    }

private:
    std::shared_ptr<ui::Window> window_ = std::make_shared<ui::Window>();
    std::optional<ui::Host> host_;
};

std::shared_ptr<RVAPVInfo> addPhoto(const QByteArray& jpeg) {
    const QString path = library::mediaPath(QString("IMG_%1.jpg").arg(RVAPVInfo::itemCountWithType() + 1));
    base::writeFile(path, jpeg);
    library::importFile(path);
    return RVAPVInfo::lastItem();
}

void growTo(int count, const RVAPVInfo& model) {
    const auto database = RVDBMgr::instance().lockDB();
    library::Transaction transaction(*database);
    for (int present = RVAPVInfo::itemCountWithType(); present < count; ++present) {
        RVAPVInfo record;
        record.setType(model.type());
        record.setFileName(QString("copy%1.jpg").arg(present));
        record.setThumbnailData(model.thumbnailData());
        record.setCreatedTime(model.createdTime());
        record.saveToDB();
    }
    if (!transaction.commit())
        qFatal("The records could not be saved");
}

/// With an empty cache, up to the first full screen of thumbnails.
double openTime(Desk& desk) {
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        desk.show(std::make_shared<ui::ViewController>());
        for (const int itemID : RVAPVInfo::allItemsIDWithType())
            RVImageCache::instance().dropThumb(itemID);
        RVConfiguration::instance().galleryConfiguration.curIndex = RVAPVInfo::itemCountWithType() / 2;
        times.push_back(bench::seconds([&] {
            desk.show(gallery::makeScreen(RVSceneTag::Home, RVGalleryState::NormalView));
            desk.awaitThumbnails();
        }));
    }
    return bench::median(times);
}

/// To and fro over as much as the smaller library can scroll.
double scrollTime(const Desk& desk) {
    constexpr int kReach = 120;
    constexpr int kStep = 10;
    ui::TableView& table = *desk.all<ui::TableView>().front();
    const double top = table.clampedOffset(table.contentOffset() - QPointF(0, kReach)).y();
    std::vector<double> times;
    for (int travelled = 0; travelled < 6 * kReach; travelled += kStep)
        times.push_back(desk.frameTime(table, {0, top + std::abs(travelled % (2 * kReach) - kReach)}));
    return bench::median(times);
}

/// Stops at every screenful until its thumbnails are there.
void scrollThroughAll(Desk& desk) {
    base::ManualClock clock;  // Spares the wait before each load.
    desk.show(gallery::makeScreen(RVSceneTag::Home, RVGalleryState::NormalView));
    ui::TableView& table = *desk.all<ui::TableView>().front();
    for (double y = 0; y < table.contentSize().height(); y += table.height()) {
        desk.frameTime(table, table.clampedOffset({0, y}));
        clock.advance(0.15);
        test::settle();
        desk.awaitThumbnails();
    }
}

/// Rests on each photo until it is loaded in full, as a person would.
double swipeTime(Desk& desk, int firstIndex) {
    constexpr int kFrames = 20;
    RVConfiguration::instance().galleryConfiguration.curIndex = firstIndex;
    desk.show(gallery::makeScreenOnItem(RVSceneTag::Home));
    viewer::Pager& pager = *desk.all<viewer::Pager>().front();
    std::vector<double> times;
    for (int index = firstIndex; index < firstIndex + kSwipedPhotos - 1; ++index) {
        pager.didComeToRest();
        test::settle();
        for (int frame = 1; frame <= kFrames; ++frame)
            times.push_back(desk.frameTime(pager, {(index + double(frame) / kFrames) * pager.width(), 0}));
    }
    return bench::median(times);
}

/// Each round measures both sides of a ratio, so that the machine's changing load meets them alike.
double medianOfRounds(const std::function<double()>& ratio) {
    std::vector<double> ratios(5);
    std::ranges::generate(ratios, ratio);
    return bench::median(ratios);
}

void run() {
    const QByteArray large = base::readFile(test::photographPath()).value();
    const QByteArray small = image::encodeJpeg(image::Image::fromData(large, kScreen));
    std::shared_ptr<RVAPVInfo> model;
    for (int i = 0; i < 2 * kSwipedPhotos; ++i)
        model = addPhoto(i < kSwipedPhotos ? small : large);

    // The first desk's gallery keeps its short list while the library grows.
    Desk few;
    growTo(kFewItems, *model);
    const double openFew = openTime(few);
    Desk desk;
    growTo(kManyItems, *model);
    bench::report("gallery.open", openTime(desk) / openFew);
    bench::report("gallery.scroll", medianOfRounds([&] { return scrollTime(desk) / scrollTime(few); }));
    few.show(std::make_shared<ui::ViewController>());
    scrollThroughAll(desk);
    bench::report("gallery.memory_mb", bench::residentMegabytes());
    bench::report("gallery.swipe", medianOfRounds([&] { return swipeTime(desk, kSwipedPhotos) / swipeTime(desk, 0); }));
    desk.show(std::make_shared<ui::ViewController>());
    test::settle();
}

const bench::Suite kSuite("gallery", run);

}  // namespace

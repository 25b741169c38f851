#include "library/RVGalleryController.h"

#include "library/MediaImport.h"
#include "library/MediaProbe.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "library/RVImageCache.h"
#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"

RVGalleryController::RVGalleryController() {
    // The handler runs on the observer's thread and touches nothing of this object there.
    base::notifications().addObserver(
        this, kFinishGenerateItemThumb, [self = Weak<RVGalleryController>(this)](const base::Notification& finished) {
            base::post([self, itemID = finished.userInfo[kFinishGenerateItemThumbID].toInt()] {
                self.notify(&RVGalleryController::reloadThumb, itemID);
            });
        });
}

void RVGalleryController::reimportDCIMItem(const QString& path) {
    library::importFile(path);
}

void RVGalleryController::rebuildFromMediaFolder(const std::stop_token& stop) {
    library::importUnlistedFiles(stop);
}

void RVGalleryController::importTestFile(int count) {
    const auto facts = library::probeMedia(base::documentsPath("Test.jpg"), library::MediaType::Photo);
    if (!facts)
        return;
    RVAPVInfo model;
    model.setType(RVAPVInfo::Type::Photo);
    model.setFileName("IMG_1.jpg");
    model.setDeminsions(facts->size);
    model.setThumbnailData(library::thumbnailDataOf(facts->still));
    model.setCreatedTime(base::currentDate());
    for (int i = 0; i < count; ++i)
        RVAPVInfo(model).saveToDB();
}

void RVGalleryController::registerGroupStrategy(const QString& className) {
    if (auto strategy = RVGroupStrategy::named(className))
        strategies_.try_emplace(className, std::move(strategy));
    else
        base::logWarning("%@ is not a group strategy", className);
}

void RVGalleryController::setCurGroupStrategyByName(const QString& className) {
    const auto found = strategies_.find(className);
    if (found == strategies_.end() || found->second.get() == strategy_)
        return;
    strategy_ = found->second.get();
    reloadData();
}

void RVGalleryController::reload(library::MediaType type) {
    if (!strategy_)
        return;
    *items_ = RVAPVInfo::allItemsIDWithType(type);
    strategy_->arrange(*items_);
    itemCount_ = int(items_->size());
}

void RVGalleryController::reloadThumb(int itemID) {
    RVImageCache::instance().reloadThumb(itemID);
    base::notifications().post(kFinishReloadItemThumb, this, {{kFinishReloadItemThumbID, itemID}});
}

void RVGalleryController::setItemArray(const ItemArray& items) {
    *items_ = items ? *items : std::vector<int>();
}

int RVGalleryController::itemInternalIDWithIndex(int index) const {
    return index >= 0 && index < std::ssize(*items_) ? (*items_)[index] : -1;
}

std::vector<RVGroupStrategy::Group> RVGalleryController::groups() const {
    return strategy_ ? strategy_->groups(itemCount_) : std::vector<RVGroupStrategy::Group>();
}

RVGroupStrategy::Group RVGalleryController::groupAt(int group, const char* complaint) const {
    if (const auto all = groups(); group >= 0 && group < std::ssize(all))
        return all[group];
    base::logInfo(complaint, group);
    return {.start = kNotFound};
}

int RVGalleryController::itemCountOfGroup(int group) const {
    return groupAt(group, "Get item count of invalid groud %d").count;
}

int RVGalleryController::groupStartID(int group) const {
    return groupAt(group, "groupStartID of invalid groud %d").start;
}

QString RVGalleryController::groupTitleWithID(int group) const {
    return groupAt(group, "Get name of invalid groud %d").title;
}

std::shared_ptr<RVImageAsynLoadTask> RVGalleryController::getCachedThumb(int itemID) const {
    return RVImageCache::instance().getCachedThumb(itemID);
}

std::shared_ptr<RVImageAsynLoadTask>
RVGalleryController::loadThumbAsynchronous(int itemID, const Weak<RVImageAsynLoadTaskDelegate>& requester) const {
    return RVImageCache::instance().loadThumbAsynchronous(itemID, requester);
}

std::shared_ptr<RVAPVInfo> RVGalleryController::apvInfoWithIndex(int itemID) const {
    return RVAPVInfo::apvInfoWithItemID(itemID);
}

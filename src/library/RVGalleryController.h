#pragma once

#include "library/MediaFolder.h"
#include "library/RVGalleryItemDataSource.h"
#include "library/RVGroupStrategy.h"

#include <map>
#include <stop_token>

/// Posted on the main thread when the cache holds the new thumbnail of an item that has finished processing.
inline const QString kFinishReloadItemThumb = QStringLiteral("FinishReloadItemThumb");
/// In its user info: the item id.
inline const QString kFinishReloadItemThumbID = QStringLiteral("FinishReloadItemThumbID");

/// The data source of the application's own items. Its internal ids are the records' item ids.
class RVGalleryController : public base::Object, public RVGalleryItemDataSource {
public:
    using ItemArray = std::shared_ptr<std::vector<int>>;

    /// It lists nothing until a strategy is current.
    RVGalleryController();

    /// Makes a record for a file of the media folder that has none. Any thread.
    static void reimportDCIMItem(const QString& path);
    /// The same for every file of the folder, oldest first. It takes long; any thread.
    static void rebuildFromMediaFolder(const std::stop_token& stop = {});
    /// Fills the library for a trial: that many records made from Documents/Test.jpg, if there is such a file.
    static void importTestFile(int count);

    void registerGroupStrategy(const QString& className);
    /// Reloads, unless that strategy is current already or was never registered.
    void setCurGroupStrategyByName(const QString& className);

    void reloadData() { reload(library::MediaType::Any); }
    void reloadPhotoData() { reload(library::MediaType::Photo); }

    /// The item ids in the order shown. A reload refills this very list, so all who hold it see the change.
    const ItemArray& itemArray() const { return items_; }
    /// Refills the list with a copy of another; null empties it.
    void setItemArray(const ItemArray& items);
    void setItemCount(int count) { itemCount_ = count; }

    bool needReloadThumb() const { return needReloadThumb_; }
    void setNeedReloadThumb(bool needed) { needReloadThumb_ = needed; }

    /// As of the last reload.
    int itemCount() const override { return itemCount_; }
    /// -1 for an index out of range.
    int itemInternalIDWithIndex(int index) const override;
    int groupCount() const override { return int(groups().size()); }
    int itemCountOfGroup(int group) const override;
    int groupStartID(int group) const override;
    QString groupTitleWithID(int group) const override;
    std::shared_ptr<RVImageAsynLoadTask> getCachedThumb(int itemID) const override;
    std::shared_ptr<RVImageAsynLoadTask>
    loadThumbAsynchronous(int itemID, const Weak<RVImageAsynLoadTaskDelegate>& requester) const override;
    std::shared_ptr<RVAPVInfo> apvInfoWithIndex(int itemID) const override;

private:
    void reload(library::MediaType type);
    void reloadThumb(int itemID);
    std::vector<RVGroupStrategy::Group> groups() const;
    /// For a group that does not exist, logs the complaint and gives an empty one that starts nowhere.
    RVGroupStrategy::Group groupAt(int group, const char* complaint) const;

    std::map<QString, std::unique_ptr<RVGroupStrategy>> strategies_;
    RVGroupStrategy* strategy_ = nullptr;
    const ItemArray items_ = std::make_shared<std::vector<int>>();
    int itemCount_ = 0;
    bool needReloadThumb_ = false;
};

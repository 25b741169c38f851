#pragma once

#include "library/RVImageAsynLoadTask.h"

class RVAPVInfo;

/// A list of items in groups, as the grid, the viewer and the pickers read it. An index counts through all groups.
/// For the main thread.
class RVGalleryItemDataSource {
public:
    virtual ~RVGalleryItemDataSource() = default;

    virtual int itemCount() const = 0;
    /// The id by which the operations below know the item at an index.
    virtual int itemInternalIDWithIndex(int index) const = 0;

    virtual int groupCount() const = 0;
    /// For a group that does not exist these give 0, kNotFound and the empty text.
    virtual int itemCountOfGroup(int group) const = 0;
    virtual int groupStartID(int group) const = 0;
    virtual QString groupTitleWithID(int group) const = 0;

    /// Null when the cache has no task for the item. Starts no load.
    virtual std::shared_ptr<RVImageAsynLoadTask> getCachedThumb(int internalID) const = 0;
    /// The requester hears of the task unless it has succeeded already. Null for an id that the source cannot have.
    virtual std::shared_ptr<RVImageAsynLoadTask>
    loadThumbAsynchronous(int internalID, const Weak<RVImageAsynLoadTaskDelegate>& requester) const = 0;

    /// Takes an internal id, not an index. Null for a source whose items have no records.
    virtual std::shared_ptr<RVAPVInfo> apvInfoWithIndex(int /*internalID*/) const { return nullptr; }
};

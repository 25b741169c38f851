#pragma once

#include <vector>

/// One entry of a selection, as the gallery, the viewer, the editor, the collage maker and sharing pass it on.
struct selectItem {
    int index = 0;    ///< The position in the list.
    int DBIndex = 0;  ///< The media record's item id.
    bool bSelected = false;

    bool operator==(const selectItem&) const = default;
};

namespace library {

/// The entry's name inside classes that have an operation called selectItem().
using SelectionEntry = ::selectItem;
using Selection = std::vector<SelectionEntry>;

}  // namespace library

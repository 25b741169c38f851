#pragma once

#include "platform/ui/TableCell.h"
#include "screens/settings/RVSettingInfo.h"

/// Hears what the user does in the rows of the settings screen.
class tableCellDelegate {
public:
    virtual ~tableCellDelegate() = default;

    /// False refuses the change, and the switch goes back.
    virtual bool switchValueChange(bool on, const RVSettingInfo& row) = 0;
    virtual void didTapRow(const RVSettingInfo& row) = 0;
};

/// One titled, boxed group of rows.
class CustomCellNew : public ui::TableCell {
public:
    CustomCellNew(const settings::Group& group, double width, const Weak<tableCellDelegate>& delegate);

    static double heightFor(const settings::Group& group);
};

#pragma once

#include "platform/ui/Button.h"

class RVKSharer;

/// One account's tab: its network's icon and its user name, dimmed unless it is checked.
class RVMSNSPageChooseCell : public ui::Control {
public:
    RVMSNSPageChooseCell(const QRectF& frame, std::shared_ptr<RVKSharer> sharer);

    const std::shared_ptr<RVKSharer>& sharer() const { return sharer_; }
    void setIsChecked(bool checked);

private:
    std::shared_ptr<RVKSharer> sharer_;
    std::shared_ptr<ui::ImageView> titleImageView_;
    std::shared_ptr<ui::Label> userNameLabel_;
};

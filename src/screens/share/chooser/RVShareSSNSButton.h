#pragma once

#include "platform/ui/Button.h"
#include "screens/share/ShareLists.h"

/// One target of the share chooser: an icon over its name.
class RVShareSSNSButton : public ui::View {
public:
    static constexpr QSizeF kSize{148, 178};

    explicit RVShareSSNSButton(share::TargetEntry entry);

    const QString& name() const { return entry_.name; }
    share::Target appTag() const { return entry_.target; }
    ui::Button& snsBtn() const { return *snsBtn_; }

private:
    share::TargetEntry entry_;
    std::shared_ptr<ui::Button> snsBtn_;
};

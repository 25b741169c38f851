#pragma once

#include "platform/ui/Button.h"

class RVKSharer;

namespace share {

/// Shows the one-tap account with a settings button beside it or, without an account, asks for one.
class OneTapButton : public ui::Button {
public:
    explicit OneTapButton(const RVKSharer* account);

    /// Null without an account.
    ui::Button* disclosure() const { return disclosure_.get(); }

protected:
    void layoutSubviews() override;

private:
    void layOutAccount();

    std::shared_ptr<ui::Label> label_;
    std::shared_ptr<ui::ImageView> icon_;
    std::shared_ptr<ui::ImageView> divider_;
    std::shared_ptr<ui::Button> disclosure_;
};

}  // namespace share

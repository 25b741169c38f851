#pragma once

#include "platform/ui/TableCell.h"

class RVKSharer;

namespace share {

/// A row of the accounts screen.
class AccountRow : public ui::TableCell {
public:
    enum class Kind {
        Network,        ///< One that can be added, with an Add button.
        Account,        ///< With a Remove button.
        OneTapAccount,  ///< With a check box.
    };

    explicit AccountRow(Kind kind);
    static QString identifierOf(Kind kind) { return QString::number(int(kind)); }

    /// `action` is that of the row's button.
    void showSharer(const RVKSharer& sharer, std::function<void()> action);

private:
    void layoutSubviews() override;

    std::shared_ptr<ui::ImageView> checkBox_;
    std::shared_ptr<ui::ImageView> icon_;
    std::shared_ptr<ui::Label> name_;
    std::shared_ptr<ui::Label> user_;
    std::shared_ptr<ui::Button> button_;
};

}  // namespace share

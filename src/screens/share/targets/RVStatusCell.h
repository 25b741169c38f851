#pragma once

#include "platform/ui/Indicators.h"
#include "platform/ui/TableCell.h"

/// Stands in place of a list that is on its way, or empty: a wrapped message, after a spinner while it is busy.
class RVStatusCell : public ui::TableCell {
public:
    static inline const QString kIdentifier = QStringLiteral("loading cell");
    static double heightFor(const QString& text, bool busy, double width);

    RVStatusCell();
    void setStatus(const QString& text, bool busy);

private:
    void layoutSubviews() override;

    std::shared_ptr<ui::Spinner> indicator_;
    std::shared_ptr<ui::Label> statuslabel_;
    std::shared_ptr<ui::ImageView> seperatorImageView_;
};

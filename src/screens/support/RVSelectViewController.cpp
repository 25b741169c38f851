#include "screens/support/RVSelectViewController.h"

#include "platform/base/Localization.h"

RVSelectViewController::RVSelectViewController(QStringList options) : options_(std::move(options)) {
    setPreferredSize({320, 44.0 * static_cast<double>(options_.size())});
}

void RVSelectViewController::loadView() {
    const auto table = std::make_shared<ui::TableView>(QRectF({}, preferredSize()));
    table->setSource(this);
    setView(table);
}

std::shared_ptr<ui::TableCell> RVSelectViewController::cellForRow(ui::TableView& table, ui::IndexPath path) {
    auto cell = table.reuseCell<ui::TableCell>("Option", "Option");
    cell->setShowsSelection(false);
    cell->textLabel().setText(localized(options_[path.row]));
    return cell;
}

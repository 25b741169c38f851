#pragma once

#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "screens/settings/CustomCellNew.h"

/// The settings screen. Its switches change the settings in memory; the application saves them when it resigns active.
class RVSettingViewController : public ui::ViewController, public ui::TableSource, public tableCellDelegate {
public:
    RVSettingViewController();

    unsigned supportedOrientations() const override { return ui::kPortraitOnly; }

    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(groups_.size()); }
    double heightForRow(ui::TableView&, ui::IndexPath path) override;
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 10; }
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;

    bool switchValueChange(bool on, const RVSettingInfo& row) override;
    void didTapRow(const RVSettingInfo& row) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::vector<settings::Group> groups_;
};

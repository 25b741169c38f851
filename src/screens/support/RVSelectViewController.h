#pragma once

#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

/// Lists options, each translated, and reports every tap on one. Its owner decides when it closes.
class RVSelectViewController : public ui::ViewController, public ui::TableSource {
public:
    explicit RVSelectViewController(QStringList options);

    /// With the option as it was given.
    base::Signal<const QString&> didSelectString;

    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(options_.size()); }
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;
    void didSelectRow(ui::TableView&, ui::IndexPath path) override { didSelectString(options_[path.row]); }

protected:
    void loadView() override;

private:
    QStringList options_;
};

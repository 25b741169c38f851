#pragma once

#include "platform/ui/TableView.h"
#include "screens/share/widgets/RVKPopupView.h"

// Lists that are ready for the share screens. None of those uses them at present.

class RVKSharer;

/// A strip with a button for each network that takes photos.
class RVChooseSNSScrollView : public ui::ScrollView {
public:
    explicit RVChooseSNSScrollView(const QRectF& frame);

    /// With a new account of the tapped network.
    base::Signal<std::shared_ptr<RVKSharer>> didSeletcedButtonWithSharer;
};

/// A popup list of texts, of which the one last chosen has a tick.
class RVKPickerView : public RVKPopupView, public ui::TableSource {
public:
    RVKPickerView(QSizeF size, QStringList dataArr);

    base::Signal<const QString&> didSelectedWithObject;
    /// -1 for none.
    int selectedIndex() const { return selectedIndex_; }

    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(dataArr_.size()); }
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;

private:
    QStringList dataArr_;
    int selectedIndex_ = -1;
};

/// A row for each account that is logged in.
class RVServicesScrollView : public ui::ScrollView {
public:
    explicit RVServicesScrollView(const QRectF& frame);

    void reloadSharers();
    /// Unless that account has a row already.
    void addItem(const RVKSharer& account);

private:
    QStringList accountKeys_;
};

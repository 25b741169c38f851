#pragma once

#include "platform/device/PhotoLibrary.h"
#include "platform/ui/TableView.h"

class RVAlbumPicker;

class RVAlbumPickerDelegate {
public:
    virtual ~RVAlbumPickerDelegate() = default;
    virtual void rvAlbumPickerDidSelectAlbum(RVAlbumPicker& picker, const device::Album& album) = 0;
};

/// Lists the albums of the device's photo library, which it reads in the background.
class RVAlbumPicker : public ui::View, public ui::TableSource {
public:
    explicit RVAlbumPicker(const QRectF& frame);

    void setDelegate(Weak<RVAlbumPickerDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    struct Row {
        device::Album album;
        image::Image poster;
    };

    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(rows_.size()); }
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;
    void showRows(std::vector<Row> rows);

    Weak<RVAlbumPickerDelegate> delegate_;
    std::shared_ptr<ui::TableView> table_;
    std::vector<Row> rows_;
};

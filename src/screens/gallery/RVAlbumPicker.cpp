#include "screens/gallery/RVAlbumPicker.h"

#include "library/RVAssetsLibrary.h"
#include "platform/base/Dispatch.h"
#include "platform/image/Palette.h"

namespace {

constexpr double kRowHeight = 64;
constexpr int kPosterSide = 56;

}  // namespace

RVAlbumPicker::RVAlbumPicker(const QRectF& frame) : View(frame), table_(add<ui::TableView>(bounds())) {
    setBackgroundColor(palette::kGround);
    table_->setAutoresizing(ui::kFlexibleSize);
    table_->setRowHeight(kRowHeight);
    table_->setSource(this);

    base::runInBackground([self = Weak<RVAlbumPicker>(this)] {
        std::vector<Row> rows;
        for (const device::Album& album : RVAssetsLibrary::photoAlbums().value_or(std::vector<device::Album>()))
            rows.push_back({album, album.assets.back().thumbnail(kPosterSide)});
        base::post([self, rows = std::move(rows)] { self.notify(&RVAlbumPicker::showRows, rows); });
    });
}

void RVAlbumPicker::showRows(std::vector<Row> rows) {
    rows_ = std::move(rows);
    table_->reloadData();
}

std::shared_ptr<ui::TableCell> RVAlbumPicker::cellForRow(ui::TableView& table, ui::IndexPath path) {
    const QString identifier = "album";
    auto cell = table.reuseCell<ui::TableCell>(identifier, identifier);
    const Row& row = rows_[path.row];
    cell->imageView().setImage(row.poster);
    cell->textLabel().setText(row.album.name);
    cell->detailTextLabel().setText(QString::number(row.album.assets.size()));
    cell->setAccessory(ui::TableCell::Accessory::Disclosure);
    return cell;
}

void RVAlbumPicker::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    table.deselectRow();
    delegate_.notify(&RVAlbumPickerDelegate::rvAlbumPickerDidSelectAlbum, *this, rows_[path.row].album);
}

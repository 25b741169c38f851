#include "platform/ui/TableView.h"

#include "platform/base/Localization.h"
#include "platform/image/Palette.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Glyph.h"

#include <QPainter>

namespace ui {
namespace {

constexpr double kTitleHeight = 24;
constexpr double kGroupedTitleHeight = 40;
constexpr double kGroupGap = 10;
constexpr double kEditingControlWidth = 40;
constexpr double kIndexWidth = 26;
constexpr double kIndexPitch = 20;
constexpr size_t kMostSpareCells = 32;

std::shared_ptr<View> makeTitleView(const QString& title, bool grouped, double margin) {
    auto view = std::make_shared<View>(QRectF(0, 0, 320, kTitleHeight));
    view->setBackgroundColor(grouped ? QColor(Qt::transparent) : palette::kRaised);
    const auto label = view->add<Label>(view->bounds().adjusted(margin + 12, 0, 0, 0), title);
    label->setAutoresizing(kFlexibleWidth | kFlexibleTopMargin);
    label->setFont(boldFont(13));
    label->setTextColor(palette::kMuted);
    return view;
}

}  // namespace

double TableSource::heightForRow(TableView& table, IndexPath) {
    return table.rowHeight();
}

/// Drags its cell up and down.
class TableView::Grip final : public Control {
public:
    Grip(TableView& table, TableCell& cell)
        : Control({0, 0, kEditingControlWidth, kEditingControlWidth}), table_(&table), cell_(&cell) {
        setContents(glyphImage(Glyph::Grip));
        setContentMode(ContentMode::Center);
        on(kTouchEnd, &table, [&table] { table.dropCell(); });
    }

    bool allowsGesture(const GestureRecognizer&) const override { return false; }

private:
    void continueTracking(const Touch& touch) override {
        if (table_ && cell_)
            table_->dragCell(*cell_.get(), touch.location(table_.get()).y());
    }

    Weak<TableView> table_;
    Weak<TableCell> cell_;
};

class TableView::IndexStrip final : public Control {
public:
    IndexStrip(TableView& table, QStringList titles) : table_(&table), titles_(std::move(titles)) {}

    bool allowsGesture(const GestureRecognizer&) const override { return false; }

private:
    double pitch() const { return std::min(kIndexPitch, height() / double(titles_.size())); }
    double top() const { return (height() - pitch() * double(titles_.size())) / 2; }

    void draw(QPainter& painter, const QRectF&) override {
        painter.setFont(boldFont(11));
        painter.setPen(palette::kAccent);
        for (int i = 0; i < titles_.size(); ++i)
            painter.drawText(QRectF(0, top() + i * pitch(), width(), pitch()), Qt::AlignCenter, titles_[i]);
    }

    void beginTracking(const Touch& touch) override { continueTracking(touch); }

    void continueTracking(const Touch& touch) override {
        const double place = (touch.location(this).y() - top()) / std::max(1.0, pitch());
        table_.notify(&TableView::jumpToIndex, static_cast<int>(std::clamp(place, 0.0, double(titles_.size() - 1))));
    }

    Weak<TableView> table_;
    QStringList titles_;
};

TableView::TableView(const QRectF& frame, Style style) : ScrollView(frame), style_(style), separator_(palette::kLine) {
    setAlwaysBounces(Qt::Vertical);
}

void TableView::setSource(Weak<TableSource> source) {
    setDelegate(source.get());
    source_ = std::move(source);
    forgetRows();
    // A source often sets itself in its own constructor, so one that is not on show is asked later.
    if (window())
        measure();
}

void TableView::reloadData() {
    forgetRows();
    if (!tiling_)
        measure();
}

void TableView::forgetRows() {
    stale_ = true;
    selected_.reset();
    drag_.reset();
    asking_ = false;
    measured_ = false;
    setNeedsLayout();
}

void TableView::reloadAnimated() {
    // The source has changed already, so the picture of the old rows must not ask it.
    const bool wasTiling = std::exchange(tiling_, true);
    transition({.kind = Transition::Kind::Fade, .duration = 0.2}, {});
    tiling_ = wasTiling;
    reloadData();
}

void TableView::updateHeights() {
    measured_ = false;
    setNeedsLayout();
    // The content size is true at once for whoever scrolls the table next, on show or not.
    if (!tiling_)
        measure();
}

void TableView::setRowHeight(double height) {
    rowHeight_ = height;
    updateHeights();
}

void TableView::setSeparatorColor(const QColor& color) {
    separator_ = color;
    setNeedsLayout();
}

void TableView::setHeaderView(std::shared_ptr<View> view) {
    if (const auto old = std::exchange(headerView_, view); old && old != view)
        old->removeFromSuperview();
    addSubview(std::move(view));
    updateHeights();
}

void TableView::setFooterView(std::shared_ptr<View> view) {
    if (const auto old = std::exchange(footerView_, view); old && old != view)
        old->removeFromSuperview();
    addSubview(std::move(view));
    updateHeights();
}

double TableView::margin() const {
    if (style_ == Style::Plain)
        return 0;
    return width() < 400 ? 10 : std::clamp(std::round(width() * 0.06), 31.0, 45.0);
}

void TableView::measure() {
    if (std::exchange(measured_, true))
        return;
    for (const Section& section : std::exchange(sections_, {})) {
        for (const auto& view : {section.header, section.footer}) {
            if (view && view->superview() == this)
                view->removeFromSuperview();
        }
    }
    const auto source = source_.lock();
    const bool grouped = style_ == Style::Grouped;
    const double gap = grouped ? kGroupGap : 0;
    std::vector<Section> sections(source ? std::max(0, source->numberOfSections(*this)) : 0);
    double y = headerView_ ? headerView_->height() : 0;
    for (int index = 0; index < std::ssize(sections); ++index) {
        Section& section = sections[index];
        section.top = y;
        const bool titled = !source->titleForHeader(*this, index).isEmpty();
        y += source->heightForHeader(*this, index)
                 .value_or(!titled   ? gap
                           : grouped ? kGroupedTitleHeight
                                     : kTitleHeight);
        section.edges.push_back(y);
        for (int row = 0, rows = source->numberOfRows(*this, index); row < rows; ++row)
            section.edges.push_back(y += source->heightForRow(*this, {index, row}));
        section.bottom = y += source->heightForFooter(*this, index).value_or(gap);
    }
    sections_ = std::move(sections);

    if (const auto old = std::exchange(indexStrip_, nullptr))
        old->removeFromSuperview();
    if (QStringList titles = source ? source->sectionIndexTitles(*this) : QStringList(); !titles.isEmpty())
        indexStrip_ = add<IndexStrip>(*this, std::move(titles));
    setContentSize({0, y + (footerView_ ? footerView_->height() : 0)});
}

int TableView::sectionCount() {
    measure();
    return static_cast<int>(sections_.size());
}

int TableView::rowCount(int section) {
    return section >= 0 && section < sectionCount() ? sections_[section].rows() : 0;
}

QRectF TableView::rectForRow(IndexPath path) {
    if (path.row < 0 || path.row >= rowCount(path.section))
        return {};
    const auto& edges = sections_[path.section].edges;
    return {0, edges[path.row], width(), edges[path.row + 1] - edges[path.row]};
}

std::optional<IndexPath> TableView::rowAt(QPointF point) {
    for (int index = 0; index < sectionCount(); ++index) {
        const auto& edges = sections_[index].edges;
        if (point.y() >= edges.front() && point.y() < edges.back())
            return IndexPath{index, static_cast<int>(std::ranges::upper_bound(edges, point.y()) - edges.begin()) - 1};
    }
    return std::nullopt;
}

const std::map<IndexPath, std::shared_ptr<TableCell>>& TableView::visibleCells() {
    tile();
    return cells_;
}

TableCell* TableView::cellAt(IndexPath path) {
    const auto found = visibleCells().find(path);
    return found == cells_.end() ? nullptr : found->second.get();
}

std::optional<IndexPath> TableView::pathOf(const TableCell& cell) const {
    for (const auto& [path, shown] : cells_) {
        if (shown.get() == &cell)
            return path;
    }
    return std::nullopt;
}

void TableView::scrollToRow(IndexPath path, ScrollPosition position, bool animated) {
    const QRectF row = rectForRow(path);
    if (row.isNull())
        return;
    const Section& section = sections_[path.section];
    const double pinned = style_ == Style::Plain ? section.edges.front() - section.top : 0;
    double y = 0;
    switch (position) {
    case ScrollPosition::Nearest: return scrollRectToVisible(row.adjusted(0, -pinned, 0, 0), animated);
    case ScrollPosition::Top: y = row.top() - pinned - contentInsets().top(); break;
    case ScrollPosition::Middle: y = row.center().y() - height() / 2; break;
    case ScrollPosition::Bottom: y = row.bottom() - height() + contentInsets().bottom(); break;
    }
    setContentOffset(clampedOffset({0, y}), animated);
}

void TableView::jumpToIndex(int index) {
    const int section = source_ ? source_->sectionForIndexTitle(*this, index) : 0;
    if (section >= 0 && section < sectionCount())
        setContentOffset(clampedOffset({0, sections_[section].top - contentInsets().top()}));
}

std::shared_ptr<TableCell> TableView::dequeueReusableCell(const QString& identifier) {
    const auto found = std::ranges::find(spare_, identifier, &TableCell::reuseIdentifier);
    if (found == spare_.end())
        return nullptr;
    auto cell = *found;
    spare_.erase(found);
    cell->prepareForReuse();
    return cell;
}

void TableView::recycle(const std::shared_ptr<TableCell>& cell) {
    cell->setHighlighted(false);
    if (!cell->reuseIdentifier().isEmpty() && spare_.size() < kMostSpareCells)
        spare_.push_back(cell);
}

void TableView::layoutSubviews() {
    tile();
}

void TableView::tile() {
    if (std::exchange(tiling_, true))
        return;
    measure();
    const auto source = source_.lock();
    std::vector<IndexPath> wanted;
    for (int index = 0; source && index < std::ssize(sections_); ++index) {
        const auto& edges = sections_[index].edges;
        const auto first = std::max<ptrdiff_t>(0, std::ranges::upper_bound(edges, bounds().top()) - edges.begin() - 1);
        for (auto row = static_cast<int>(first); row < sections_[index].rows() && edges[row] < bounds().bottom(); ++row)
            wanted.push_back({index, row});
    }

    // Cells leave the tree only at the end, so that one which comes straight back keeps the keyboard.
    std::vector<std::shared_ptr<TableCell>> leaving;
    const bool reloads = std::exchange(stale_, false);
    std::erase_if(cells_, [&](const auto& entry) {
        const bool held = (drag_ && drag_->from == entry.first) || std::ranges::binary_search(wanted, entry.first);
        if (held && !reloads)
            return false;
        recycle(leaving.emplace_back(entry.second));
        return true;
    });
    for (const IndexPath path : wanted) {
        if (cells_.contains(path) || stale_)
            continue;
        if (const auto cell = source->cellForRow(*this, path)) {
            std::erase(spare_, cell);
            std::erase(leaving, cell);
            cells_[path] = cell;
            showEditingControls(*cell, path);
            cell->setSelected(selected_ == path);
            placeCell(*cell, path);
            insertSubview(cell, 0);
        }
    }
    for (const auto& cell : leaving) {
        if (cell->superview() == this)
            cell->removeFromSuperview();
    }

    for (const auto& [path, cell] : cells_)
        placeCell(*cell, path);
    for (int index = 0; source && index < std::ssize(sections_); ++index)
        placeSectionViews(sections_[index], index);
    if (headerView_)
        headerView_->setFrame({0, 0, width(), headerView_->height()});
    if (footerView_)
        footerView_->setFrame({0, contentSize().height() - footerView_->height(), width(), footerView_->height()});
    if (indexStrip_) {
        const QRectF seen = bounds().marginsRemoved(contentInsets());
        indexStrip_->setFrame(seen.adjusted(seen.width() - kIndexWidth, 0, 0, 0));
        bringSubviewToFront(*indexStrip_);
    }
    tiling_ = false;
    // The source may have reloaded the table while it was being asked.
    if (stale_ || !measured_)
        base::performAfter(this, 0, [this] { setNeedsLayout(); });
}

void TableView::placeCell(TableCell& cell, IndexPath path) {
    QRectF frame = rectForRow(path);
    // While a row is dragged, the others make room for it, and each is drawn for the place where it stands.
    int place = path.row;
    if (drag_ && drag_->from == path) {
        frame.moveCenter({width() / 2, drag_->y});
        place = drag_->toRow;
    } else if (drag_ && drag_->from.section == path.section) {
        const int shift = (path.row >= drag_->toRow && path.row < drag_->from.row) -
                          (path.row <= drag_->toRow && path.row > drag_->from.row);
        frame.translate(0, shift * rectForRow(drag_->from).height());
        place += shift;
    }
    cell.setFrame(frame);
    cell.place({.margin = margin(),
                .grouped = style_ == Style::Grouped,
                .first = place == 0,
                .last = place == rowCount(path.section) - 1,
                .indexWidth = indexStrip_ ? kIndexWidth : 0,
                .separator = separator_});
}

void TableView::placeSectionViews(Section& section, int index) {
    const double headerHeight = section.edges.front() - section.top;
    const bool inSight = section.bottom >= bounds().top() && section.top <= bounds().bottom();
    if (inSight && !std::exchange(section.decorated, true)) {
        section.header = headerHeight > 0 ? source_->viewForHeader(*this, index) : nullptr;
        if (const QString title = source_->titleForHeader(*this, index); !section.header && !title.isEmpty())
            section.header = makeTitleView(title, style_ == Style::Grouped, margin());
        section.footer = section.bottom > section.edges.back() ? source_->viewForFooter(*this, index) : nullptr;
        addSubview(section.header);
        addSubview(section.footer);
    }
    if (section.header) {
        const double pinned = std::min(bounds().top() + contentInsets().top(), section.edges.back() - headerHeight);
        section.header->setFrame(
            {0, style_ == Style::Plain ? std::max(section.top, pinned) : section.top, width(), headerHeight});
    }
    if (section.footer)
        section.footer->setFrame({0, section.edges.back(), width(), section.bottom - section.edges.back()});
}

void TableView::selectRow(std::optional<IndexPath> path) {
    selected_ = path;
    for (const auto& [shown, cell] : std::map(cells_))
        cell->setSelected(shown == path);
}

void TableView::unhighlight() {
    if (const auto path = std::exchange(pressed_, std::nullopt); path && cells_.contains(*path))
        cells_[*path]->setHighlighted(false);
}

void TableView::touchesBegan(const Touches& touches) {
    const bool catches = isDecelerating();
    ScrollView::touchesBegan(touches);
    // A touch beside the delete button takes the question back, and selects nothing.
    if (asking_) {
        setEditing(editing_);
        return;
    }
    if (catches || !(editing_ ? allowsSelectionDuringEditing_ : allowsSelection_))
        return;
    const auto path = rowAt(touches.front()->location(this));
    const auto touched = touches.front()->view.lock();
    if (TableCell* cell = path ? cellAt(*path) : nullptr; cell && touched && touched->isDescendantOf(*cell)) {
        pressed_ = path;
        cell->setHighlighted(true);
    }
}

void TableView::touchesEnded(const Touches& touches) {
    ScrollView::touchesEnded(touches);
    const auto pressed = pressed_;
    unhighlight();
    const auto source = source_.lock();
    if (!source || !pressed || rowAt(touches.front()->location(this)) != pressed)
        return;
    if (const auto path = source->willSelectRow(*this, *pressed)) {
        selectRow(path);
        source->didSelectRow(*this, *path);
    }
}

void TableView::touchesCancelled(const Touches&) {
    unhighlight();
}

void TableView::setEditing(bool editing) {
    editing_ = editing;
    asking_ = false;
    drag_.reset();
    for (const auto& [path, cell] : std::map(visibleCells()))
        showEditingControls(*cell, path);
}

void TableView::showEditingControls(TableCell& cell, IndexPath path) {
    const auto source = editing_ ? source_.lock() : nullptr;
    std::shared_ptr<Button> remove;
    if (source && source->canDeleteRow(*this, path)) {
        remove = std::make_shared<Button>(QRectF(0, 0, kEditingControlWidth, kEditingControlWidth));
        remove->setImage(glyphImage(Glyph::Remove));
        remove->setContentAlignment(Qt::AlignRight);
        remove->onTap(this, [this, &cell] { askToDelete(cell); });
    }
    cell.setEditingControls(remove,
                            source && source->canMoveRow(*this, path) ? std::make_shared<Grip>(*this, cell) : nullptr);
}

void TableView::askToDelete(TableCell& cell) {
    const bool wasAsking = dynamic_cast<Button*>(cell.trailingControl_.get());
    setEditing(editing_);
    if (wasAsking)
        return;
    const auto confirm = makeBarButton(localized("Delete"), this, [this, &cell] {
        if (const auto path = pathOf(cell)) {
            source_.notify(&TableSource::deleteRow, *this, *path);
            reloadAnimated();
        }
    });
    confirm->setBackgroundColor(palette::kDanger);
    cell.setEditingControls(cell.leadingControl_, confirm);
    asking_ = true;
}

void TableView::dragCell(TableCell& cell, double y) {
    const auto from = pathOf(cell);
    if (!from || stale_)
        return;
    // The row stays inside its section, so the table never scrolls past its ends to follow it.
    const auto& edges = sections_[from->section].edges;
    const double half = cell.height() / 2;
    y = std::clamp(y, edges.front() + half, std::max(edges.front() + half, edges.back() - half));
    drag_ = {*from, rowAt({0, y}).value_or(*from).row, y};
    bringSubviewToFront(cell);
    cell.setHighlighted(true);
    scrollRectToVisible({0, y - half, 0, cell.height()});
    placeCell(cell, *from);
    animate(0.15, [this] {
        for (const auto& [path, other] : cells_)
            placeCell(*other, path);
    });
}

void TableView::dropCell() {
    if (const auto drag = std::exchange(drag_, std::nullopt)) {
        if (drag->toRow != drag->from.row)
            source_.notify(&TableSource::moveRow, *this, drag->from, IndexPath{drag->from.section, drag->toRow});
        reloadData();
    }
}

}  // namespace ui

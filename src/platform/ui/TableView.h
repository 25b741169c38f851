#pragma once

#include "platform/ui/ScrollView.h"
#include "platform/ui/TableCell.h"

#include <QStringList>

#include <map>

namespace ui {

class TableView;

struct IndexPath {
    int section = 0;
    int row = 0;
    auto operator<=>(const IndexPath&) const = default;  // NOLINT(modernize-use-nullptr): its zero is no pointer
};

/// A table's data source and delegate in one.
class TableSource : public ScrollViewDelegate {
public:
    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRows(TableView&, int section) = 0;
    virtual std::shared_ptr<TableCell> cellForRow(TableView&, IndexPath) = 0;
    /// By default the table's row height.
    virtual double heightForRow(TableView& table, IndexPath);

    /// A section has a view or a title above it, and may have a view below it. Without a height of its own a title
    /// gets the usual one, and the sections of a grouped table stand apart.
    virtual std::shared_ptr<View> viewForHeader(TableView&, int /*section*/) { return nullptr; }
    virtual QString titleForHeader(TableView&, int /*section*/) { return {}; }
    virtual std::optional<double> heightForHeader(TableView&, int /*section*/) { return {}; }
    virtual std::shared_ptr<View> viewForFooter(TableView&, int /*section*/) { return nullptr; }
    virtual std::optional<double> heightForFooter(TableView&, int /*section*/) { return {}; }

    /// A strip at the right edge for jumping to a section.
    virtual QStringList sectionIndexTitles(TableView&) { return {}; }
    virtual int sectionForIndexTitle(TableView&, int index) { return index; }

    /// The row that a tap selects, if any.
    virtual std::optional<IndexPath> willSelectRow(TableView&, IndexPath path) { return path; }
    virtual void didSelectRow(TableView&, IndexPath) {}

    /// For editing. The source changes its data, and the table then reloads.
    virtual bool canDeleteRow(TableView&, IndexPath) { return false; }
    virtual void deleteRow(TableView&, IndexPath) {}
    /// Rows move within their section.
    virtual bool canMoveRow(TableView&, IndexPath) { return false; }
    virtual void moveRow(TableView&, IndexPath /*from*/, IndexPath /*to*/) {}
};

/// A column of rows in sections, of which only the visible ones have cells. The headers of a plain table stay at the
/// top while their section passes. It asks its source when it is laid out, or when it is asked itself.
class TableView : public ScrollView {
public:
    enum class Style { Plain, Grouped };
    enum class ScrollPosition { Nearest, Top, Middle, Bottom };

    explicit TableView(const QRectF& frame = {}, Style style = Style::Plain);

    /// It also becomes the scroll view's delegate. A table that is not on show asks it first when it is laid out or
    /// asked itself.
    void setSource(Weak<TableSource> source);
    /// Asks the source for its sections and heights at once, and for the cells when the table is laid out.
    void reloadData();
    /// Fades from the old rows to the new, for insertions and removals.
    void reloadAnimated();
    /// Asks for the heights again, and keeps the cells.
    void updateHeights();

    /// A cell that has scrolled out of sight, or a new one.
    template <typename T, typename... Arguments>
    std::shared_ptr<T> reuseCell(const QString& identifier, Arguments&&... arguments) {
        if (auto cell = std::dynamic_pointer_cast<T>(dequeueReusableCell(identifier)))
            return cell;
        return std::make_shared<T>(std::forward<Arguments>(arguments)...);
    }
    std::shared_ptr<TableCell> dequeueReusableCell(const QString& identifier);

    /// Between a grouped table's sides and the content of its rows.
    double margin() const;
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    /// Transparent for none.
    void setSeparatorColor(const QColor& color);
    /// These keep their heights and scroll with the rows.
    void setHeaderView(std::shared_ptr<View> view);
    void setFooterView(std::shared_ptr<View> view);

    int sectionCount();
    int rowCount(int section);
    /// Null for a row that does not exist.
    QRectF rectForRow(IndexPath path);
    std::optional<IndexPath> rowAt(QPointF point);
    /// Null for a row that is out of sight.
    TableCell* cellAt(IndexPath path);
    std::optional<IndexPath> pathOf(const TableCell& cell) const;
    const std::map<IndexPath, std::shared_ptr<TableCell>>& visibleCells();
    void scrollToRow(IndexPath path, ScrollPosition position = ScrollPosition::Nearest, bool animated = false);

    std::optional<IndexPath> selectedRow() const { return selected_; }
    /// The source is not told.
    void selectRow(std::optional<IndexPath> path);
    void deselectRow() { selectRow({}); }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    void setAllowsSelectionDuringEditing(bool allows) { allowsSelectionDuringEditing_ = allows; }

    /// While editing, rows show their delete buttons and their grips.
    bool isEditing() const { return editing_; }
    void setEditing(bool editing);

    void touchesBegan(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

protected:
    void layoutSubviews() override;

private:
    class Grip;
    class IndexStrip;

    struct Section {
        double top = 0;
        /// The top of each row, and the bottom of the last.
        std::vector<double> edges;
        double bottom = 0;
        std::shared_ptr<View> header;
        std::shared_ptr<View> footer;
        bool decorated = false;

        int rows() const { return static_cast<int>(edges.size()) - 1; }
    };

    /// Until the source is asked again.
    void forgetRows();
    void measure();
    void tile();
    void placeCell(TableCell& cell, IndexPath path);
    void recycle(const std::shared_ptr<TableCell>& cell);
    void placeSectionViews(Section& section, int index);
    void showEditingControls(TableCell& cell, IndexPath path);
    void askToDelete(TableCell& cell);
    void dragCell(TableCell& cell, double y);
    void dropCell();
    void jumpToIndex(int index);
    void unhighlight();

    Style style_;
    Weak<TableSource> source_;
    double rowHeight_ = 44;
    QColor separator_;
    std::shared_ptr<View> headerView_;
    std::shared_ptr<View> footerView_;
    std::shared_ptr<IndexStrip> indexStrip_;

    bool measured_ = false;
    bool stale_ = false;
    bool tiling_ = false;
    std::vector<Section> sections_;
    std::map<IndexPath, std::shared_ptr<TableCell>> cells_;
    std::vector<std::shared_ptr<TableCell>> spare_;

    std::optional<IndexPath> selected_;
    std::optional<IndexPath> pressed_;
    bool allowsSelection_ = true;
    bool allowsSelectionDuringEditing_ = false;
    bool editing_ = false;
    /// A row shows its delete button.
    bool asking_ = false;

    struct Drag {
        IndexPath from;
        int toRow;
        double y;
    };
    std::optional<Drag> drag_;
};

}  // namespace ui

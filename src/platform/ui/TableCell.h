#pragma once

#include "platform/ui/Button.h"

namespace ui {

/// One row of a table, as wide as the table. A screen's own views go into contentView(), which leaves room for the
/// margins of a grouped table, the table's index, the accessory and the editing controls.
class TableCell : public View {
public:
    enum class Accessory { None, Disclosure, Checkmark };

    explicit TableCell(QString reuseIdentifier = {});

    const QString& reuseIdentifier() const { return reuseIdentifier_; }
    View& contentView() const { return *contentView_; }

    /// The usual parts, made when first asked for: a picture, a text, and a dimmer text at the right.
    ImageView& imageView();
    Label& textLabel();
    Label& detailTextLabel();

    void setAccessory(Accessory accessory);
    /// Stands at the right, at its own size.
    const std::shared_ptr<View>& accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<View> view);
    /// Lies behind the content, in place of a grouped table's panel.
    void setBackgroundView(std::shared_ptr<View> view);

    /// Whether it changes colour under a finger and when selected.
    void setShowsSelection(bool shows) { showsSelection_ = shows; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    virtual void setHighlighted(bool highlighted);

    /// Before the table hands it out again.
    virtual void prepareForReuse() {}

protected:
    void layoutSubviews() override;
    void draw(QPainter& painter, const QRectF& bounds) override;

private:
    friend class TableView;

    /// What the table decides about a cell.
    struct Placement {
        double margin = 0;
        bool grouped = false;
        bool first = false;
        bool last = false;
        /// Taken by the table's index at the right.
        double indexWidth = 0;
        QColor separator = Qt::transparent;
        bool operator==(const Placement&) const = default;
    };

    void place(const Placement& placement);
    /// Null takes a control away.
    void setEditingControls(std::shared_ptr<View> leading, std::shared_ptr<View> trailing);
    void replace(std::shared_ptr<View>& slot, std::shared_ptr<View> view, int index = kNotFound);
    void layOutFrame();
    void layOutUsualParts();

    QString reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> detailTextLabel_;
    std::shared_ptr<View> accessoryView_;
    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<View> leadingControl_;
    std::shared_ptr<View> trailingControl_;
    Placement placement_;
    bool showsSelection_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace ui

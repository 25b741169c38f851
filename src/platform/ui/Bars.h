#pragma once

#include "platform/ui/Button.h"

namespace ui {

inline constexpr double kBarHeight = 44;

/// What a bar holds: any view, at its own size. A null one is a flexible space.
using BarItems = std::vector<std::shared_ptr<View>>;

inline constexpr std::nullptr_t kFlexibleSpace = nullptr;
std::shared_ptr<View> fixedSpace(double width);

/// The usual buttons of a bar.
std::shared_ptr<Button> makeBarButton(const QString& title, base::Owner owner, std::function<void()> action);
std::shared_ptr<Button> makeBarButton(const image::Image& icon, base::Owner owner, std::function<void()> action);

/// What a screen shows in the navigation bar.
class NavigationItem {
public:
    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    /// Takes the place of the title.
    const std::shared_ptr<View>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<View> view);

    /// Each list starts at its own edge of the bar. Left items take the place of the back button.
    const BarItems& leftItems() const { return leftItems_; }
    void setLeftItems(BarItems items);
    const BarItems& rightItems() const { return rightItems_; }
    void setRightItems(BarItems items);
    /// Null for none.
    void setLeftItem(std::shared_ptr<View> item) { setLeftItems({std::move(item)}); }
    void setRightItem(std::shared_ptr<View> item) { setRightItems({std::move(item)}); }

    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides);

    /// For the navigation controller's toolbar.
    const BarItems& toolbarItems() const { return toolbarItems_; }
    void setToolbarItems(BarItems items);

    base::Signal<> changed;

private:
    QString title_;
    std::shared_ptr<View> titleView_;
    BarItems leftItems_;
    BarItems rightItems_;
    BarItems toolbarItems_;
    bool hidesBackButton_ = false;
};

/// A strip in the panel colour, or with a background picture. Touches on it go no further.
class Bar : public View {
public:
    explicit Bar(const QRectF& frame = {});

    void setBackgroundImage(const image::Image& image);
    /// A screen reaches under a translucent bar.
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);

    void touchesBegan(const Touches&) override {}
    void touchesMoved(const Touches&) override {}
    void touchesEnded(const Touches&) override {}
    void touchesCancelled(const Touches&) override {}

protected:
    /// Takes away the views of the last call that are not among these.
    void showItems(BarItems items);

private:
    bool translucent_ = false;
    BarItems shown_;
};

/// Lays its items out from left to right.
class Toolbar : public Bar {
public:
    using Bar::Bar;

    const BarItems& items() const { return items_; }
    void setItems(BarItems items);

protected:
    void layoutSubviews() override;

private:
    BarItems items_;
};

class NavigationBar : public Bar {
public:
    explicit NavigationBar(const QRectF& frame = {});

    /// Shows the item as it is now; `back` stands at the left unless the item has something of its own.
    void show(const NavigationItem& item, std::shared_ptr<View> back = nullptr);
    Label& titleLabel() const { return *titleLabel_; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<View> titleView_;
    BarItems left_;
    BarItems right_;
};

}  // namespace ui

#pragma once

#include "platform/ui/Bars.h"
#include "platform/ui/ViewController.h"

namespace ui {

/// A stack of screens, its children, of which the last is on show under a navigation bar and over an optional toolbar.
class NavigationController : public ViewController {
public:
    explicit NavigationController(std::shared_ptr<ViewController> root = nullptr);

    ViewController* topViewController() const;
    ViewController& activeController() const override;

    void push(std::shared_ptr<ViewController> controller, bool animated = true);
    /// The root stays.
    void pop(bool animated = true);
    void popTo(const ViewController& controller, bool animated = true);
    void popToRoot(bool animated = true);

    NavigationBar& navigationBar() const { return *navigationBar_; }
    Toolbar& toolbar() const { return *toolbar_; }
    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    /// Hidden at first.
    bool isToolbarHidden() const { return toolbarHidden_; }
    void setToolbarHidden(bool hidden, bool animated = false);

    unsigned supportedOrientations() const override;

    /// Before a screen comes on show by a push or a pop.
    base::Signal<ViewController&> willShow;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override { placeViews(); }

private:
    /// Whether the screen on top is new here, or one that was shown before and so has its place already.
    enum class Top { New, ComesBack };
    void changeStack(Edge from, bool animated, const std::function<void()>& change, Top shown = Top::New);
    void showTop(Top shown = Top::New);
    void showBars();
    void placeViews();
    QRectF contentFrame();

    std::shared_ptr<NavigationBar> navigationBar_;
    std::shared_ptr<Toolbar> toolbar_;
    std::shared_ptr<Button> backButton_;
    std::shared_ptr<ViewController> shown_;
    QRectF shownFrame_;
    bool navigationBarHidden_ = false;
    bool toolbarHidden_ = true;
};

}  // namespace ui

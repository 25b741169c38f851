#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Window.h"

namespace ui {

class NavigationController;
class NavigationItem;

/// A set of interface orientations has bit n for orientation n.
constexpr unsigned orientationMask(Orientation orientation) {
    return 1u << static_cast<int>(orientation);
}
inline constexpr unsigned kPortraitOnly = orientationMask(Orientation::Portrait);
inline constexpr unsigned kAllOrientations = 30;

/// Owns one screen's view, which it makes when it is first asked for. It hears of the view entering and leaving the
/// window however that comes about, so a container need only add and remove views. Made by std::make_shared.
class ViewController : public Responder {
public:
    enum class ModalStyle { FullScreen, FormSheet };

    ViewController();
    ~ViewController() override;

    const std::shared_ptr<View>& view();
    bool isViewLoaded() const { return view_ != nullptr; }
    Responder* nextResponder() const override;

    /// Shown in the navigation bar.
    QString title() const;
    void setTitle(const QString& title);
    NavigationItem& navigationItem() const { return *navigationItem_; }
    /// The nearest one around it, or null.
    NavigationController* navigationController() const;

    ViewController* parent() const { return parent_.get(); }
    const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
    /// These leave the views alone.
    void addChild(std::shared_ptr<ViewController> child);
    void removeFromParent();
    /// The one inside a container that the user is working with; otherwise itself.
    virtual ViewController& activeController() const;

    ModalStyle modalStyle() const { return modalStyle_; }
    void setModalStyle(ModalStyle style) { modalStyle_ = style; }
    /// Shows another over the whole interface, and over any that is presented already. It never blocks.
    void present(std::shared_ptr<ViewController> controller, bool animated = true, Completion completion = {});
    /// Takes away what this one presented or, if there is nothing, this one itself with its container.
    virtual void dismiss(bool animated = true, Completion completion = {});
    ViewController* presentedController() const;
    ViewController* presentingController() const;

    /// For a popover, and for a form sheet that wants another size than the usual.
    QSizeF preferredSize() const { return preferredSize_; }
    void setPreferredSize(QSizeF size) { preferredSize_ = size; }

    /// Window::updateOrientation() asks again. While the screen is on show the device is turned to suit it.
    virtual unsigned supportedOrientations() const { return kAllOrientations; }
    /// A screen that keeps one interface orientation and turns its controls itself leaves the device free to turn.
    virtual bool turnsItsOwnContent() const { return false; }
    Orientation interfaceOrientation() const;

protected:
    /// Must call setView(). By default it makes a plain view of the screen's size, in the ground colour.
    virtual void loadView();
    void setView(std::shared_ptr<View> view);
    virtual void viewDidLoad() {}

    /// The view has its size by now.
    virtual void viewWillAppear(bool /*animated*/) {}
    /// After the transition, and at the earliest on the next turn of the loop.
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}

    /// For a turn while the view is on show: before it, once the view has its new size, and after it.
    virtual void willRotate(Orientation /*to*/) {}
    virtual void willAnimateRotation(Orientation /*to*/) {}
    virtual void didRotate(Orientation /*from*/) {}

private:
    friend class View;
    friend class Window;

    static std::vector<std::shared_ptr<ViewController>> controllersIn(const View& view);
    ViewController& outermost() const;
    Window* hostWindow() const;
    void viewWillMoveToWindow(Window* window);
    void viewDidMoveToWindow(Window* window);
    /// Fills the stage, and adds the form sheets presented over it.
    void showOn(View& stage);
    void showAsFormSheet(View& stage, bool animated, Completion completion);
    void hideFormSheet(bool animated, Completion completion);

    std::shared_ptr<View> view_;
    std::unique_ptr<NavigationItem> navigationItem_;
    Weak<ViewController> parent_;
    std::vector<std::shared_ptr<ViewController>> children_;
    Weak<Window> rootOf_;
    Weak<ViewController> presenting_;
    std::shared_ptr<ViewController> presented_;
    /// Dims what lies under a form sheet, and holds the sheet.
    std::shared_ptr<View> backdrop_;
    ModalStyle modalStyle_ = ModalStyle::FullScreen;
    QSizeF preferredSize_;
    bool animatesAppearance_ = false;
    base::Timer didAppear_{this};
};

}  // namespace ui

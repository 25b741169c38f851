#include "platform/ui/NavigationController.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Localization.h"

namespace ui {
namespace {

constexpr double kBarDuration = 0.2;

}  // namespace

NavigationController::NavigationController(std::shared_ptr<ViewController> root)
    : navigationBar_(std::make_shared<NavigationBar>()), toolbar_(std::make_shared<Toolbar>()),
      backButton_(makeBarButton(localized("Back"), this, [this] { pop(); })) {
    if (root)
        addChild(std::move(root));
}

ViewController* NavigationController::topViewController() const {
    return children().empty() ? nullptr : children().back().get();
}

ViewController& NavigationController::activeController() const {
    return children().empty() ? ViewController::activeController() : children().back()->activeController();
}

unsigned NavigationController::supportedOrientations() const {
    return children().empty() ? kAllOrientations : children().back()->supportedOrientations();
}

void NavigationController::push(std::shared_ptr<ViewController> controller, bool animated) {
    if (controller->parent() != this)
        changeStack(Edge::Right, animated, [&] { addChild(std::move(controller)); });
}

void NavigationController::pop(bool animated) {
    if (children().size() > 1)
        popTo(*children()[children().size() - 2], animated);
}

void NavigationController::popToRoot(bool animated) {
    if (!children().empty())
        popTo(*children().front(), animated);
}

void NavigationController::popTo(const ViewController& controller, bool animated) {
    if (controller.parent() != this || &controller == topViewController())
        return;
    // The one that asks is usually among those that go.
    base::post([leaving = children()] {});
    changeStack(
        Edge::Left, animated,
        [&] {
            // It still has its navigation controller while it hears that it disappears.
            if (shown_)
                shown_->view()->removeFromSuperview();
            while (children().size() > 1 && topViewController() != &controller)
                topViewController()->removeFromParent();
        },
        Top::ComesBack);
}

void NavigationController::changeStack(Edge from, bool animated, const std::function<void()>& change, Top shown) {
    if (!isViewLoaded() || !view()->window()) {
        change();
        return;
    }
    const auto self = retained(this);
    const auto changeAndShow = [&] {
        change();
        showTop(shown);
    };
    if (animated) {
        view()->transition({Transition::Kind::Push, from}, changeAndShow);
        // The second half of a double click is not meant for the screen that slides in.
        view()->setUserInteractionEnabled(false);
        base::performAfter(this, kMultiTapInterval, [this] { view()->setUserInteractionEnabled(true); });
    } else {
        withoutAnimation(changeAndShow);
    }
    if (Window* window = view()->window())
        window->updateOrientation();
}

void NavigationController::loadView() {
    ViewController::loadView();
    view()->setClipsToBounds(true);
    view()->addSubview(navigationBar_);
    view()->addSubview(toolbar_);
}

void NavigationController::viewWillAppear(bool) {
    withoutAnimation([this] { showTop(); });
}

void NavigationController::showTop(Top shown) {
    const auto top = retained(topViewController());
    if (const auto old = std::exchange(shown_, nullptr); old && old != top) {
        old->navigationItem().changed.disconnect(this);
        old->view()->removeFromSuperview();
    }
    if (!top)
        return;
    const auto content = top->view();
    shown_ = top;
    top->navigationItem().changed.disconnect(this);
    top->navigationItem().changed.connect(this, [this] { showBars(); });
    willShow(*top);
    showBars();
    shownFrame_ = {};
    // A screen that comes back keeps the room it had until it has said, as it appears, which bars it wants: the room
    // that the one leaving had would resize it twice, and a list in it would lose its place.
    if (shown == Top::New)
        placeViews();
    view()->insertSubview(content, 0);
    if (shown == Top::ComesBack)
        placeViews();
}

void NavigationController::showBars() {
    if (!shown_)
        return;
    navigationBar_->show(shown_->navigationItem(), children().size() > 1 ? backButton_ : nullptr);
    toolbar_->setItems(shown_->navigationItem().toolbarItems());
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    navigationBarHidden_ = hidden;
    animateIf(animated, kBarDuration, [this] { placeViews(); });
}

void NavigationController::setToolbarHidden(bool hidden, bool animated) {
    toolbarHidden_ = hidden;
    animateIf(animated, kBarDuration, [this] { placeViews(); });
}

QRectF NavigationController::contentFrame() {
    const auto roomFor = [](const Bar& bar, bool hidden) { return hidden || bar.isTranslucent() ? 0 : kBarHeight; };
    return view()->bounds().adjusted(0, roomFor(*navigationBar_, navigationBarHidden_), 0,
                                     -roomFor(*toolbar_, toolbarHidden_));
}

void NavigationController::placeViews() {
    if (!isViewLoaded())
        return;
    const QSizeF size = view()->size();
    navigationBar_->setFrame({0, navigationBarHidden_ ? -kBarHeight : 0, size.width(), kBarHeight});
    navigationBar_->setAutoresizing(kFlexibleWidth);
    toolbar_->setFrame({0, size.height() - (toolbarHidden_ ? 0 : kBarHeight), size.width(), kBarHeight});
    toolbar_->setAutoresizing(kFlexibleWidth | kFlexibleTopMargin);
    // A screen may move its own view, so it is only placed when its room changes.
    if (shown_ && shownFrame_ != contentFrame()) {
        shownFrame_ = contentFrame();
        shown_->view()->setAutoresizing(kFlexibleSize);
        shown_->view()->setFrame(shownFrame_);
    }
}

}  // namespace ui

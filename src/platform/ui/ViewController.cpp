#include "platform/ui/ViewController.h"

#include "platform/image/Palette.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Panels.h"

namespace ui {
namespace {

constexpr QSizeF kFormSheetSize{540, 620};
constexpr double kModalDuration = 0.3;

std::optional<Transition> modalTransition(bool animated, Transition::Kind kind) {
    return animated ? std::optional(Transition{kind, Edge::Bottom, kModalDuration}) : std::nullopt;
}

}  // namespace

ViewController::ViewController() : navigationItem_(std::make_unique<NavigationItem>()) {}

ViewController::~ViewController() {
    if (backdrop_)
        backdrop_->removeFromSuperview();
}

const std::shared_ptr<View>& ViewController::view() {
    if (!view_) {
        withoutAnimation([this] {
            loadView();
            viewDidLoad();
        });
    }
    return view_;
}

void ViewController::loadView() {
    setView(std::make_shared<View>(QRectF({}, screenSize(interfaceOrientation()))));
    view_->setBackgroundColor(palette::kGround);
    view_->setAutoresizing(kFlexibleSize);
}

void ViewController::setView(std::shared_ptr<View> view) {
    if (view_)
        view_->controller_ = nullptr;
    view_ = std::move(view);
    if (view_)
        view_->controller_ = this;
}

Responder* ViewController::nextResponder() const {
    return view_ ? view_->superview() : nullptr;
}

QString ViewController::title() const {
    return navigationItem_->title();
}

void ViewController::setTitle(const QString& title) {
    navigationItem_->setTitle(title);
}

NavigationController* ViewController::navigationController() const {
    ViewController* const around = parent();
    auto* const navigation = dynamic_cast<NavigationController*>(around);
    return navigation || !around ? navigation : around->navigationController();
}

void ViewController::addChild(std::shared_ptr<ViewController> child) {
    child->removeFromParent();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void ViewController::removeFromParent() {
    const auto self = retained(this);
    if (const auto parent = std::exchange(parent_, nullptr).lock())
        std::erase(parent->children_, self);
}

ViewController& ViewController::activeController() const {
    return const_cast<ViewController&>(*this);
}

ViewController& ViewController::outermost() const {
    return parent_ ? parent_->outermost() : const_cast<ViewController&>(*this);
}

Window* ViewController::hostWindow() const {
    const ViewController& outer = outermost();
    return outer.presenting_ ? outer.presenting_->hostWindow() : outer.rootOf_.get();
}

ViewController* ViewController::presentedController() const {
    return outermost().presented_.get();
}

ViewController* ViewController::presentingController() const {
    return outermost().presenting_.get();
}

void ViewController::present(std::shared_ptr<ViewController> controller, bool animated, Completion completion) {
    // One that is in no chain, such as a popover's content, presents over whatever is on show.
    Window* const window = hostWindow() ? hostWindow() : Application::instance().keyWindow();
    ViewController* const front = window ? window->frontViewController() : nullptr;
    if (!front || controller->presenting_)
        return;
    controller->presenting_ = front;
    front->presented_ = controller;
    window->frontViewControllerDidChange();
    if (controller->modalStyle_ == ModalStyle::FullScreen)
        window->restage(modalTransition(animated, Transition::Kind::Cover), std::move(completion));
    else
        controller->showAsFormSheet(*window->stage_, animated, std::move(completion));
}

void ViewController::dismiss(bool animated, Completion completion) {
    ViewController& outer = outermost();
    const auto presenter = outer.presented_ ? retained(&outer) : outer.presenting_.lock();
    Window* const window = hostWindow();
    if (!presenter) {
        animateIf(
            false, 0, [] {}, std::move(completion));
        return;
    }
    const auto leaving = std::exchange(presenter->presented_, nullptr);
    leaving->presenting_ = nullptr;
    if (window)
        window->frontViewControllerDidChange();
    Completion release = [leaving, completion = std::move(completion)](bool finished) {
        if (completion)
            completion(finished);
    };
    if (!window)
        animateIf(
            false, 0, [] {}, std::move(release));
    else if (leaving->modalStyle_ == ModalStyle::FormSheet && !leaving->presented_)
        leaving->hideFormSheet(animated, std::move(release));
    else
        window->restage(modalTransition(animated, Transition::Kind::Reveal), std::move(release));
}

void ViewController::showOn(View& stage) {
    const auto content = view();
    content->setFrame(stage.bounds());
    content->setAutoresizing(kFlexibleSize);
    stage.insertSubview(content, 0);
    for (auto sheet = presented_; sheet && sheet->modalStyle_ == ModalStyle::FormSheet; sheet = sheet->presented_)
        sheet->showAsFormSheet(stage, false, {});
}

void ViewController::showAsFormSheet(View& stage, bool animated, Completion completion) {
    withoutAnimation([&] {
        if (backdrop_)
            backdrop_->removeFromSuperview();
        backdrop_ = panels::makeBackdrop(stage.bounds());
        const auto sheet = panels::addCard(*backdrop_, preferredSize_.isValid() ? preferredSize_ : kFormSheetSize);
        view()->setFrame(sheet->bounds());
        sheet->addSubview(view_);
        if (animated) {
            backdrop_->setAlpha(0);
            sheet->setTransform(QTransform::fromTranslate(0, stage.height() / 4));
            stage.window()->noteTransition(kModalDuration);
        }
        stage.addSubview(backdrop_);
    });
    animateIf(
        animated, kModalDuration,
        [this] {
            if (!backdrop_)
                return;
            backdrop_->setAlpha(1);
            backdrop_->subviews().front()->setTransform({});
        },
        std::move(completion));
}

void ViewController::hideFormSheet(bool animated, Completion completion) {
    const auto backdrop = std::exchange(backdrop_, nullptr);
    if (backdrop)
        panels::fadeOut(*backdrop, animated);
    animateIf(
        false, 0, [] {}, std::move(completion));
}

Orientation ViewController::interfaceOrientation() const {
    const Window* const window = Application::instance().keyWindow();
    return window ? window->interfaceOrientation() : device::orientation();
}

std::vector<std::shared_ptr<ViewController>> ViewController::controllersIn(const View& view) {
    std::vector<std::shared_ptr<ViewController>> found;
    if (auto own = view.controller_.lock())
        found.push_back(std::move(own));
    for (const auto& subview : view.subviews())
        std::ranges::move(controllersIn(*subview), std::back_inserter(found));
    return found;
}

void ViewController::viewWillMoveToWindow(Window* window) {
    animatesAppearance_ = (window ? window : view_->window())->remainingTransitionTime() > 0;
    didAppear_.stop();
    if (window)
        viewWillAppear(animatesAppearance_);
    else
        viewWillDisappear(animatesAppearance_);
}

void ViewController::viewDidMoveToWindow(Window* window) {
    if (!window) {
        viewDidDisappear(animatesAppearance_);
        resignFirstResponder();
    } else if (view_->window()) {
        didAppear_.start(window->remainingTransitionTime(), [this] { viewDidAppear(animatesAppearance_); });
    }
}

}  // namespace ui

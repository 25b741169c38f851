#include "platform/ui/Popover.h"

#include "platform/ui/Panels.h"

namespace ui {
namespace {

constexpr QSizeF kUsualSize{320, 480};
constexpr double kMargin = 12;

/// Beside the anchor, on the side that leaves the most to spare, and inside the screen.
QRectF placeBeside(const QRectF& anchor, QSizeF size, const QRectF& screen) {
    const QRectF room = screen.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    QRectF place({}, size.boundedTo(room.size()));
    place.moveCenter(anchor.center());

    const double below = room.bottom() - anchor.bottom() - place.height();
    const double above = anchor.top() - room.top() - place.height();
    const double right = room.right() - anchor.right() - place.width();
    const double left = anchor.left() - room.left() - place.width();
    if (std::max(below, above) >= std::min(kMargin, std::max(left, right)))
        below >= above ? place.moveTop(anchor.bottom() + kMargin) : place.moveBottom(anchor.top() - kMargin);
    else
        right >= left ? place.moveLeft(anchor.right() + kMargin) : place.moveRight(anchor.left() - kMargin);

    place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() - place.width())));
    place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() - place.height())));
    return place;
}

}  // namespace

/// Covers the screen, to hear of taps outside the panel.
class Popover::Stage final : public View {
public:
    Stage(Popover& popover, const QRectF& rect, View& in)
        : popover_(&popover), anchorRect_(rect), anchorView_(&in), card_(panels::addCard(*this, popover.contentSize_)) {
        setAutoresizing(kFlexibleSize);
        setBackgroundColor(panels::kBackdropColor);
        card_->setAutoresizing(0);
        const auto content = popover.content_->view();
        content->setFrame(card_->bounds());
        content->setAutoresizing(kFlexibleSize);
        card_->addSubview(content);
    }

    void touchesEnded(const Touches& touches) override {
        const auto popover = popover_.lock();
        if (!popover || touches.front()->view.get() != this || (popover->shouldDismiss && !popover->shouldDismiss()))
            return;
        popover->dismiss();
        popover->dismissed();
    }

private:
    // It lies over everything, so it steps aside for a screen that is presented while it is up.
    void didMoveToWindow() override {
        if (Window* const shownIn = window()) {
            shownIn->frontViewControllerDidChange.connect(this, [this, shownIn, over = shownIn->frontViewController()] {
                setHidden(shownIn->frontViewController() != over);
            });
        }
    }

    void layoutSubviews() override {
        if (anchorView_ && anchorView_->window())
            anchor_ = mapFrom(anchorView_.get(), anchorRect_);
        if (popover_)
            card_->setFrame(placeBeside(anchor_, popover_->contentSize_, bounds()).toRect());
    }

    Weak<Popover> popover_;
    QRectF anchorRect_;
    Weak<View> anchorView_;
    QRectF anchor_;
    std::shared_ptr<View> card_;
};

Popover::Popover(std::shared_ptr<ViewController> content) : content_(std::move(content)) {}

Popover::~Popover() {
    dismiss(false);
}

void Popover::setContentSize(QSizeF size) {
    contentSize_ = size;
    if (stage_)
        stage_->setNeedsLayout();
}

void Popover::present(const QRectF& rect, View& in, bool animated) {
    dismiss(false);
    for (const QSizeF fallback :
         {content_->preferredSize(), content_->activeController().preferredSize(), kUsualSize}) {
        if (contentSize_.isEmpty())
            contentSize_ = fallback;
    }
    withoutAnimation([&] { stage_ = std::make_shared<Stage>(*this, rect, in); });
    panels::showInOverlay(stage_, animated);
}

void Popover::dismiss(bool animated) {
    if (const auto stage = std::exchange(stage_, nullptr))
        panels::fadeOut(*stage, animated);
}

}  // namespace ui

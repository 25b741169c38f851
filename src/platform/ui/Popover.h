#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/ViewController.h"

namespace ui {

/// Shows a controller in a panel beside something on the screen, until a tap outside it. Its owner holds it, and
/// destroying it takes it away.
class Popover : public base::Object {
public:
    explicit Popover(std::shared_ptr<ViewController> content);
    ~Popover() override;

    ViewController& content() const { return *content_; }
    /// By default the content's preferred size, else 320 x 480.
    void setContentSize(QSizeF size);

    /// Beside a rectangle of a view, on the side with the most room. It follows that view when the window turns.
    void present(const QRectF& rect, View& in, bool animated = true);
    /// Does not send `dismissed`.
    void dismiss(bool animated = true);
    bool isVisible() const { return stage_ != nullptr; }

    /// Asked at a tap outside.
    std::function<bool()> shouldDismiss;
    /// After a tap outside has taken it away.
    base::Signal<> dismissed;

private:
    class Stage;

    std::shared_ptr<ViewController> content_;
    QSizeF contentSize_;
    std::shared_ptr<Stage> stage_;
};

}  // namespace ui

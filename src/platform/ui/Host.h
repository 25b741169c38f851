#pragma once

#include <QRect>

#include <memory>

class QWidget;

namespace ui {

class View;
class Window;

/// The desktop window in which a Window is shown: upright, scaled to fit, with the mouse as a finger and keys for the
/// hardware. Closing it leaves the event loop. It must not outlive the Window.
class Host {
public:
    explicit Host(Window& window);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// The one on show, if any.
    static Host* current();

    /// For laying a native widget over a view.
    QWidget& widget() const;
    QRect placeOf(const View& view) const;

    /// How often it has painted.
    int paintCount() const;

private:
    class Widget;
    std::unique_ptr<Widget> widget_;
};

}  // namespace ui

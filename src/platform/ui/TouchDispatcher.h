#pragma once

#include "platform/ui/GestureRecognizer.h"

#include <optional>

namespace ui {

/// Turns the fingers on a window into calls on its recognisers and views. Positions are in the window.
class TouchDispatcher : public base::Object {
public:
    struct Finger {
        int id;
        QPointF position;
    };
    using Fingers = std::vector<Finger>;

    explicit TouchDispatcher(View& window) : window_(window) {}

    /// With `aim`, all of them land on the view at that point, wherever they lie.
    void press(const Fingers& fingers, std::optional<QPointF> aim = {});
    void move(const Fingers& fingers);
    void release(const Fingers& fingers);
    void cancelAll();

    /// The fingers that are down, in the order of landing.
    Touches activeTouches() const;

private:
    friend class GestureRecognizer;
    using Phase = GestureRecognizer::Phase;

    struct Contact {
        int id;
        std::shared_ptr<Touch> touch;
        /// Null once it gets no more of this touch.
        std::shared_ptr<View> receiver;
        /// The touched view and those around it, whose recognisers must outlive the touch.
        std::vector<std::shared_ptr<View>> path;
        std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
        bool receiverKnows = false;
    };
    using Contacts = std::vector<std::shared_ptr<Contact>>;

    std::shared_ptr<Contact> land(const Finger& finger, View& view);
    bool mayReceive(const View& view) const;
    Contacts update(const Fingers& fingers);
    void deliver(Phase phase, const Contacts& contacts);
    static void tellViews(Phase phase, const Contacts& contacts);

    /// Lets a recogniser have its touches, unless a rival is under way, and takes them from everyone else.
    bool grant(GestureRecognizer& winner);

    View& window_;
    Contacts contacts_;
    Touch lastTap_{.tapCount = 0};
};

}  // namespace ui

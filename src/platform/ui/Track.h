#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Animation.h"

#include <optional>
#include <vector>

namespace ui {

class View;

/// One animation under way, on any number of views. Its tracks hold it, and it reports once, when its time is up or
/// its last track has gone. Private to the layer.
class AnimationRun : public base::Object {
public:
    AnimationRun(const Timing& timing, Completion completion);
    ~AnimationRun() override;

    /// The innermost open animation block, if any.
    static std::shared_ptr<AnimationRun>& current();

    /// Eased, at the present time.
    double progress() const;
    bool isOver() const { return over_; }

    void addView(View& view) { views_.emplace_back(&view); }
    void markInterrupted() { interrupted_ = true; }

private:
    void finish();

    Timing timing_;
    Completion completion_;
    double start_;
    bool over_ = false;
    bool interrupted_ = false;
    std::vector<Weak<View>> views_;
    base::Timer end_{this};
};

/// The share of a run in one view.
struct Track {
    struct Outgoing {
        Transition transition;
        QImage picture;
    };

    QString key;
    std::shared_ptr<AnimationRun> run;
    /// Empty once a direct change has overruled it.
    std::function<void(Appearance&, double)> apply;
    bool holdsEnd = false;
    std::optional<Outgoing> outgoing;
};

}  // namespace ui

#include "screens/share/composer/keyboards/DeleteKey.h"

#include "common/ImageTools.h"

namespace share {
namespace {

constexpr double kSlowInterval = 0.2;
constexpr double kFastInterval = 0.05;
constexpr int kFirstFastTick = 4;

}  // namespace

DeleteKey::DeleteKey(const QRectF& frame, const QString& picture, std::function<void()> action)
    : Button(frame), action_(std::move(action)) {
    setBackgroundImage(rvImageNamed(picture + ".png"));
    setBackgroundImage(rvImageNamed(picture + "Highlighted.png"), kHighlighted);
    setExclusiveTouch(true);
    on(kTouchDown, this, [this] {
        deleteTimes_ = 0;
        timer_.startRepeating(kSlowInterval, [this] { tick(); });
        tick();
    });
    on(kTouchEnd, this, [this] { timer_.stop(); });
}

void DeleteKey::tick() {
    if (++deleteTimes_ == kFirstFastTick)
        timer_.startRepeating(kFastInterval, [this] { tick(); });
    action_();
}

}  // namespace share

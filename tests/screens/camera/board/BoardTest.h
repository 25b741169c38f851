#pragma once

#include "common/RVEventMgr.h"
#include "platform/base/Paths.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewController.h"
#include "screens/camera/actions/RVSequence.h"
#include "support/ui/UiTest.h"

namespace test {

/// A photograph on a screen that never turns, as the camera's; it records the sequences that its controls send.
class BoardTest : public UiTest, public base::Object {
protected:
    BoardTest() {
        show(std::make_shared<FixedScreen>());
        stage().setContents(image::Image::fromFile(base::bundlePath("scene.jpg"), {1024, 768}));
        RVEventMgr::Register(
            this,
            [this](const base::Notification& event) {
                const auto sequence = event.userInfo.value(camera::kSequenceKey).value<std::shared_ptr<RVSequence>>();
                lastActions_.push_back(sequence->actions().back());
            },
            camera::kCommandEvent);
    }

    /// The last action of each sequence sent since the previous call.
    std::vector<RVActionID> takeSent() {
        std::vector<RVActionID> ids;
        for (const RVActionPtr& action : std::exchange(lastActions_, {}))
            ids.push_back(action->actionID());
        return ids;
    }
    int sentValue(const QString& key) const {
        return lastActions_.empty() ? -1 : lastActions_.back()->data().value(key, -1).toInt();
    }

    void tapPicture(const QString& name) {
        const ui::View* view = findPicture(name);
        ASSERT_TRUE(view) << name.toStdString();
        tap(*view);
        wait(0.3);
    }

private:
    class FixedScreen : public ui::ViewController {
        unsigned supportedOrientations() const override { return ui::orientationMask(ui::Orientation::LandscapeLeft); }
        bool turnsItsOwnContent() const override { return true; }
    };

    std::vector<RVActionPtr> lastActions_;
};

}  // namespace test

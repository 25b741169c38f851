#pragma once

#include "platform/device/Hardware.h"
#include "platform/ui/ImageView.h"
#include "screens/camera/modes/faces/Faces.h"

namespace camera {

/// A sheet over the preview with a frame around each of the first thirty faces. It takes no touches.
class FaceMarks : public ui::View {
public:
    /// With `showsSmiles` a cheerful face gets a frame of its own kind.
    explicit FaceMarks(bool showsSmiles);

    /// The frames glide to their places, and new ones grow there.
    void updateFaceRects(const Faces& found);
    void clearFaceRects() { updateFaceRects({}); }

    void updateOrientationFrom(device::Orientation from, device::Orientation to);

private:
    bool showsSmiles_;
    Faces faces_;
    std::vector<std::shared_ptr<ui::ImageView>> faceViews_;
};

}  // namespace camera

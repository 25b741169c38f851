#include "screens/camera/modes/faces/FaceMarks.h"

#include "common/ImageTools.h"
#include "common/ViewTools.h"
#include "screens/camera/modes/Placement.h"

namespace camera {
namespace {

constexpr size_t kMostMarks = 30;
constexpr double kCap = 60;
constexpr double kPadding = 14;
constexpr double kGlideDuration = 0.5;

QRectF frameAround(const Face& face, QSizeF preview) {
    const QTransform fromBottomUp(preview.width(), 0, 0, -preview.height(), 0, preview.height());
    return fromBottomUp.mapRect(face.rect).adjusted(-kPadding, -kPadding, kPadding, kPadding);
}

}  // namespace

FaceMarks::FaceMarks(bool showsSmiles) : View(kPreviewArea), showsSmiles_(showsSmiles), faceViews_(kMostMarks) {
    setUserInteractionEnabled(false);
    for (auto& mark : faceViews_) {
        mark = add<ui::ImageView>();
        mark->setHidden(true);
    }
}

void FaceMarks::updateFaceRects(const Faces& found) {
    faces_ = steadied(found, faces_);
    for (size_t i = 0; i < faceViews_.size(); ++i) {
        ui::ImageView& mark = *faceViews_[i];
        if (i >= faces_.size()) {
            mark.setHidden(true);
            continue;
        }
        const QRectF frame = frameAround(faces_[i], size());
        if (mark.isHidden()) {
            mark.removeAllAnimations();
            mark.setFrame({frame.center(), QSizeF(0, 0)});
            mark.setHidden(false);
        }
        const bool cheerful = showsSmiles_ && faces_[i].looksCheerful();
        mark.setImage(rvImageNamed(cheerful ? "CursorFacetrackOn.png" : "CursorFacetrack.png").stretchable(kCap, kCap));
        // A glide that started afresh with every detection would hardly get going.
        if (mark.frame().toRect() != frame.toRect())
            ui::animate({.duration = kGlideDuration, .curve = ui::Curve::EaseOut}, [&] { mark.setFrame(frame); });
    }
}

void FaceMarks::updateOrientationFrom(device::Orientation from, device::Orientation to) {
    for (const auto& mark : faceViews_) {
        const QRectF frame = mark->frame();
        mark->removeAllAnimations();
        common::updateOrientation(*mark, from, to, false);
        mark->setFrame(frame);
    }
}

}  // namespace camera

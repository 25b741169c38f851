#include "platform/av/camera/Framing.h"

namespace av::camera {
namespace {

constexpr QSize kLargestPreview(1024, 768);
constexpr QSize kVideoSize(640, 480);
constexpr int kSideMultiple = 4;

QSize landscapePart(QSize source) {
    return source.width() >= source.height() ? source : kLargestPreview.scaled(source, Qt::KeepAspectRatio);
}

int roundedSide(int side) {
    return std::max(side / kSideMultiple, 1) * kSideMultiple;
}

/// How far the device is turned clockwise from its resting position. Lying flat counts as resting.
int turnOf(device::Orientation held) {
    switch (held) {
    case device::Orientation::Portrait: return 90;
    case device::Orientation::LandscapeRight: return 180;
    case device::Orientation::PortraitUpsideDown: return 270;
    default: return 0;
    }
}

QSize beforeTurn(QSize frame, int turn) {
    return turn % 180 == 0 ? frame : frame.transposed();
}

}  // namespace

QSize frameSize(Preset preset, QSize source) {
    QSize size = stillSize(preset, source);
    if (size.boundedTo(kLargestPreview) != size)
        size.scale(kLargestPreview, Qt::KeepAspectRatio);
    return {roundedSide(size.width()), roundedSide(size.height())};
}

QSize stillSize(Preset preset, QSize source) {
    return preset == Preset::Photo ? landscapePart(source).expandedTo({1, 1}) : kVideoSize;
}

int turnInFrame(device::Orientation held, CameraPosition position, VideoOrientation orientation) {
    const int device = turnOf(held) + (orientation == VideoOrientation::LandscapeLeft ? 180 : 0);
    // The world turns against the camera, and the front camera sees the device's turn from the other side.
    return (position == CameraPosition::Front ? device : 720 - device) % 360;
}

QRectF widestView(QSize source, QSize frame, int turn) {
    QRectF view({}, QSizeF(beforeTurn(frame, turn)).scaled(source, Qt::KeepAspectRatio));
    view.moveCenter(QRectF({}, QSizeF(source)).center());
    return view;
}

QRectF scaledAboutCentre(const QRectF& rect, double factor) {
    QRectF scaled({}, rect.size() * factor);
    scaled.moveCenter(rect.center());
    return scaled;
}

QTransform viewToFrame(const QRectF& view, QSize frame, int turn, bool mirrored) {
    const QSizeF upright = beforeTurn(frame, turn);
    return QTransform()
        .translate(frame.width() / 2.0, frame.height() / 2.0)
        .scale(mirrored ? -1 : 1, 1)
        .rotate(turn)
        .scale(upright.width() / view.width(), upright.height() / view.height())
        .translate(-view.center().x(), -view.center().y());
}

QPointF pointInFrame(QPointF pointOfInterest, const Connection& connection) {
    const bool halfTurn = connection.orientation == VideoOrientation::LandscapeLeft;
    return {halfTurn != connection.mirrored ? 1 - pointOfInterest.x() : pointOfInterest.x(),
            halfTurn ? 1 - pointOfInterest.y() : pointOfInterest.y()};
}

}  // namespace av::camera

#include "capture/editor/RMKMediaPhotoEditor.h"

#include "capture/editor/RMKEditorLayer.h"
#include "capture/imports/RMKLocalImport.h"
#include "capture/layers/RMKMediaCameraLayer.h"
#include "capture/saving/SnapshotKeys.h"
#include "platform/base/Text.h"
#include "platform/gl/Director.h"
#include "platform/gl/LabelAtlas.h"
#include "render/REKEffectModel.h"

namespace {

constexpr QSize kCharacterCell(24, 64);
constexpr double kSmallestStampScale = 0.5;
/// The short side of a photo on which the characters have their own size.
constexpr double kFullSizeSide = 1440;
/// From the photo's edges to the start of the stamp, in its lengths and its heights.
constexpr double kLengthsFromEdge = 1.25;
constexpr double kHeightsFromEdge = 1.75;

struct StampPlace {
    double rotation;
    QPointF position;
};

/// The corner of the canvas that becomes the photo's lower right.
StampPlace stampPlace(device::Orientation held, QSizeF canvas, QSizeF stamp) {
    const double along = kLengthsFromEdge * stamp.width();
    const double across = kHeightsFromEdge * stamp.height();
    const auto [shortSide, longSide] = std::minmax({canvas.width(), canvas.height()});
    switch (held) {
    case device::Orientation::PortraitUpsideDown: return {-90, {across, shortSide - along}};
    case device::Orientation::LandscapeLeft: return {0, {canvas.width() - along, canvas.height() - across}};
    case device::Orientation::LandscapeRight: return {180, {along, across}};
    default: return {90, {longSide - across, along}};
    }
}

QVariantMap describe(const RMKMediaLayer& layer) {
    const auto import = layer.import();
    capture::LayerSettings settings = layer.settings();
    QString path;
    if (const auto* camera = dynamic_cast<const RMKMediaCameraLayer*>(&layer)) {
        path = camera->stillImagePath();
        settings.xyFlipForEffectKit = render::kFlipY;
    } else if (const auto stored = std::dynamic_pointer_cast<RMKLocalImport>(import)) {
        path = stored->relativePath();
        settings.flipX = settings.flipY = false;
        settings.xyFlipForEffectKit = 0;
    }
    if (path.isEmpty() || !import)
        return {};

    QVariantMap description = settings.toDictionary();
    description[kRMKMediaImportRelationPathKey] = path;
    description[kRMKMediaImportCropRectKey] = base::toText(import->cropRect());
    if (layer.effectInfo())
        description[kRMKMediaImportEffectInfoKey] = layer.effectInfo()->archive().toData();
    return description;
}

}  // namespace

QVariantList RMKMediaPhotoEditor::allImportInfomations() const {
    QVariantList descriptions;
    for (const auto& layer : layers())
        descriptions << describe(*layer);
    return descriptions;
}

QVariantMap RMKMediaPhotoEditor::editorInfomations() const {
    return {{kRMKMediaPhotoEditorOrientationKey, static_cast<int>(orientation_)},
            {kRMKMediaPhotoEditorDateCreatedKey, dateCreated_}};
}

void RMKMediaPhotoEditor::createDateLabelIfNeed() {
    const gl::Director& director = gl::Director::shared();
    if (dateCreated_.isEmpty() || dateLabel_ || !director.context())
        return;
    dateLabel_ = std::make_shared<gl::LabelAtlas>(
        QString(), "dateImages.png", kCharacterCell / director.contentScaleFactor(), '.', gl::PixelFormat::RGBA4444);
    dateLabel_->setPosition(QRectF({}, canvasSize()).center());
    editorLayer()->addLabelAtlas(dateLabel_);
}

void RMKMediaPhotoEditor::adjustPositionAndScaleOfSpritesForSave() {
    RMKMediaEditor::adjustPositionAndScaleOfSpritesForSave();
    if (ignoreDateCreated_ || !dateLabel_)
        return;
    const QSizeF canvas = canvasSize();
    const double scale = std::max(kSmallestStampScale, std::min(canvas.width(), canvas.height()) / kFullSizeSide);
    dateLabel_->setScale(scale);
    dateLabel_->setFlipY(true);  // as the whole scene is, for saving
    dateLabel_->setString(dateCreated_);

    const StampPlace place = stampPlace(orientation_, canvas / gl::Director::shared().contentScaleFactor(),
                                        dateLabel_->contentSize() * scale);
    dateLabel_->setRotation(place.rotation);
    dateLabel_->setPosition(place.position);
}

// The media session's side of deferred saving: describing a photo, and rebuilding and rendering it later.

#include "capture/FirstOf.h"
#include "capture/RMKMediaSession.h"
#include "capture/Shot.h"
#include "capture/editor/RMKMediaPhotoEditor.h"
#include "capture/imports/RMKLocalImport.h"
#include "capture/layers/RMKMediaCameraLayer.h"
#include "capture/outputs/RMKMediaPhotoFileOutput.h"
#include "capture/saving/RMKAsycPhoto.h"
#include "capture/saving/SnapshotKeys.h"
#include "capture/saving/StillFiles.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Text.h"
#include "platform/image/Metadata.h"
#include "platform/ui/Application.h"
#include "render/RVCategory.h"

using capture::firstOf;

namespace {

/// 1, unless the picture is larger than a texture can be.
float renderScale(QSizeF picture, double maxTextureSide) {
    const double longSide = std::max(picture.width(), picture.height());
    return longSide <= maxTextureSide || maxTextureSide <= 0
               ? 1
               : static_cast<float>(std::min(maxTextureSide / longSide, 0.5));
}

/// From the loaded still to the canvas.
float saveScale(const RMKMediaPhotoFileOutput& output) {
    const double loadedWidth = output.size().width() * (output.isOptimizedForiPhone4S() ? 0.5 : 1);
    return loadedWidth > 0 ? static_cast<float>(output.actualSize().width() / loadedWidth) * output.scale() : 1;
}

/// Scaling rounds a picture's sides down a little. This stretches one back over the canvas, or a black rim would show.
float stretchOverRim(int side, double canvasSide) {
    constexpr int kWidestRim = 4;
    return side > 0 && canvasSide > side && canvasSide - side <= kWidestRim ? static_cast<float>(canvasSide / side) : 1;
}

/// Without a description the photo is saved plain, which is better than black.
REKEffectInfoPtr effectOf(const QVariantMap& description) {
    const auto archive = base::Archive::fromData(description.value(kRMKMediaImportEffectInfoKey).toByteArray());
    return archive ? std::make_shared<REKEffectInfo>(*archive)
                   : RVCategory::effectInfoWithEffectID(render::kNoEffectID);
}

void announce(const QString& name, const QVariantMap& snapshot) {
    base::notifications().post(name, nullptr, snapshot.value(kRMKMediaSessionSessionInfoForAsyncSave).toMap());
}

}  // namespace

capture::Shot RMKMediaSession::makeShot(RMKMediaCameraLayer& layer) {
    capture::Shot shot{.stillImagePath = capture::newStillPath(),
                       .session = retained(this),
                       .backgroundTask = std::make_shared<ui::BackgroundTask>()};
    const auto editor = photoEditor();
    layer.setStillImagePath(shot.stillImagePath);
    shot.snapshot = {{kRMKMediaSessionSessionInfoForAsyncSave, info_},
                     {kRMKMediaSessionImportsInfoForAsyncSave, editor->allImportInfomations()},
                     {kRMKMediaSessionEditorInfoForAsyncSave, editor->editorInfomations()}};
    layer.setStillImagePath({});
    if (const auto output = firstOf<RMKMediaPhotoFileOutput>(editor->outputs()))
        shot.snapshot[kRMKMediaSessionOutputsInfoForAsyncSave] = output->outputInfomations();
    return shot;
}

void RMKMediaSession::cameraLayerDidCapture(const capture::Shot& shot, QSize size, const image::Metadata& tags) {
    QVariantMap snapshot = shot.snapshot;
    if (snapshot.contains(kRMKMediaSessionOutputsInfoForAsyncSave)) {
        QVariant& infomations = snapshot[kRMKMediaSessionOutputsInfoForAsyncSave];
        RMKMediaPhotoFileOutput output(infomations.toMap());
        output.setSize(size);
        output.setExifDict(tags.exif);
        output.setTiffDict(tags.tiff);
        infomations = output.outputInfomations();
    }
    RMKAsycPhoto::asycManager().addPhotoRequest(std::make_shared<RMKPhotoRequest>(snapshot));
    announce(kRMKMediaSessionPhotoDidCapturedNotification, snapshot);
}

void RMKMediaSession::cameraLayerCaptureDidFailed(const capture::Shot& shot) {
    announce(kRMKMediaSessionPhotoDidFailedNotification, shot.snapshot);
}

RMKMediaSession::RMKMediaSession(const QVariantMap& snapshot)
    : info_(snapshot.value(kRMKMediaSessionSessionInfoForAsyncSave).toMap()) {
    setType(Type::Photo);
    const QVariantMap photo = info_.value(kRMKMediaSessionPropertyPhotoDictionary).toMap();

    const auto output =
        std::make_shared<RMKMediaPhotoFileOutput>(snapshot.value(kRMKMediaSessionOutputsInfoForAsyncSave).toMap());
    output->setPartialFilePath(photo.value(kRMKMediaSessionPropertyPartialFilePath).toString());
    output->setIsOptimizedForiPhone4S(photo.value(kRMKMediaSessionPropertyPhotoOptimizedForiPhone4S).toBool());
    output->setEffectIDs(photo.value(kRMKMedisSessionPropertyPhotoEffectIDsAttached).toString());
    output->setScale(
        renderScale(output->actualSize(), valueForKey(kRMKMediaSessionConfigurationMaxTextureSize).toDouble()));
    addOutput(output);
    connectOutput(output, editor_);

    const QVariantMap stamp = snapshot.value(kRMKMediaSessionEditorInfoForAsyncSave).toMap();
    const auto editor = photoEditor();
    editor->setIgnoreDateCreated(false);
    editor->setOrientation(static_cast<device::Orientation>(stamp.value(kRMKMediaPhotoEditorOrientationKey).toInt()));
    editor->setDateCreated(stamp.value(kRMKMediaPhotoEditorDateCreatedKey).toString());
    editor->setCanvasSize(output->renderSize());

    const bool unmirror = photo.value(kRMKMediaSessionPropertyPhotoFlipForFrontCamera).toBool();
    for (const QVariant& description : snapshot.value(kRMKMediaSessionImportsInfoForAsyncSave).toList())
        restoreImport(description.toMap(), *output, unmirror);
}

void RMKMediaSession::restoreImport(const QVariantMap& description, const RMKMediaPhotoFileOutput& output,
                                    bool unmirror) {
    const auto import = std::make_shared<RMKLocalImport>();
    import->setIsOptimizedForiPhone4S(output.isOptimizedForiPhone4S());
    import->setTriggleType(RMKLocalImport::TriggleType::Save);
    import->setRelativePath(description.value(kRMKMediaImportRelationPathKey).toString());
    import->setCropRect(base::rectFromText(description.value(kRMKMediaImportCropRectKey).toString()));
    import->setSaveScale(saveScale(output));
    addImport(import);
    createLayerForImport(import, editor_);

    auto settings = capture::LayerSettings::fromDictionary(description);
    settings.flipY = !settings.flipY;  // GL hands back the bottom row first
    if (unmirror) {
        // The photo's left and right are the sensor's top and bottom when the device stood on its short side.
        bool& across = device::isLandscape(output.orientation()) ? settings.flipX : settings.flipY;
        across = !across;
    }

    const auto layer = editor_->layerWithImport(import);
    layer->setDelegate(nullptr);
    layer->setEffectInfo(effectOf(description));
    layer->setSettings(settings);
    import->triggerAction();

    const QSize picture = layer->importImageSize();
    layer->setCanvasScale(settings.canvasScaleX * stretchOverRim(picture.width(), editor_->canvasSize().width()),
                          settings.canvasScaleY * stretchOverRim(picture.height(), editor_->canvasSize().height()));
}

RMKMediaSession::SaveResult RMKMediaSession::executeSavePhotoWithOperation(const base::Operation& operation) {
    if (operation.isCancelled())
        return SaveResult::Cancelled;
    const auto editor = photoEditor();
    const auto output = firstOf<RMKMediaPhotoFileOutput>(outputs_);
    const auto isUnreadable = [](const auto& import) { return import->error().has_value(); };
    if (!editor || !output || imports_.empty() || std::ranges::any_of(imports_, isUnreadable)) {
        mediaPhotoFileOutputCompletion(false);
        return SaveResult::Unreadable;
    }

    editor->adjustSpritesIfNeed();
    editor->createDateLabelIfNeed();
    editor->adjustPositionAndScaleOfSpritesForSave();
    if (operation.isCancelled())
        return SaveResult::Cancelled;
    output->doOutput(nullptr);
    return photoWritten_ ? SaveResult::Saved : SaveResult::NotWritten;
}

void RMKMediaSession::mediaPhotoFileOutputCompletion(bool written) {
    photoWritten_ = written;
    base::notifications().post(written ? kRMKMediaSessionPhotoDidFinishedNotification
                                       : kRMKMediaSessionPhotoDidFailedNotification,
                               nullptr, info_);
}

#include "capture/RMKMediaSession.h"

#include "capture/FirstOf.h"
#include "capture/Shot.h"
#include "capture/analysis/PMKWrapper.h"
#include "capture/editor/RMKMediaPhotoEditor.h"
#include "capture/imports/RMKCameraImport.h"
#include "capture/layers/RMKMediaCameraLayer.h"
#include "capture/outputs/RMKMediaPhotoFileOutput.h"
#include "capture/outputs/RMKMediaPreviewOutput.h"
#include "capture/outputs/RMKMediaVideoFileOutput.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Text.h"

using capture::firstOf;

namespace {

int qualityTypeOf(const QVariantMap& values) {
    return values.value(kRMKMediaSessionPropertyQualityType, RMKMediaFileOutput::kLargeQuality).toInt();
}

device::Orientation orientationOf(const QVariantMap& values) {
    constexpr int kAtRest = static_cast<int>(device::Orientation::LandscapeLeft);
    return static_cast<device::Orientation>(values.value(kRMKMediaSessionPropertyOrientation, kAtRest).toInt());
}

}  // namespace

RMKMediaSession::~RMKMediaSession() {
    removeAllImports();
    removeAllOutputs();
}

void RMKMediaSession::setType(Type type) {
    if (type == type_)
        return;
    for (const auto& import : imports_)
        removeLayerForImport(import, editor_);
    for (const auto& output : outputs_)
        disconnectOutput(output, editor_);
    type_ = type;
    switch (type) {
    case Type::None: editor_.reset(); break;
    case Type::Photo: editor_ = std::make_shared<RMKMediaPhotoEditor>(); break;
    case Type::Video: editor_ = std::make_shared<RMKMediaVideoEditor>(); break;
    }
}

std::shared_ptr<RMKMediaPhotoEditor> RMKMediaSession::photoEditor() const {
    return std::dynamic_pointer_cast<RMKMediaPhotoEditor>(editor_);
}

std::shared_ptr<RMKMediaCameraLayer> RMKMediaSession::cameraLayer() const {
    return editor_ ? editor_->cameraLayerIfExisted() : nullptr;
}

bool RMKMediaSession::canAddImport(const std::shared_ptr<RMKMediaImport>& import) const {
    if (type_ == Type::None || !import || import->type() == RMKMediaImport::Type::None)
        return false;
    return import->type() != RMKMediaImport::Type::Camera || !firstOf<RMKCameraImport>(imports_);
}

void RMKMediaSession::addImport(std::shared_ptr<RMKMediaImport> import) {
    if (canAddImport(import))
        imports_.push_back(std::move(import));
}

void RMKMediaSession::removeImport(std::shared_ptr<RMKMediaImport> import) {
    if (!import)
        return;
    removeLayerForImport(import, editor_);
    import->setDelegate(nullptr);
    std::erase(imports_, import);
}

void RMKMediaSession::removeAllImports() {
    while (!imports_.empty())
        removeImport(imports_.front());
}

void RMKMediaSession::createLayerForImport(const std::shared_ptr<RMKMediaImport>& import,
                                           const std::shared_ptr<RMKMediaEditor>& editor) {
    if (!import || !editor || editor->layerWithImport(import))
        return;
    const auto camera = std::dynamic_pointer_cast<RMKCameraImport>(import);
    auto layer = camera ? std::make_shared<RMKMediaCameraLayer>(camera) : std::make_shared<RMKMediaLayer>(import);
    layer->setDelegate(this);
    editor->addLayer(std::move(layer), import->tag());
}

void RMKMediaSession::removeLayerForImport(const std::shared_ptr<RMKMediaImport>& import,
                                           const std::shared_ptr<RMKMediaEditor>& editor) {
    const auto layer = import && editor ? editor->layerWithImport(import) : nullptr;
    if (!layer)
        return;
    import->setDelegate(nullptr);
    layer->setDelegate(nullptr);
    editor->removeLayer(layer);
}

bool RMKMediaSession::canAddOutput(const std::shared_ptr<RMKMediaOutput>& output) const {
    if (type_ == Type::None || !output)
        return false;
    switch (output->type()) {
    case RMKMediaOutput::Type::Preview: return !firstOf<RMKMediaPreviewOutput>(outputs_);
    case RMKMediaOutput::Type::PhotoFile: return type_ == Type::Photo;
    case RMKMediaOutput::Type::VideoFile: return type_ == Type::Video;
    }
    return false;
}

void RMKMediaSession::addOutput(std::shared_ptr<RMKMediaOutput> output) {
    if (!canAddOutput(output))
        return;
    output->setDelegate(this);
    const auto place = output->type() == RMKMediaOutput::Type::Preview ? outputs_.begin() : outputs_.end();
    outputs_.insert(place, std::move(output));
}

void RMKMediaSession::removeOutput(std::shared_ptr<RMKMediaOutput> output) {
    if (!output)
        return;
    // While the session is still its delegate, so that the end of a running movie is announced.
    if (output == firstOf<RMKMediaVideoFileOutput>(outputs_))
        stopRecording();
    disconnectOutput(output, editor_);
    output->setDelegate(nullptr);
    std::erase(outputs_, output);
}

void RMKMediaSession::removeAllOutputs() {
    while (!outputs_.empty())
        removeOutput(outputs_.back());
}

void RMKMediaSession::connectOutput(const std::shared_ptr<RMKMediaOutput>& output,
                                    const std::shared_ptr<RMKMediaEditor>& editor) {
    if (!output || !editor)
        return;
    editor->addOutput(output);
    output->setEditor(editor);
}

void RMKMediaSession::disconnectOutput(const std::shared_ptr<RMKMediaOutput>& output,
                                       const std::shared_ptr<RMKMediaEditor>& editor) {
    if (!output || !editor)
        return;
    output->setEditor(nullptr);
    editor->removeOutput(output);
}

void RMKMediaSession::preparePhoto(const QVariantMap& info) {
    info_ = info;
    const QVariantMap photo = info.value(kRMKMediaSessionPropertyPhotoDictionary).toMap();
    if (const auto output = firstOf<RMKMediaPhotoFileOutput>(outputs_)) {
        output->setFilePath(photo.value(kRMKMediaSessionPropertyFilePath).toString());
        output->setPartialFilePath(photo.value(kRMKMediaSessionPropertyPartialFilePath).toString());
        output->setQualityType(qualityTypeOf(photo));
        output->setOrientation(orientationOf(photo));
        output->setLatitude(photo.value(kRMKMediaSessionPropertyLatitude).toFloat());
        output->setLongitude(photo.value(kRMKMediaSessionPropertyLongtitude).toFloat());
        output->setTiffMake(photo.value(kRMKMediaSessionPropertyAuthor).toString());
    }
    if (const auto editor = photoEditor()) {
        editor->setDateCreated(photo.value(kRMKMediaSessionPropertyPhotoDateCreated).toString());
        editor->setOrientation(orientationOf(photo));
    }
}

bool RMKMediaSession::capturePhotoWithInfo(const QVariantMap& info) {
    preparePhoto(info);
    const auto camera = firstOf<RMKCameraImport>(imports_);
    const auto layer = cameraLayer();
    if (!camera || !layer || !photoEditor())
        return false;
    capture::Shot shot = makeShot(*layer);
    shot.preset = camera->sessionPreset();
    shot.position = camera->position();
    camera->captureStillImage(std::move(shot));
    return true;
}

bool RMKMediaSession::startRecordingWithInfo(const QVariantMap& info) {
    info_ = info;
    const auto preview = firstOf<RMKMediaPreviewOutput>(outputs_);
    const auto movie = firstOf<RMKMediaVideoFileOutput>(outputs_);
    if (!preview || !movie)
        return false;

    const QVariantMap video = info.value(kRMKMediaSessionPropertyVideoDictionary).toMap();
    preview->setWriteBackToFrame(true);
    preview->setFlipXForVideo(video.value(kRMKMediaSessionPropertyVideoFlipX).toBool());
    preview->setFlipYForVideo(video.value(kRMKMediaSessionPropertyVideoFlipY).toBool());

    const auto camera = firstOf<RMKCameraImport>(imports_);
    movie->setVideoType(video.value(kRMKMediaSessionPropertyVideoType).toInt());
    movie->setQualityType(qualityTypeOf(video));
    movie->setFilePath(video.value(kRMKMediaSessionPropertyFilePath).toString());
    movie->setPartialFilePath(video.value(kRMKMediaSessionPropertyPartialFilePath).toString());
    movie->setDegree(video.value(kRMKMediaSessionPropertyVideoDegree).toDouble());
    movie->setSize(camera ? sizeOfPreset(camera->sessionPreset(), camera->position(), SizeType::Preview) : QSize(0, 0));
    movie->startExport(info);
    return true;
}

void RMKMediaSession::stopRecording() {
    const auto preview = firstOf<RMKMediaPreviewOutput>(outputs_);
    const auto movie = firstOf<RMKMediaVideoFileOutput>(outputs_);
    if (!preview || !movie)
        return;
    preview->setWriteBackToFrame(false);
    movie->stopExport();
}

void RMKMediaSession::pauseRecording() {
    if (const auto movie = firstOf<RMKMediaVideoFileOutput>(outputs_))
        movie->pauseExport();
}

void RMKMediaSession::resumeRecording() {
    if (const auto movie = firstOf<RMKMediaVideoFileOutput>(outputs_))
        movie->resumeExport();
}

void RMKMediaSession::cancelRecording() {
    if (const auto movie = firstOf<RMKMediaVideoFileOutput>(outputs_))
        movie->cancelExport();
}

bool RMKMediaSession::startPMKWithInfo(const QVariantMap& info) {
    preparePhoto(info);
    const auto layer = cameraLayer();
    if (!layer)
        return false;
    const QVariant thumbSize =
        info.value(kRMKMediaSessionPropertyPhotoDictionary).toMap().value(kRMKMediaSessionPropertyThumbSize);
    if (const auto wrapper = layer->pmkWrapper(); wrapper && thumbSize.isValid())
        wrapper->setThumbSize(base::sizeFromText(thumbSize.toString()));
    layer->startPMK();
    return true;
}

void RMKMediaSession::stopPMK() {
    if (const auto layer = cameraLayer())
        layer->stopPMK();
}

bool RMKMediaSession::hasPMKResult() const {
    const auto layer = cameraLayer();
    const auto wrapper = layer ? layer->pmkWrapper() : nullptr;
    return wrapper && !wrapper->resultData().isEmpty();
}

void RMKMediaSession::finishPMK() {
    const auto layer = cameraLayer();
    const auto editor = photoEditor();
    if (!layer || !editor)
        return;
    // The stitched picture is upright already.
    editor->setOrientation(device::Orientation::LandscapeLeft);
    if (const auto output = firstOf<RMKMediaPhotoFileOutput>(outputs_))
        output->setOrientation(device::Orientation::LandscapeLeft);
    layer->savePMK(makeShot(*layer));
}

void RMKMediaSession::cancelPMK() {
    if (const auto layer = cameraLayer())
        layer->cancelPMK();
}

void RMKMediaSession::setSupportedHistoryCommands(bool supported) {
    historyCommands_.reset();
    if (supported)
        historyCommands_.emplace();
}

void RMKMediaSession::executeCommand(const RMKMediaCommand& command) {
    if (command.type == RMKMediaCommand::kCommandA && command.canSave && historyCommands_)
        historyCommands_->push_back(command);
}

void RMKMediaSession::mediaLayerDidUpdate(RMKMediaLayer&) {
    if (runloopMode_ != RunloopMode::LayerUpdates || !editor_)
        return;
    editor_->adjustSpritesIfNeed();
    editor_->adjustPositionAndScaleOfSpritesForPreview();
    if (const auto preview = firstOf<RMKMediaPreviewOutput>(editor_->outputs()))
        preview->doOutput(nullptr);
}

void RMKMediaSession::cameraLayerProcessVideo(RMKMediaCameraLayer& layer, av::VideoFrame& frame) {
    editor_->setCanvasSize(layer.importImageSize());
    editor_->adjustSpritesIfNeed();
    editor_->adjustPositionAndScaleOfSpritesForPreview();
    for (const auto& output : editor_->outputs()) {
        if (output->type() != RMKMediaOutput::Type::PhotoFile)
            output->doOutput(&frame);
    }
}

void RMKMediaSession::cameraLayerProcessAudio(RMKMediaCameraLayer&, const av::AudioBuffer& sound) {
    if (const auto movie = firstOf<RMKMediaVideoFileOutput>(editor_->outputs()))
        movie->doAudioOuput(sound);
}

void RMKMediaSession::mediaVideoFileOutputCompletion(const QVariantMap& info, bool completed) {
    base::notifications().post(completed ? kRMKMediaSessionVideoDidFinishedNotification
                                         : kRMKMediaSessionVideoDidFailedNotification,
                               nullptr, info);
}

void RMKMediaSession::mediaOutputAcquiringFailedWithError(const capture::Error& error) {
    base::notifications().post(kRMKMediaSessionDidFailedNotification, nullptr,
                               {{"domain", error.domain}, {"code", error.code}, {"description", error.description}});
}

#include "capture/editor/RMKMediaEditor.h"

#include "capture/FirstOf.h"
#include "capture/RMKMediaSessionConfig.h"
#include "capture/editor/RMKEditorLayer.h"
#include "capture/layers/RMKMediaCameraLayer.h"
#include "capture/outputs/RMKMediaOutput.h"
#include "platform/gl/Director.h"
#include "render/RMKSprite.h"

RMKMediaEditor::RMKMediaEditor()
    : editorScene_(std::make_shared<gl::Scene>()), editorLayer_(std::make_shared<RMKEditorLayer>()) {
    editorScene_->addChild(editorLayer_);
}

std::vector<std::shared_ptr<RMKMediaLayer>> RMKMediaEditor::layers() const {
    const std::scoped_lock lock(editorLock_);
    return layers_;
}

void RMKMediaEditor::addLayer(std::shared_ptr<RMKMediaLayer> layer, int tag) {
    const std::scoped_lock lock(editorLock_);
    layer->setTag(tag);
    editorLayer_->addSprite(layer->sprite(), layer->sprite()->zOrder());
    layers_.push_back(std::move(layer));
}

void RMKMediaEditor::removeLayer(const std::shared_ptr<RMKMediaLayer>& layer) {
    const std::scoped_lock lock(editorLock_);
    if (std::erase(layers_, layer) > 0)
        editorLayer_->removeSprite(*layer->sprite());
}

void RMKMediaEditor::removeAllLayers() {
    for (const auto& layer : layers())
        removeLayer(layer);
}

std::shared_ptr<RMKMediaLayer> RMKMediaEditor::layerWithTag(int tag) const {
    const std::scoped_lock lock(editorLock_);
    const auto found = std::ranges::find(layers_, tag, &RMKMediaLayer::tag);
    return found == layers_.end() ? nullptr : *found;
}

std::shared_ptr<RMKMediaLayer> RMKMediaEditor::layerWithImport(const std::shared_ptr<RMKMediaImport>& import) const {
    const std::scoped_lock lock(editorLock_);
    const auto found = std::ranges::find(layers_, import, &RMKMediaLayer::import);
    return found == layers_.end() ? nullptr : *found;
}

std::shared_ptr<RMKMediaCameraLayer> RMKMediaEditor::cameraLayerIfExisted() const {
    return capture::firstOf<RMKMediaCameraLayer>(layers());
}

std::vector<std::shared_ptr<RMKMediaOutput>> RMKMediaEditor::outputs() const {
    const std::scoped_lock lock(editorLock_);
    return outputs_;
}

void RMKMediaEditor::addOutput(std::shared_ptr<RMKMediaOutput> output) {
    const std::scoped_lock lock(editorLock_);
    if (std::ranges::count(outputs_, output) > 0)
        return;
    const auto place = output->type() == RMKMediaOutput::Type::Preview ? outputs_.begin() : outputs_.end();
    outputs_.insert(place, std::move(output));
}

void RMKMediaEditor::removeOutput(const std::shared_ptr<RMKMediaOutput>& output) {
    const std::scoped_lock lock(editorLock_);
    std::erase(outputs_, output);
}

bool RMKMediaEditor::checkSprites() const {
    const std::scoped_lock lock(editorLock_);
    return editorLayer_->children().size() != layers_.size() || std::ranges::any_of(layers_, [this](const auto& layer) {
               return layer->sprite()->parent() != editorLayer_.get();
           });
}

void RMKMediaEditor::adjustSpritesIfNeed() {
    if (!checkSprites())
        return;
    const std::scoped_lock lock(editorLock_);
    editorLayer_->removeAllSprites();
    for (const auto& layer : layers_)
        editorLayer_->addSprite(layer->sprite(), layer->sprite()->zOrder());
}

void RMKMediaEditor::adjustPositionAndScaleOfSpritesForPreview() {
    const double reduction = RMKMediaSessionConfig::isOptimizedForPreview() ? 0.5 : 1;
    placeSprites(reduction * gl::Director::shared().contentScaleFactor(), reduction);
}

void RMKMediaEditor::adjustPositionAndScaleOfSpritesForSave() {
    placeSprites(1, 1 / gl::Director::shared().contentScaleFactor());
}

void RMKMediaEditor::placeSprites(double spriteScale, double positionScale) {
    const std::scoped_lock lock(editorLock_);
    const QSizeF area = canvasSize_ * scaleFromCanvasToOutput_ * positionScale;
    for (const auto& layer : layers_) {
        const capture::LayerSettings& settings = layer->settings();
        RMKSprite& sprite = *layer->sprite();
        sprite.setScaleX(spriteScale * scaleFromCanvasToOutput_ * settings.canvasScaleX);
        sprite.setScaleY(spriteScale * scaleFromCanvasToOutput_ * settings.canvasScaleY);
        sprite.setRotation(settings.rotation);
        sprite.setPosition({area.width() * settings.position.x(), area.height() * settings.position.y()});
    }
}

#pragma once

#include "platform/base/Object.h"

#include <QSizeF>

#include <mutex>
#include <vector>

class RMKEditorLayer;
class RMKMediaCameraLayer;
class RMKMediaImport;
class RMKMediaLayer;
class RMKMediaOutput;

namespace gl {
class Scene;
}

/// The scene that every output draws: the sprites of the media layers, placed on a canvas.
class RMKMediaEditor : public base::Object {
public:
    RMKMediaEditor();

    const std::shared_ptr<gl::Scene>& editorScene() const { return editorScene_; }
    const std::shared_ptr<RMKEditorLayer>& editorLayer() const { return editorLayer_; }
    /// In pixels.
    QSizeF canvasSize() const { return canvasSize_; }
    void setCanvasSize(QSizeF size) { canvasSize_ = size; }
    void setScaleFromCanvasToOutput(double scale) { scaleFromCanvasToOutput_ = scale; }

    std::vector<std::shared_ptr<RMKMediaLayer>> layers() const;
    void addLayer(std::shared_ptr<RMKMediaLayer> layer, int tag = -1);
    void removeLayer(const std::shared_ptr<RMKMediaLayer>& layer);
    void removeLayerWithTag(int tag) { removeLayer(layerWithTag(tag)); }
    void removeAllLayers();
    /// Each gives the first that fits, or null.
    std::shared_ptr<RMKMediaLayer> layerWithTag(int tag) const;
    std::shared_ptr<RMKMediaLayer> layerWithImport(const std::shared_ptr<RMKMediaImport>& import) const;
    std::shared_ptr<RMKMediaCameraLayer> cameraLayerIfExisted() const;

    /// The preview comes first: it puts the drawn picture into the frame that the movie then takes.
    std::vector<std::shared_ptr<RMKMediaOutput>> outputs() const;
    void addOutput(std::shared_ptr<RMKMediaOutput> output);
    void removeOutput(const std::shared_ptr<RMKMediaOutput>& output);

    /// Whether the scene holds other sprites than the layers have now.
    bool checkSprites() const;
    void adjustSpritesIfNeed();
    void adjustPositionAndScaleOfSpritesForPreview();
    virtual void adjustPositionAndScaleOfSpritesForSave();

private:
    void placeSprites(double spriteScale, double positionScale);

    std::shared_ptr<gl::Scene> editorScene_;
    std::shared_ptr<RMKEditorLayer> editorLayer_;
    mutable std::mutex editorLock_;
    std::vector<std::shared_ptr<RMKMediaLayer>> layers_;
    std::vector<std::shared_ptr<RMKMediaOutput>> outputs_;
    QSizeF canvasSize_{0, 0};
    double scaleFromCanvasToOutput_ = 1;
};

class RMKMediaVideoEditor : public RMKMediaEditor {};

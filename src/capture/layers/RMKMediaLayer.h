#pragma once

#include "capture/imports/RMKMediaImport.h"
#include "capture/layers/LayerSettings.h"
#include "render/REKEffectInfo.h"

class RMKMediaCameraLayer;
class RMKMediaLayer;
class RMKSprite;

namespace gl {
class Texture;
}

namespace image {
struct Metadata;
}

class RMKMediaLayerDelegate {
public:
    virtual void mediaLayerDidUpdate(RMKMediaLayer& /*layer*/) {}
    virtual void cameraLayerProcessVideo(RMKMediaCameraLayer& /*layer*/, av::VideoFrame& /*frame*/) {}
    virtual void cameraLayerProcessAudio(RMKMediaCameraLayer& /*layer*/, const av::AudioBuffer& /*sound*/) {}
    /// The shot's still is on the disk. This and the failure come on any thread.
    virtual void cameraLayerDidCapture(const capture::Shot& /*shot*/, QSize /*size*/, const image::Metadata& /*tags*/) {
    }
    virtual void cameraLayerCaptureDidFailed(const capture::Shot& /*shot*/) {}

protected:
    ~RMKMediaLayerDelegate() = default;
};

/// An import's place in the editor's scene: the sprite that shows its picture, the effect, and the settings of both.
/// For the thread that owns the session.
class RMKMediaLayer : public base::Object, public RMKMediaImportDelegate {
public:
    /// Makes itself the import's delegate.
    explicit RMKMediaLayer(const std::shared_ptr<RMKMediaImport>& import);

    std::shared_ptr<RMKMediaImport> import() const { return import_.lock(); }
    /// Of the last picture, in pixels.
    QSize importImageSize() const { return importImageSize_; }
    /// Never null. A picture of another size brings a new one.
    const std::shared_ptr<RMKSprite>& sprite() const { return sprite_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void setDelegate(Weak<RMKMediaLayerDelegate> delegate) { delegate_ = std::move(delegate); }

    const REKEffectInfoPtr& effectInfo() const { return effectInfo_; }
    /// Another effect than the present one resets the effect's parameters to its defaults.
    void setEffectInfo(REKEffectInfoPtr info);

    const capture::LayerSettings& settings() const { return settings_; }
    void setSettings(const capture::LayerSettings& settings) { set(settings_, settings); }

    void setPosition(QPointF position) { set(settings_.position, position); }
    void setRotation(float degrees) { set(settings_.rotation, degrees); }
    void setCanvasScale(float scale) { setCanvasScale(scale, scale); }
    void setCanvasScale(float x, float y);
    void setContentScale(float zoom) { setContentScale(zoom, zoom); }
    void setContentScale(float x, float y);
    void setFlipX(bool flip) { set(settings_.flipX, flip); }
    void setFlipY(bool flip) { set(settings_.flipY, flip); }
    void setRadiusRatio(float ratio) { set(settings_.radiusRatio, ratio); }
    void setDirection(int direction) { set(settings_.direction, direction); }
    void setScalar(float scalar) { set(settings_.scalar, scalar); }
    void setCenterLocation(QPointF center) { set(settings_.centerLocation, center); }
    void setIsColorLocked(bool locked) { set(settings_.isColorLocked, locked); }
    /// Ignored while the colour is locked.
    void setDecolorPosition(QPointF point);
    void setDecolorSelected(tag_ACOLOR color) { set(settings_.decolorSelected, color); }
    void setDecolorSelected(std::uint32_t packed) { setDecolorSelected(capture::unpackColor(packed)); }
    void setTiltshiftType(int type) { set(settings_.tiltshiftType, type); }
    void setTiltshiftPosition(AME_POS position) { set(settings_.tiltshiftPosition, position); }
    void setTiltshiftRadius(int radius) { set(settings_.tiltshiftRadius, radius); }
    void setTiltshiftRollAngle(int degrees) { set(settings_.tiltshiftRollAngle, degrees); }

    /// Gives the settings to the sprite, once that has a picture, and tells the delegate.
    void update();

    void processImportImage(RMKMemObject& picture) override;

protected:
    virtual void effectDidChange(const REKEffectInfo& effect);
    virtual void settingsDidChange() { update(); }

    bool isColorSplash() const;
    /// The sprite must have a model.
    void applySettings();

    Weak<RMKMediaLayerDelegate> delegate_;
    QSize importImageSize_{0, 0};
    std::shared_ptr<RMKSprite> sprite_;
    capture::LayerSettings settings_;

private:
    template <typename T>
    void set(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            settingsDidChange();
    }
    void blurForTiltShift(RMKMemObject& picture) const;
    void show(const RMKMemObject& picture);

    Weak<RMKMediaImport> import_;
    REKEffectInfoPtr effectInfo_;
    int tag_;
};

namespace capture {

/// The cache's texture of that key, filled with the picture. Needs a gl::RenderScope.
std::shared_ptr<gl::Texture> cachedTexture(const QString& key, const QImage& picture);

}  // namespace capture

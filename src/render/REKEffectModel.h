#pragma once

#include "render/REKEffectInfo.h"

#include <QSizeF>

class REKCPUEffectData;
class REKGPUEffectData;

namespace gl {
class ShaderProgram;
}

namespace render {

struct Look;

enum class Platform { CPU, GPU };

/// Bits of the flip flag: the axes along which the drawn picture will be turned over afterwards.
inline constexpr int kFlipX = 1;
inline constexpr int kFlipY = 2;

}  // namespace render

/// One effect applied to one picture, through a shader or through the CPU library.
/// A setter of a parameter that the effect does not take does nothing.
class REKEffectModel {
public:
    /// Runs on the GPU when that is asked for and the effect has a shader. A null description leaves it unbound.
    REKEffectModel(REKEffectInfoPtr info, QSizeF size, QPointF zoomRatio = {1, 1},
                   render::Platform platform = render::Platform::GPU, int flipFlag = 0);
    ~REKEffectModel();

    const REKEffectInfoPtr& effectInfo() const { return effectInfo_; }
    /// Binds another effect, with its default parameters; one of the same id changes nothing. On the GPU this enters
    /// a gl::RenderScope if the caller has none.
    void setEffectInfo(REKEffectInfoPtr info);

    bool isRunOnGPU() const { return isRunOnGPU_; }
    /// A bound model has one of the two.
    REKGPUEffectData* gpuData() const { return gpuData_.get(); }
    REKCPUEffectData* cpuData() const { return cpuData_.get(); }
    /// Null on the CPU.
    std::shared_ptr<gl::ShaderProgram> getProgram() const;

    /// The parameters that the effect takes, and those changed since they were handed on: render::Parameter bits.
    uint32_t supportFlag() const { return supportFlag_; }
    uint32_t updateFlag() const { return updateFlag_; }

    QSizeF size() const { return size_; }
    int xyFlipFlag() const { return xyFlipFlag_; }

    float scalar() const { return scalar_; }
    void setScalar(float scalar);
    float radiusRatio() const { return radiusRatio_; }
    void setRadiusRatio(float ratio);
    QPointF centerLocation() const { return centerLocation_; }
    void setCenterLocation(QPointF center);
    int direction() const { return direction_; }
    void setDirection(int direction);
    QPointF scaleToCenter() const { return scaleToCenter_; }
    void setScaleToCenter(QPointF zoom);

    const AME_DECOLOR_INFO& decolorInfo() const { return decolorInfo_; }
    void setDecolorInfo_SelectedColor(tag_ACOLOR color);

    const AME_TILTSHIFT_INFO& tiltShiftInfo() const { return tiltShiftInfo_; }
    void setTiltShiftInfo_Position(AME_POS position);
    void setTiltShiftInfo_Radius(int radius);
    void setTiltShiftInfo_RollAngle(int degrees);
    void setTiltShiftInfo_IsUseCircle(int circle);

    /// Binds the effect's textures on units 1 and up and brings its uniforms up to date. Its program must be in use.
    void draw();

    /// Processes, in place, the pixels given to cpuData()->setSourceImageData(). Answers whether the effect ran.
    bool drawUnderCpuMode();

private:
    void initEffectParams();
    void bindOnGPU();
    void createTexture();
    void sendUniforms();
    void updateParamsUnderCpuModel();
    template <typename T>
    void set(render::Parameter parameter, T& field, T value);

    REKEffectInfoPtr effectInfo_;
    /// Shared only so that the program can tell, by a weak reference, whose uniforms it holds.
    std::shared_ptr<REKGPUEffectData> gpuData_;
    std::unique_ptr<REKCPUEffectData> cpuData_;
    const render::Look* look_ = nullptr;
    bool isRunOnGPU_;
    uint32_t supportFlag_ = 0;
    uint32_t updateFlag_ = 0;

    QSizeF size_;
    QPointF scaleToCenter_;
    int xyFlipFlag_;
    float radiusRatio_ = 0;
    int direction_ = 0;
    float scalar_ = 0;
    QPointF centerLocation_;
    AME_DECOLOR_INFO decolorInfo_;
    AME_TILTSHIFT_INFO tiltShiftInfo_;
};

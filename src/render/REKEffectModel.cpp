#include "render/REKEffectModel.h"

#include "platform/gl/RenderScope.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/TextureCache.h"
#include "render/REKCPUEffectData.h"
#include "render/REKGPUEffectData.h"
#include "render/looks/Look.h"

#include <cmath>

using namespace render;

namespace {

constexpr double kTolerance = 0.0001;
/// The CPU library's scalar for the model's 1.0.
constexpr float kNeutralCpuScalar = 50;

bool differ(int a, int b) {
    return a != b;
}

bool differ(double a, double b) {
    return std::abs(a - b) > kTolerance;
}

bool differ(QPointF a, QPointF b) {
    return differ(a.x(), b.x()) || differ(a.y(), b.y());
}

bool differ(AME_POS a, AME_POS b) {
    return a != b;
}

int percent(double fraction) {
    return static_cast<int>(static_cast<float>(fraction) * 100);
}

void send(const gl::ShaderProgram& program, int location, const UniformValue& value) {
    if (const auto* floats = std::get_if<Floats>(&value))
        program.setFloats(location, floats->components, floats->values);
    else
        program.setInts(location, std::get<Ints>(value));
}

}  // namespace

REKEffectModel::REKEffectModel(REKEffectInfoPtr info, QSizeF size, QPointF zoomRatio, Platform platform, int flipFlag)
    : isRunOnGPU_(platform == Platform::GPU && info && info->supportedGPU), size_(size), scaleToCenter_(zoomRatio),
      xyFlipFlag_(flipFlag) {
    setEffectInfo(std::move(info));
}

REKEffectModel::~REKEffectModel() = default;

void REKEffectModel::setEffectInfo(REKEffectInfoPtr info) {
    if (effectInfo_ && info && effectInfo_->effectID == info->effectID)
        return;
    effectInfo_ = std::move(info);
    gpuData_.reset();
    cpuData_.reset();
    supportFlag_ = updateFlag_ = 0;
    if (!effectInfo_)
        return;

    initEffectParams();
    if (isRunOnGPU_) {
        bindOnGPU();
    } else {
        cpuData_ = std::make_unique<REKCPUEffectData>(effectInfo_->effectID, static_cast<int>(size_.width()),
                                                      static_cast<int>(size_.height()), true);
    }
}

void REKEffectModel::initEffectParams() {
    supportFlag_ = effectInfo_->supportedFlags();
    radiusRatio_ = effectInfo_->defaultRadiusRatio();
    direction_ = effectInfo_->defaultDirection();
    scalar_ = effectInfo_->defaultScalar();
    centerLocation_ = effectInfo_->defaultCenterLocation();
    decolorInfo_ = effectInfo_->defaultDecolorInfo();
    tiltShiftInfo_ = effectInfo_->defaultTiltShiftInfo();
}

void REKEffectModel::bindOnGPU() {
    const auto scope = gl::RenderScope::enterUnlessHeld();
    look_ = &lookNamed(effectInfo_->name);
    gpuData_ = std::make_shared<REKGPUEffectData>();
    gpuData_->setShaderName(effectInfo_->shaderName);
    gpuData_->setUniformLocNames(effectInfo_->uniformLocNames);
    gpuData_->setTextureImageNames(effectInfo_->textureImageNames);
    gpuData_->setTextureLocNames(effectInfo_->textureLocNames);
    createTexture();
}

std::shared_ptr<gl::ShaderProgram> REKEffectModel::getProgram() const {
    return gpuData_ ? gpuData_->program() : nullptr;
}

template <typename T>
void REKEffectModel::set(Parameter parameter, T& field, T value) {
    if ((supportFlag_ & parameter) && differ(field, value)) {
        field = value;
        updateFlag_ |= parameter;
    }
}

void REKEffectModel::setScalar(float scalar) {
    set(Scalar, scalar_, scalar);
}

void REKEffectModel::setRadiusRatio(float ratio) {
    set(RadiusRatio, radiusRatio_, ratio);
}

void REKEffectModel::setCenterLocation(QPointF center) {
    set(Center, centerLocation_, center);
}

void REKEffectModel::setDirection(int direction) {
    set(Direction, direction_, direction);
}

void REKEffectModel::setScaleToCenter(QPointF zoom) {
    set(Zoom, scaleToCenter_, zoom);
}

void REKEffectModel::setDecolorInfo_SelectedColor(tag_ACOLOR color) {
    if (!(supportFlag_ & DecolorColor))
        return;
    decolorInfo_.aDecolorColor = color;
    decolorInfo_.aIsUsePosition = 0;
    updateFlag_ |= DecolorColor;
}

void REKEffectModel::setTiltShiftInfo_Position(AME_POS position) {
    set(TiltShiftPosition, tiltShiftInfo_.aFocusPos, position);
}

void REKEffectModel::setTiltShiftInfo_Radius(int radius) {
    set(TiltShiftRadius, tiltShiftInfo_.aFocusR, radius);
}

void REKEffectModel::setTiltShiftInfo_RollAngle(int degrees) {
    set(TiltShiftRollAngle, tiltShiftInfo_.aRollAngle, degrees);
}

void REKEffectModel::setTiltShiftInfo_IsUseCircle(int circle) {
    set(TiltShiftShape, tiltShiftInfo_.aIsUseCircle, circle);
}

void REKEffectModel::createTexture() {
    for (int index = 0; index < gpuData_->numberOfTextures(); ++index) {
        if (gpuData_->texture(index) || !look_->createTextures)
            continue;
        const QSize pixels(static_cast<int>(size_.width()), static_cast<int>(size_.height()));
        for (int made = 0; auto& texture : look_->createTextures(pixels))
            gl::TextureCache::shared().addTexture2D(texture, REKGPUEffectData::textureKey(effectInfo_->name, made++));
        gpuData_->texture(index);
    }
}

void REKEffectModel::draw() {
    const auto program = getProgram();
    if (!program)
        return;
    createTexture();
    for (int index = 0; index < gpuData_->numberOfTextures(); ++index) {
        if (const auto texture = gpuData_->texture(index)) {
            const int unit = index + 1;
            texture->bind(unit);
            program->setInts(gpuData_->textureLoc(index), {&unit, 1});
        }
    }
    sendUniforms();
}

// The preview and a photo being saved share one program, so the constants go out whenever another has drawn with it.
void REKEffectModel::sendUniforms() {
    gl::ShaderProgram& program = *gpuData_->program();
    const bool sendAll = program.claim(gpuData_);
    const uint32_t changed = std::exchange(updateFlag_, 0);
    for (int index = 0; const Uniform& uniform : look_->uniforms) {
        if (sendAll || uniform.everyDraw || (changed & uniform.follows))
            send(program, gpuData_->uniformLoc(index), uniform.value(*this));
        ++index;
    }
}

void REKEffectModel::updateParamsUnderCpuModel() {
    const auto push = [this](Parameter parameter, const auto& value) {
        if (!(updateFlag_ & parameter))
            return;
        updateFlag_ &= ~parameter;
        SetAmEffect(cpuData_->cEffHandle(), parameter, &value);
    };
    push(Scalar, static_cast<int>(std::lround(scalar_ * kNeutralCpuScalar)));
    push(RadiusRatio, percent(radiusRatio_));
    push(Center, AME_POS{percent(centerLocation_.x()), percent(centerLocation_.y())});
    push(Direction, direction_);
    push(TiltShiftPosition, tiltShiftInfo_.aFocusPos);
    push(TiltShiftRadius, tiltShiftInfo_.aFocusR);
    push(TiltShiftRollAngle, tiltShiftInfo_.aRollAngle);
    push(TiltShiftShape, tiltShiftInfo_.aIsUseCircle);
}

bool REKEffectModel::drawUnderCpuMode() {
    if (!cpuData_)
        return false;
    updateParamsUnderCpuModel();
    return cpuData_->executeEffectOnCPU(&decolorInfo_.aDecolorColor);
}

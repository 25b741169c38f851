#pragma once

#include "platform/gl/Sprite.h"
#include "render/REKEffectInfo.h"

class REKEffectModel;

/// A sprite that draws its picture through an effect model. With a model that runs on the CPU, or with none, it draws
/// nothing.
class RMKSprite : public gl::Sprite {
public:
    /// Shows the whole texture, which may be null.
    explicit RMKSprite(std::shared_ptr<gl::Texture> texture = nullptr);

    const std::shared_ptr<REKEffectModel>& model() const { return model_; }
    void setModel(std::shared_ptr<REKEffectModel> model);
    /// Binds the model, if there is one, to another effect.
    void setEffectInfo(REKEffectInfoPtr info);

private:
    void willDraw() override;

    std::shared_ptr<REKEffectModel> model_;
};

#include "render/RMKSprite.h"

#include "render/REKEffectModel.h"

RMKSprite::RMKSprite(std::shared_ptr<gl::Texture> texture) : gl::Sprite(std::move(texture), true) {
    setShaderProgram(nullptr);
    setOpaque(true);
}

void RMKSprite::setModel(std::shared_ptr<REKEffectModel> model) {
    model_ = std::move(model);
    setShaderProgram(model_ ? model_->getProgram() : nullptr);
}

void RMKSprite::setEffectInfo(REKEffectInfoPtr info) {
    if (!model_)
        return;
    model_->setEffectInfo(std::move(info));
    setShaderProgram(model_->getProgram());
}

void RMKSprite::willDraw() {
    if (model_)
        model_->draw();
}

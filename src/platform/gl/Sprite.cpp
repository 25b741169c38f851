#include "platform/gl/Sprite.h"

#include "platform/gl/Director.h"
#include "platform/gl/ShaderCache.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/Texture.h"

#include <GLES2/gl2.h>

namespace gl {
namespace {

constexpr double kSmallestZoom = 0.0001;
static_assert(sizeof(EffectQuad) == 4 * 28, "the quad is handed to GL as it lies in memory");

void feedAttribute(GLuint index, int components, const float* first) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), first);
}

void feedColor(GLuint index, const QColor& color, bool premultiplied) {
    const float weight = premultiplied ? color.alphaF() : 1;
    glDisableVertexAttribArray(index);
    glVertexAttrib4f(index, color.redF() * weight, color.greenF() * weight, color.blueF() * weight, color.alphaF());
}

EffectVertex corner(EffectVertex vertex, double x, double y, QPointF texCoords) {
    vertex.vertices[0] = static_cast<float>(x);
    vertex.vertices[1] = static_cast<float>(y);
    vertex.texCoords0 = {static_cast<float>(texCoords.x()), static_cast<float>(texCoords.y())};
    return vertex;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, bool hasEffect)
    : program_(ShaderCache::shared().programForKey(kShaderPositionTextureColor)), hasEffect_(hasEffect) {
    setAnchorPoint({0.5, 0.5});
    setTexture(std::move(texture));
    if (texture_)
        setTextureRect({QPointF(), texture_->contentSize()});
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    blendsPremultiplied_ = texture_ && texture_->hasPremultipliedAlpha();
}

void Sprite::setTextureRect(QRectF rect) {
    textureRect_ = rect;
    setContentSize(rect.size());
}

void Sprite::setTexScaleRatioToCenter(QPointF ratio) {
    if (ratio.x() > kSmallestZoom)
        shownFraction_.setX(1 / ratio.x());
    if (ratio.y() > kSmallestZoom)
        shownFraction_.setY(1 / ratio.y());
}

EffectQuad Sprite::posTexTexQuad() const {
    const EffectQuad blank;
    if (!texture_)
        return blank;

    // A negative size makes QRectF exchange its edges, which is what a flip is.
    const double width = textureRect_.width();
    const double height = textureRect_.height();
    QRectF shown(0, 0, width * shownFraction_.x() * (flipX_ ? -1 : 1), height * shownFraction_.y() * (flipY_ ? -1 : 1));
    shown.moveCenter(textureRect_.center());

    const QSizeF points = QSizeF(texture_->pixelSize()) / Director::shared().contentScaleFactor();
    const auto unit = [&](QPointF point) { return QPointF(point.x() / points.width(), point.y() / points.height()); };
    return {corner(blank.bl, 0, 0, unit(shown.bottomLeft())), corner(blank.br, width, 0, unit(shown.bottomRight())),
            corner(blank.tl, 0, height, unit(shown.topLeft())),
            corner(blank.tr, width, height, unit(shown.topRight()))};
}

void Sprite::draw(const QTransform& toClipSpace) {
    if (!program_ || !texture_)
        return;
    program_->use();
    program_->setMatrix(toClipSpace);
    (opaque_ ? glDisable : glEnable)(GL_BLEND);
    glBlendFuncSeparate(blendsPremultiplied_ ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    willDraw();
    texture_->bind();  // only now: a texture that willDraw() makes passes through unit 0

    const EffectQuad quad = posTexTexQuad();
    feedAttribute(0, 3, quad.bl.vertices);
    if (hasEffect_) {
        feedAttribute(1, 2, &quad.bl.texCoords0.u);
        feedAttribute(2, 2, &quad.bl.texCoords1.u);
    } else {
        feedColor(1, color_, blendsPremultiplied_);
        feedAttribute(2, 2, &quad.bl.texCoords0.u);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace gl

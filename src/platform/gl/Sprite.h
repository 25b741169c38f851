#pragma once

#include "platform/gl/Node.h"

#include <QColor>
#include <QRectF>

namespace gl {

class ShaderProgram;
class Texture;

struct TexCoords {
    float u = 0;
    float v = 0;
    bool operator==(const TexCoords&) const = default;
};

struct EffectVertex {
    float vertices[3] = {};
    TexCoords texCoords0;  ///< The picture: follows zoom and flips.
    TexCoords texCoords1;  ///< A second image, which always covers the whole sprite.
};

/// What vertex attributes 0, 1 and 2 of an effect's program receive.
struct EffectQuad {
    EffectVertex bl{.texCoords1{0, 1}};
    EffectVertex br{.texCoords1{1, 1}};
    EffectVertex tl{.texCoords1{0, 0}};
    EffectVertex tr{.texCoords1{1, 0}};
};

/// A rectangle of a texture, anchored at its centre. In effect mode its program gets two texture coordinates in place
/// of a colour and one.
class Sprite : public Node {
public:
    /// Shows the whole texture, which may be null.
    explicit Sprite(std::shared_ptr<Texture> texture = nullptr, bool hasEffect = false);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// Keeps the texture rectangle.
    void setTexture(std::shared_ptr<Texture> texture);
    /// In points, from the texture's first row. It is also the sprite's size.
    QRectF textureRect() const { return textureRect_; }
    void setTextureRect(QRectF rect);

    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

    /// The fraction of the texture rectangle that is shown: the inverse of what was set.
    QPointF texScaleRatioToCenter() const { return shownFraction_; }
    /// Zooms the picture about its centre. An axis whose ratio is not positive stays as it is.
    void setTexScaleRatioToCenter(QPointF ratio);

    /// Tint and opacity of a plain sprite.
    void setColor(const QColor& color) { color_ = color; }
    /// Whether the texture is blended as premultiplied; setTexture() takes this from the texture.
    void setBlendsPremultiplied(bool premultiplied) { blendsPremultiplied_ = premultiplied; }
    /// Promises that the program gives no transparency, which spares the blending.
    void setOpaque(bool opaque) { opaque_ = opaque; }

    /// A sprite without a program draws nothing.
    const std::shared_ptr<ShaderProgram>& shaderProgram() const { return program_; }
    void setShaderProgram(std::shared_ptr<ShaderProgram> program) { program_ = std::move(program); }

    bool hasEffect() const { return hasEffect_; }
    EffectQuad posTexTexQuad() const;

protected:
    void draw(const QTransform& toClipSpace) override;
    /// Called with the program in use, to bind textures on units 1 and up and to set uniforms.
    virtual void willDraw() {}

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<ShaderProgram> program_;
    QRectF textureRect_;
    QPointF shownFraction_{1, 1};
    QColor color_ = Qt::white;
    bool hasEffect_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool blendsPremultiplied_ = false;
    bool opaque_ = false;
};

}  // namespace gl

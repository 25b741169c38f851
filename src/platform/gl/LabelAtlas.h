#pragma once

#include "platform/gl/Node.h"
#include "platform/gl/Texture.h"

namespace gl {

/// One line of text, printed from a picture of equal character cells. It is anchored at its bottom left.
class LabelAtlas : public Node {
public:
    /// `charMapFile` is a bundle picture whose cells of `itemSize` points hold `firstCharacter` and those after it, in
    /// rows. Loads the picture, entering a RenderScope if the caller has none.
    LabelAtlas(const QString& text, const QString& charMapFile, QSize itemSize, QChar firstCharacter,
               PixelFormat format = PixelFormat::BGRA8888);

    const QString& string() const { return text_; }
    /// A character that the map does not hold leaves a gap.
    void setString(const QString& text);
    /// Turns each character upside down in its place.
    void setFlipY(bool flip);

private:
    void layOutCharacters();

    std::shared_ptr<Texture> charMap_;
    QSize itemSize_;
    QChar firstCharacter_;
    QString text_;
    bool flipY_ = false;
};

}  // namespace gl

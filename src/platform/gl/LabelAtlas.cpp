#include "platform/gl/LabelAtlas.h"

#include "platform/gl/RenderScope.h"
#include "platform/gl/Sprite.h"
#include "platform/gl/TextureCache.h"

namespace gl {

LabelAtlas::LabelAtlas(const QString& text, const QString& charMapFile, QSize itemSize, QChar firstCharacter,
                       PixelFormat format)
    : itemSize_(itemSize), firstCharacter_(firstCharacter) {
    const auto scope = RenderScope::enterUnlessHeld();
    charMap_ = TextureCache::shared().addImage(charMapFile, format);
    setString(text);
}

void LabelAtlas::setString(const QString& text) {
    text_ = text;
    setContentSize(QSizeF(static_cast<double>(text.size() * itemSize_.width()), itemSize_.height()));
    layOutCharacters();
}

void LabelAtlas::setFlipY(bool flip) {
    flipY_ = flip;
    layOutCharacters();
}

void LabelAtlas::layOutCharacters() {
    removeAllChildren();
    if (!charMap_ || itemSize_.isEmpty())
        return;
    const QSizeF cell = QSizeF(itemSize_) * charMap_->density();
    const int columns = static_cast<int>(charMap_->contentSize().width() / cell.width());
    const int rows = static_cast<int>(charMap_->contentSize().height() / cell.height());
    for (int position = 0; position < text_.size(); ++position) {
        const int index = text_[position].unicode() - firstCharacter_.unicode();
        if (index < 0 || index >= columns * rows)
            continue;
        const auto [row, column] = std::div(index, columns);
        auto glyph = std::make_shared<Sprite>(charMap_);
        glyph->setTextureRect({QPointF(column * cell.width(), row * cell.height()), cell});
        glyph->setAnchorPoint({0, 0});
        glyph->setPosition(QPointF(position * itemSize_.width(), 0));
        glyph->setScale(1 / charMap_->density());
        glyph->setFlipY(flipY_);
        addChild(std::move(glyph));
    }
}

}  // namespace gl

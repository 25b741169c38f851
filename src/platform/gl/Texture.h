#pragma once

#include "platform/gl/Name.h"

#include <QSizeF>
#include <QString>

#include <memory>

namespace image {
class Image;
}

namespace gl {

enum class PixelFormat { RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1, PVRTC4, PVRTC2, BGRA8888 };

/// A 2D texture, filtered linearly and clamped at its edges. Row 0 of the data is the top of a sprite.
/// Everything but the getters and the destructor needs a RenderScope.
class Texture {
public:
    /// A texture of `pixels`, from rows that lie `lineBytes` apart; null data leaves it undefined. `contentSize` is
    /// the part of it, in pixels, that a sprite shows. Throws std::invalid_argument for I8 and the compressed formats.
    Texture(const void* data, int lineBytes, PixelFormat format, QSize pixels, QSizeF contentSize);
    /// The same from tightly packed rows, all of it content.
    Texture(const void* data, PixelFormat format, QSize pixels);

    /// Wraps a GL texture that belongs to someone else and is not deleted with this object.
    static std::shared_ptr<Texture> withTextureName(unsigned name, PixelFormat format, QSize pixels,
                                                    QSizeF contentSize);
    /// A premultiplied texture of the picture, in RGBA4444 if that is asked for and else with 8 bits a channel.
    static std::shared_ptr<Texture> withImage(const image::Image& picture, PixelFormat format = PixelFormat::BGRA8888);

    /// The bytes of a tightly packed row; 0 for the formats that cannot be uploaded.
    static int getPackedAlignStride(PixelFormat format, int width);

    /// Replaces all pixels, from rows of the texture's own size and format.
    void updateWithData(const void* data, int lineBytes);
    void updateWithData(const void* data);

    void setAntiAliasTexParameters();
    /// Nearest-neighbour filtering.
    void setAliasTexParameters();
    /// Binds the texture and leaves `unit` active.
    void bind(int unit = 0) const;

    unsigned name() const { return name_; }
    /// Switches to another GL texture, which is owned exactly if the former one was.
    void setName(unsigned name);
    bool ownsName() const { return owned_.id() != 0; }

    PixelFormat pixelFormat() const { return format_; }
    QString stringForFormat() const;
    QSize pixelSize() const { return pixels_; }
    QSizeF contentSizeInPixels() const { return contentSize_; }
    /// In points of the director.
    QSizeF contentSize() const;
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    /// Pixels per point of the picture that the texture was made from.
    double density() const { return density_; }

private:
    Texture(PixelFormat format, QSize pixels, QSizeF contentSize);
    void adopt(unsigned name);

    Name owned_;
    unsigned name_ = 0;
    PixelFormat format_;
    QSize pixels_;
    QSizeF contentSize_;
    bool premultiplied_ = false;
    double density_ = 1;
};

}  // namespace gl

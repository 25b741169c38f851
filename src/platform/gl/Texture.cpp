#include "platform/gl/Texture.h"

#include "platform/gl/Director.h"
#include "platform/image/Image.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <array>
#include <bit>
#include <span>
#include <stdexcept>

namespace gl {
namespace {

struct Layout {
    const char* name = "unknown";
    int bytesPerPixel = 0;
    GLenum format = 0;
    GLenum type = 0;
};

constexpr std::array<Layout, 11> kLayouts{{
    {"RGBA8888", 4, GL_RGBA, GL_UNSIGNED_BYTE},
    {"RGB888", 3, GL_RGB, GL_UNSIGNED_BYTE},
    {"RGB565", 2, GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
    {"A8", 1, GL_ALPHA, GL_UNSIGNED_BYTE},
    {"I8"},
    {"AI88", 2, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
    {"RGBA4444", 2, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4},
    {"RGB5A1", 2, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1},
    {"PVRTC4"},
    {"PVRTC2"},
    {"BGRA8888", 4, GL_BGRA_EXT, GL_UNSIGNED_BYTE},
}};

Layout layoutOf(PixelFormat format) {
    const auto index = static_cast<size_t>(format);
    return index < kLayouts.size() ? kLayouts[index] : Layout{};
}

void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

QImage toRgba4444(const QImage& picture) {
    QImage converted = picture.convertToFormat(QImage::Format_ARGB4444_Premultiplied);
    for (uint16_t& pixel : std::span(reinterpret_cast<uint16_t*>(converted.bits()), converted.sizeInBytes() / 2))
        pixel = std::rotl(pixel, 4);
    return converted;
}

}  // namespace

Texture::Texture(PixelFormat format, QSize pixels, QSizeF contentSize)
    : format_(format), pixels_(pixels), contentSize_(contentSize) {}

Texture::Texture(const void* data, int lineBytes, PixelFormat format, QSize pixels, QSizeF contentSize)
    : Texture(format, pixels, contentSize) {
    const Layout layout = layoutOf(format);
    if (layout.bytesPerPixel == 0)
        throw std::invalid_argument(std::string("Textures cannot be made from ") + layout.name);

    GLuint name = 0;
    glGenTextures(1, &name);
    owned_ = Name(Name::Kind::Texture, name);
    adopt(name);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout.format), pixels.width(), pixels.height(), 0, layout.format,
                 layout.type, nullptr);
    if (data)
        updateWithData(data, lineBytes);
}

Texture::Texture(const void* data, PixelFormat format, QSize pixels)
    : Texture(data, getPackedAlignStride(format, pixels.width()), format, pixels, pixels) {}

std::shared_ptr<Texture> Texture::withTextureName(unsigned name, PixelFormat format, QSize pixels, QSizeF contentSize) {
    auto texture = std::make_shared<Texture>(Texture(format, pixels, contentSize));
    texture->adopt(name);
    return texture;
}

std::shared_ptr<Texture> Texture::withImage(const image::Image& picture, PixelFormat format) {
    const bool reduced = format == PixelFormat::RGBA4444;
    const QImage rows = reduced ? toRgba4444(picture.bitmap()) : picture.bitmap();
    auto texture = std::make_shared<Texture>(rows.constBits(), static_cast<int>(rows.bytesPerLine()),
                                             reduced ? format : PixelFormat::BGRA8888, rows.size(), rows.size());
    texture->premultiplied_ = true;
    texture->density_ = picture.scale();
    return texture;
}

int Texture::getPackedAlignStride(PixelFormat format, int width) {
    return layoutOf(format).bytesPerPixel * width;
}

void Texture::updateWithData(const void* data, int lineBytes) {
    const Layout layout = layoutOf(format_);
    bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, layout.bytesPerPixel == 4 ? 4 : 1);
    if (lineBytes == getPackedAlignStride(format_, pixels_.width())) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels_.width(), pixels_.height(), layout.format, layout.type, data);
        return;
    }
    const auto* row = static_cast<const std::byte*>(data);
    for (int y = 0; y < pixels_.height(); ++y, row += lineBytes)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, pixels_.width(), 1, layout.format, layout.type, row);
}

void Texture::updateWithData(const void* data) {
    updateWithData(data, getPackedAlignStride(format_, pixels_.width()));
}

void Texture::setAntiAliasTexParameters() {
    bind();
    setFilter(GL_LINEAR);
}

void Texture::setAliasTexParameters() {
    bind();
    setFilter(GL_NEAREST);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_);
}

void Texture::setName(unsigned name) {
    if (name == name_)
        return;
    adopt(name);
    if (ownsName())
        owned_ = Name(Name::Kind::Texture, name);
}

void Texture::adopt(unsigned name) {
    name_ = name;
    setAntiAliasTexParameters();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

QString Texture::stringForFormat() const {
    return QString::fromLatin1(layoutOf(format_).name);
}

QSizeF Texture::contentSize() const {
    return contentSize_ / Director::shared().contentScaleFactor();
}

}  // namespace gl

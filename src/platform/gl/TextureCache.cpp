#include "platform/gl/TextureCache.h"

#include "platform/image/Image.h"

namespace gl {

TextureCache& TextureCache::shared() {
    static auto& cache = *new TextureCache;  // the driver may be gone by the time statics are destroyed
    return cache;
}

std::shared_ptr<Texture> TextureCache::addImage(const QString& name, PixelFormat format) {
    if (auto known = textureForKey(name))
        return known;
    const image::Image picture = image::Image::named(name);
    if (!picture)
        return nullptr;
    auto texture = Texture::withImage(picture, format);
    addTexture2D(texture, name);
    return texture;
}

void TextureCache::addTexture2D(std::shared_ptr<Texture> texture, const QString& key) {
    if (!texture || key.isEmpty())
        return;
    const std::scoped_lock lock(mutex_);
    textures_[key] = std::move(texture);
}

std::shared_ptr<Texture> TextureCache::textureForKey(const QString& key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTextureForKey(const QString& key) {
    const std::scoped_lock lock(mutex_);
    textures_.erase(key);
}

void TextureCache::removeUnusedTextures() {
    const std::scoped_lock lock(mutex_);
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace gl

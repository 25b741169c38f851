#pragma once

#include "platform/gl/Texture.h"

#include <map>
#include <mutex>

namespace gl {

/// Textures by key. Safe on any thread. An entry that nothing else holds may be dropped at any time, so look it up on
/// every use.
class TextureCache {
public:
    static TextureCache& shared();

    /// The texture of a bundle picture, loaded on first use; null when there is no such picture. Needs a RenderScope.
    std::shared_ptr<Texture> addImage(const QString& name, PixelFormat format = PixelFormat::BGRA8888);
    /// Replaces what is stored under the key. Does nothing for a null texture or an empty key.
    void addTexture2D(std::shared_ptr<Texture> texture, const QString& key);
    std::shared_ptr<Texture> textureForKey(const QString& key) const;
    void removeTextureForKey(const QString& key);
    void removeUnusedTextures();

private:
    mutable std::mutex mutex_;
    std::map<QString, std::shared_ptr<Texture>> textures_;
};

}  // namespace gl

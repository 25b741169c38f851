#pragma once

#include "platform/gl/Node.h"

#include <mutex>

/// The node that holds an editor's sprites.
class RMKEditorLayer : public gl::Layer {
public:
    void addSprite(std::shared_ptr<gl::Node> sprite, int zOrder = 0, int tag = kNoTag);
    /// Puts it above the sprites.
    void addLabelAtlas(std::shared_ptr<gl::Node> label);
    void removeSprite(const gl::Node& sprite);
    void removeSpriteWithTag(int tag);
    void removeAllSprites();
    /// The first that was added with the tag, or null.
    std::shared_ptr<gl::Node> spriteWithTag(int tag) const;

private:
    mutable std::mutex spritesLock_;
    std::vector<std::shared_ptr<gl::Node>> sprites_;
};

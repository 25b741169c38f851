#include "capture/editor/RMKEditorLayer.h"

namespace {

constexpr int kLabelZOrder = 100;

}  // namespace

void RMKEditorLayer::addSprite(std::shared_ptr<gl::Node> sprite, int zOrder, int tag) {
    const std::scoped_lock lock(spritesLock_);
    addChild(sprite, zOrder, tag);
    sprites_.push_back(std::move(sprite));
}

void RMKEditorLayer::addLabelAtlas(std::shared_ptr<gl::Node> label) {
    addSprite(std::move(label), kLabelZOrder);
}

void RMKEditorLayer::removeSprite(const gl::Node& sprite) {
    const std::scoped_lock lock(spritesLock_);
    const auto found = std::ranges::find(sprites_, &sprite, &std::shared_ptr<gl::Node>::get);
    if (found == sprites_.end())
        return;
    removeChild(sprite);
    sprites_.erase(found);
}

void RMKEditorLayer::removeSpriteWithTag(int tag) {
    if (const auto sprite = spriteWithTag(tag))
        removeSprite(*sprite);
}

void RMKEditorLayer::removeAllSprites() {
    const std::scoped_lock lock(spritesLock_);
    removeAllChildren();
    sprites_.clear();
}

std::shared_ptr<gl::Node> RMKEditorLayer::spriteWithTag(int tag) const {
    const std::scoped_lock lock(spritesLock_);
    const auto found = std::ranges::find(sprites_, tag, &gl::Node::tag);
    return found == sprites_.end() ? nullptr : *found;
}

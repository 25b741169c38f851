#include "platform/gl/Node.h"

#include "platform/gl/Director.h"

#include <algorithm>

namespace gl {

Node::~Node() {
    removeAllChildren();
}

void Node::addChild(std::shared_ptr<Node> child, int zOrder, int tag) {
    if (child->parent_)
        child->parent_->removeChild(*child);
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    children_.insert(std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_), std::move(child));
}

void Node::removeChild(const Node& child) {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
    if (found == children_.end())
        return;
    (*found)->parent_ = nullptr;
    children_.erase(found);
}

void Node::removeAllChildren() {
    for (const auto& child : children_)
        child->parent_ = nullptr;
    children_.clear();
}

QTransform Node::nodeToParentTransform() const {
    return QTransform::fromTranslate(position_.x(), position_.y())
        .rotate(-rotation_)
        .scale(scaleX_, scaleY_)
        .translate(-anchorPoint_.x() * contentSize_.width(), -anchorPoint_.y() * contentSize_.height());
}

void Node::visit() {
    visit(Director::shared().projection());
}

void Node::visit(const QTransform& parentToClipSpace) {
    if (!visible_)
        return;
    const QTransform toClipSpace = nodeToParentTransform() * parentToClipSpace;
    const auto inFront = std::ranges::lower_bound(children_, 0, {}, &Node::zOrder_);
    const auto visitChild = [&](const auto& child) { child->visit(toClipSpace); };
    std::for_each(children_.begin(), inFront, visitChild);
    draw(toClipSpace);
    std::for_each(inFront, children_.end(), visitChild);
}

}  // namespace gl

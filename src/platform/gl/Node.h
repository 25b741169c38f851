#pragma once

#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include <memory>
#include <vector>

namespace gl {

/// An element of the scene graph. Coordinates are points, from the bottom left with y upwards.
/// Only drawing needs a RenderScope.
class Node {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Takes the child from its former parent. Children are drawn by z order and then in the order of their arrival;
    /// those of a negative z order lie behind this node.
    void addChild(std::shared_ptr<Node> child, int zOrder = 0, int tag = kNoTag);
    void removeChild(const Node& child);
    void removeAllChildren();
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }
    int zOrder() const { return zOrder_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Where the anchor point lies in the parent.
    QPointF position() const { return position_; }
    void setPosition(QPointF position) { position_ = position; }
    /// The point that the node is placed, turned and scaled by, in fractions of its content size.
    QPointF anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(QPointF anchor) { anchorPoint_ = anchor; }
    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { scaleX_ = scale; }
    void setScaleY(double scale) { scaleY_ = scale; }
    void setScale(double scale) { scaleX_ = scaleY_ = scale; }
    QSizeF contentSize() const { return contentSize_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    QTransform nodeToParentTransform() const;

    /// Draws the node and its children under the director's current projection.
    void visit();

protected:
    void setContentSize(QSizeF size) { contentSize_ = size; }
    virtual void draw(const QTransform& /*toClipSpace*/) {}

private:
    void visit(const QTransform& parentToClipSpace);

    std::vector<std::shared_ptr<Node>> children_;
    Node* parent_ = nullptr;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    QPointF position_;
    QPointF anchorPoint_;
    double rotation_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    QSizeF contentSize_{0, 0};
    bool visible_ = true;
};

/// The root of what the director draws.
class Scene : public Node {};

/// A group of nodes that share their parent's origin.
class Layer : public Node {};

}  // namespace gl

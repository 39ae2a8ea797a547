#pragma once
// A vertically scrolling area: its content size is the visible frame, its inner container holds
// the content and may be taller; dragging moves the container within its bounds. Children added
// to the view go into the container, and only what lies inside the frame is drawn. The view's
// position is its lower-left corner.
//
//   auto* rows = engine::ScrollView::create();
//   rows->setContentSize({bw, bh / 2 + 20});
//   rows->setInnerContainerSize({bw, 320.0f * q + 320});
//   rows->setTouchEnabled(true);
//   rows->addChild(rowLabel, 5);           // positioned in the container's coordinates
//   addChild(rows, 4, 10);

#include "engine/gfx/node.h"

namespace engine {

class ScrollView : public Node {
  public:
    static ScrollView* create();
    bool init() override;

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeAllChildren(bool cleanup = true) override;

    // At least the frame's size; the top of the content is shown first.
    void setInnerContainerSize(const Size& size);
    [[nodiscard]] const Size& getInnerContainerSize() const;
    [[nodiscard]] Node* getInnerContainer() const { return inner_; }
    void setContentSize(const Size& size) override;
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }

    // 0 shows the top of the content, 1 the bottom.
    [[nodiscard]] float getScrolledFraction() const;
    void jumpToTop();
    void jumpToBottom();
    // Moves the content up by dy (a drag upwards shows what lies below), within its bounds.
    void scrollBy(float dy);

  protected:
    ~ScrollView() override = default;
    void visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    [[nodiscard]] float lowestY() const;  // container y that shows the top
    void clampInner();
    bool touchBegan(const Touch& touch);
    bool scrolled(Vec2 location, float dy);

    Node* inner_ = nullptr;  // child, borrowed
    bool touchEnabled_ = false;
};

}  // namespace engine

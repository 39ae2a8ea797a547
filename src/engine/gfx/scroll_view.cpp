/*
 * Scrolls by moving one inner node vertically behind a fixed frame. Drags and scroll events both
 * end in scrollBy(), which moves the container and then clamps its y between lowestY(), where the
 * top shows, and 0, where the bottom shows. Setting either size jumps back to the top, and init()
 * must have made the container before setInnerContainerSize() is called.
 */
#include "engine/gfx/scroll_view.h"

#include <algorithm>

#include "engine/gfx/renderer.h"
#include "engine/gfx/touch_listener.h"

namespace engine {

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::init() {
    setIgnoreAnchorPointForPosition(true);
    inner_ = Node::create();
    // The base call attaches the container to the view; the override would add it to itself, as
    // inner_ is already set.
    Node::addChild(inner_, 0, kNoTag);
    TouchListener listener;
    listener.swallowTouches = true;
    listener.onTouchBegan = [this](const Touch& t) { return touchBegan(t); };
    listener.onScroll = [this](Vec2 location, float dy) { return scrolled(location, dy); };
    listener.onTouchMoved = [this](const Touch& t) { scrollBy(t.getDelta().y); };
    addTouchListener(listener);
    return true;
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (!inner_) {
        Node::addChild(child, zOrder, tag);
        return;
    }
    inner_->addChild(child, zOrder, tag);
}

void ScrollView::removeAllChildren(bool cleanup) {
    if (inner_) inner_->removeAllChildren(cleanup);
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // A larger frame may outgrow the container, so its minimum size is applied again.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& frame = getContentSize();
    inner_->setContentSize(Size(std::max(size.width, frame.width), std::max(size.height, frame.height)));
    jumpToTop();
}

const Size& ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

float ScrollView::lowestY() const {
    // Zero or negative while the container is at least as tall as the frame: 400 less 1000 gives
    // -600.
    return getContentSize().height - inner_->getContentSize().height;
}

void ScrollView::jumpToTop() {
    inner_->setPosition(0, lowestY());
}
void ScrollView::jumpToBottom() {
    inner_->setPosition(0, 0);
}

float ScrollView::getScrolledFraction() const {
    const float range = -lowestY();
    // With a range of 600, y = -150 gives 0.75; content that just fits returns 0 instead of
    // dividing by zero.
    return range <= 0 ? 0.0f : (inner_->getPosition().y - lowestY()) / range;
}

void ScrollView::scrollBy(float dy) {
    inner_->setPosition(0, inner_->getPosition().y + dy);
    clampInner();
}

void ScrollView::clampInner() {
    inner_->setPosition(0, std::clamp(inner_->getPosition().y, lowestY(), 0.0f));
}

bool ScrollView::scrolled(Vec2 location, float dy) {
    if (!touchEnabled_) return false;
    const Size& size = getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(location))) return false;
    scrollBy(dy);
    return true;
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (!touchEnabled_) return false;
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(touch.getLocation()));
}

void ScrollView::visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    // The corners go round the frame in order and through the transform, so the clip follows a
    // moved or turned view.
    renderer.pushClip({nodeToWorld.apply({0, 0}), nodeToWorld.apply({size.width, 0}),
                       nodeToWorld.apply({size.width, size.height}), nodeToWorld.apply({0, size.height})});
    Node::visitChildren(renderer, nodeToWorld);
    renderer.popClip();
}

}  // namespace engine

/*
 * Keeps the scene tree: each node holds a reference on its children, sorted by z, and a plain
 * pointer back to its parent. Entering and leaving the running scene spread from a node down to
 * its children and decide whether its timers run. Actions, timers and listeners live in the
 * director's managers, keyed by node, so cleanup and the destructor must withdraw them. Geometry
 * setters mark a cached transform as stale, and visit combines these transforms on the way down to
 * draw.
 */
#include "engine/gfx/node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/gfx/action.h"
#include "engine/gfx/director.h"
#include "engine/gfx/touch.h"

namespace engine {

Node* Node::create() {
    return createObject<Node>();
}

Node::~Node() {
    Director& director = Director::instance();
    // The managers know this node by its address, so its entries must go before the memory does.
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getScheduler().unscheduleAllForTarget(this);
    director.getEventDispatcher().removeListenersForNode(this);
    for (Node* child : children_) {
        // A child that someone else still holds lives on, and must not point to a dead parent.
        child->parent_ = nullptr;
        child->release();
    }
}

// --- children -----------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // A null child gets default values here, so that the last overload can log it.
    addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        ENGINE_LOG_ERROR("Node::addChild: no child given");
        return;
    }
    // A node has one parent at most; to move it, remove it from the old one first.
    if (child == this || child->parent_) {
        ENGINE_LOG_ERROR("Node::addChild: the child already has a parent");
        return;
    }
    child->retain();
    // Set before insertChild, which sorts by it.
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    insertChild(child);
    child->setParent(this);
    // Comes after the child is linked, so its onEnter can already use its parent. In a tree that
    // is not running, the child waits for this node's own onEnter.
    if (running_) child->onEnter();
    markDrawDirty();
}

// The binary search relies on children_ being sorted by z. With siblings at 0, 1, 1, 2 a new child
// of z 1 goes in at index 3, just before the 2.
void Node::insertChild(Node* child) {
    // After every sibling of the same z: equal z keeps the order of insertion.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                               [](int z, const Node* other) { return z < other->zOrder_; });
    children_.insert(at, child);
}

void Node::setParent(Node* parent) {
    parent_ = parent;
    transformDirty_ = true;
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes share this value, so it finds none of them. For a tag used twice, the first
    // child in z order is returned.
    if (tag == kNoTag) return nullptr;
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::detachChild(Node* child, bool cleanupChild) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Exit and cleanup run while the child still has its parent.
    if (child->running_) child->onExit();
    if (cleanupChild) child->cleanup();
    children_.erase(it);
    child->setParent(nullptr);
    markDrawDirty();
    // Last, since this may destroy the child.
    child->release();
}

void Node::removeChild(Node* child, bool cleanupChild) {
    // A null pointer or another node's child is ignored without a log line.
    if (child && child->parent_ == this) detachChild(child, cleanupChild);
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Node* child = getChildByTag(tag)) {
        detachChild(child, cleanupChild);
    } else {
        ENGINE_LOG_DEBUG("Node::removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeAllChildren(bool cleanupChildren) {
    std::vector<Node*> children;
    // The list is emptied first, so code run by onExit or cleanup sees a node without children and
    // cannot disturb this loop.
    children.swap(children_);
    for (Node* child : children) {
        if (child->running_) child->onExit();
        if (cleanupChildren) child->cleanup();
        child->setParent(nullptr);
    }
    markDrawDirty();
    // Released in a second pass, once all of them have been taken out of the tree.
    for (Node* child : children) child->release();
}

void Node::removeFromParent(bool cleanupSelf) {
    // The parent's reference may be the last one, so nothing may touch this node after the call.
    if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::setLocalZOrder(int zOrder) {
    if (zOrder == zOrder_) return;
    zOrder_ = zOrder;
    if (parent_) {
        auto& siblings = parent_->children_;
        // Taken out and put back to keep the list sorted. The node lands after siblings of the
        // same z: the first of 0, 1, 1 becomes the last when it is set to 1.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_->insertChild(this);
    }
    markDrawDirty();
}

// --- geometry -----------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    // An equal value leaves the cached transform valid and asks for no redraw; most setters below
    // do the same.
    if (position == position_) return;
    position_ = position;
    transformDirty_ = true;
    markDrawDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    transformDirty_ = true;
    markDrawDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    // The anchor is a fraction of the size, so a new size moves the pivot.
    transformDirty_ = true;
    markDrawDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
    markDrawDirty();
}

void Node::setRotation(float degreesClockwise) {
    if (degreesClockwise == rotation_) return;
    rotation_ = degreesClockwise;
    transformDirty_ = true;
    markDrawDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == scaleX_ && scaleY == scaleY_) return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    transformDirty_ = true;
    markDrawDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
    // Rebuilt on first use after a change, so several setters in a row cost one calculation.
    if (!transformDirty_) return localTransform_;
    const Vec2 anchorInPoints(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    // The anchor sits at the position; with ignoreAnchor the lower-left corner does, and rotation and
    // scale still turn about the anchor.
    const Vec2 pivot = anchorInPoints;
    // For a 100 by 50 node at (200, 100) with anchor (0.5, 0.5), the lower-left corner ends up at
    // (150, 75), or at (200, 100) when the anchor is ignored.
    const Vec2 placed = ignoreAnchor_ ? position_ + anchorInPoints : position_;
    AffineTransform t = AffineTransform::translation(placed.x, placed.y);
    if (rotation_ != 0.0f) t = t * AffineTransform::rotationClockwise(rotation_);
    if (scaleX_ != 1.0f || scaleY_ != 1.0f) t = t * AffineTransform::scaling(scaleX_, scaleY_);
    // The rightmost factor acts on a point first: the pivot moves to the origin, then come scale,
    // rotation and the move into place. Another order would turn the node about the wrong point.
    t = t * AffineTransform::translation(-pivot.x, -pivot.y);
    localTransform_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor goes on the left, as its transform applies after those below it.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const {
    return convertToNodeSpace(touch.getLocation());
}

Rect Node::getBoundingBox() const {
    const AffineTransform t = getNodeToParentTransform();
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // outermost. A 100 by 50 node turned by 90 degrees gives a box 50 wide and 100 tall. Children
    // outside the content size do not count.
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                             t.apply({contentSize_.width, contentSize_.height}),
                             t.apply({0, contentSize_.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// --- look ---------------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    markDrawDirty();
}

void Node::setColor(const Color3B& color) {
    if (color == color_) return;
    color_ = color;
    markDrawDirty();
}

void Node::setOpacity(std::uint8_t opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    markDrawDirty();
}

// --- actions ------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        ENGINE_LOG_ERROR("Node::runAction: no action given");
        return nullptr;
    }
    // The action manager steps the action; the node keeps no pointer to it.
    Director::instance().getActionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    Director::instance().getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::instance().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::instance().getActionManager().removeActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return Director::instance().getActionManager().numberOfRunningActionsInTarget(this);
}

// --- timed callbacks ----------------------------------------------------------------------------

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    Scheduler& scheduler = Director::instance().getScheduler();
    scheduler.schedule(this, key, std::move(callback), interval);
    // A timer added to a node outside the running scene, or to a paused one, is held back from the
    // start.
    updateTimerPause();
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    Scheduler& scheduler = Director::instance().getScheduler();
    scheduler.schedule(this, key, std::move(callback), 0, 0, delay);
    updateTimerPause();
}

void Node::unschedule(const std::string& key) {
    Director::instance().getScheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::instance().getScheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().getScheduler().isScheduled(this, key);
}

void Node::updateTimerPause() {
    // Timers run only while the node is in the running scene and not paused. Whatever changes
    // either flag must call this afterwards.
    Director::instance().getScheduler().setTargetPaused(this, !running_ || paused_);
}

// --- input --------------------------------------------------------------------------------------

ListenerId Node::addTouchListener(const TouchListener& listener) {
    return Director::instance().getEventDispatcher().addTouchListener(this, listener);
}

ListenerId Node::addKeyListener(const KeyListener& listener) {
    return Director::instance().getEventDispatcher().addKeyListener(this, listener);
}

void Node::removeListener(ListenerId id) {
    Director::instance().getEventDispatcher().removeListener(id);
}

void Node::removeAllListeners() {
    Director::instance().getEventDispatcher().removeListenersForNode(this);
}

// --- life ---------------------------------------------------------------------------------------

void Node::pause() {
    // Sets this node's flags only; its children are not paused with it.
    paused_ = true;
    inputPaused_ = true;
    updateTimerPause();
}

void Node::resume() {
    paused_ = false;
    // Also lifts an earlier pauseInput.
    inputPaused_ = false;
    updateTimerPause();
}

void Node::pauseInput() {
    inputPaused_ = true;
}
void Node::resumeInput() {
    inputPaused_ = false;
}

void Node::onEnter() {
    // Set before the children enter, so a child added meanwhile is entered by addChild at once.
    running_ = true;
    updateTimerPause();
    // Copy: a child's onEnter may add or remove siblings.
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        // Skips a child that addChild has already entered, which would otherwise enter twice, and
        // one that has since moved away.
        if (!child->running_ && child->parent_ == this) child->onEnter();
    }
}

void Node::onExit() {
    // Cleared first, so a child added during the exit is not entered.
    running_ = false;
    updateTimerPause();
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->running_ && child->parent_ == this) child->onExit();
    }
}

void Node::cleanup() {
    // Removing a node without this step keeps its actions, timers and listeners for when it is
    // added again.
    stopAllActions();
    unscheduleAllCallbacks();
    removeAllListeners();
    const std::vector<Node*> children = children_;
    // Goes through the whole subtree, whether or not a child is running.
    for (Node* child : children) child->cleanup();
}

// --- drawing ------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Hides the whole subtree, as the children are reached only from here.
    if (!visible_) return;
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    visitChildren(renderer, nodeToWorld);
}

void Node::visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld) {
    std::size_t i = 0;
    // Children below zero lie behind this node's own drawing and the rest in front: with z -1, 0
    // and 2 the order is -1, the node, 0, 2. One index serves both loops because the list is
    // sorted.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, nodeToWorld);
    draw(renderer, nodeToWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, nodeToWorld);
}

// A plain node draws nothing and serves to group and place its children.
void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine

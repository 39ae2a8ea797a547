#pragma once
// The node tree: every visible thing on a screen is a Node with children ordered by z, found again
// by tag, placed in its parent's coordinates (design units, origin lower left, y up) by position,
// anchor, content size, clockwise rotation in degrees and scale. A node also runs actions, timed
// callbacks and input handlers while it is in the running scene and not paused.
//
//   auto* panel = engine::Node::create();
//   panel->setContentSize({1280, 800});
//   screen->addChild(panel, 1, 101);
//   screen->getChildByTag(101)->runAction(engine::MoveBy::create(0.3f, {-640, 0}));
//   schedule(&GameScene::onStep, 0.5f);          // inside a Node subclass
//
// Children are kept sorted by z on insertion (stable for equal z), so drawing and touch order never
// need a sort per frame. Removing a node from its parent stops its actions, timers and handlers.

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/color.h"
#include "engine/gfx/geometry.h"

namespace engine {

class Action;
class Renderer;
struct Touch;
struct TouchListener;
struct KeyListener;
using ListenerId = std::uint64_t;

class Node : public Ref {
  public:
    Node() = default;
    static constexpr int kNoTag = -1;

    static Node* create();
    virtual bool init() { return true; }

    // --- children -------------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    // The one overload that containers redirecting their children (a scroll view) override.
    virtual void addChild(Node* child, int zOrder, int tag);
    [[nodiscard]] Node* getChildByTag(int tag) const;
    template <class T>
    [[nodiscard]] T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    // Takes the node out of its parent; with cleanup its actions, timers and handlers (and those of
    // its subtree) end too. The node is freed now unless somebody else holds it.
    void removeFromParent(bool cleanup = true);
    [[nodiscard]] const std::vector<Node*>& getChildren() const { return children_; }
    [[nodiscard]] std::size_t getChildrenCount() const { return children_.size(); }
    [[nodiscard]] Node* getParent() const { return parent_; }
    // Called by addChild and removeChild; subclasses may extend it.
    virtual void setParent(Node* parent);

    void setLocalZOrder(int zOrder);
    [[nodiscard]] int getLocalZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& getName() const { return name_; }

    // --- geometry -------------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    [[nodiscard]] const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    // (0, 0) lower left, (1, 1) upper right of the content; rotation and scale turn about it.
    virtual void setAnchorPoint(const Vec2& anchor);
    [[nodiscard]] const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(const Size& size);
    [[nodiscard]] const Size& getContentSize() const { return contentSize_; }
    // When set (layers, scenes), the position is the lower-left corner whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setRotation(float degreesClockwise);
    [[nodiscard]] float getRotation() const { return rotation_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }
    [[nodiscard]] float getScale() const { return scaleX_; }

    [[nodiscard]] AffineTransform getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    [[nodiscard]] Vec2 convertTouchToNodeSpace(const Touch& touch) const;
    // The content rectangle in the parent's coordinates (axis-aligned bounds).
    [[nodiscard]] Rect getBoundingBox() const;

    // --- look -----------------------------------------------------------------------------------
    virtual void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const { return visible_; }
    // A multiplicative tint; (255, 255, 255) draws the picture as it is.
    virtual void setColor(const Color3B& color);
    [[nodiscard]] const Color3B& getColor() const { return color_; }
    virtual void setOpacity(std::uint8_t opacity);
    [[nodiscard]] std::uint8_t getOpacity() const { return opacity_; }

    // --- actions --------------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] std::size_t getNumberOfRunningActions() const;

    // --- timed callbacks ------------------------------------------------------------------------
    using TimerCallback = std::function<void(float)>;
    // Calls callback every interval seconds (0: every frame) while the node runs and is not paused.
    void schedule(TimerCallback callback, float interval, const std::string& key);
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    // A member function of the node itself: schedule(&GameScene::onStep, 0.5f).
    template <class T>
    void schedule(void (T::*method)(float), float interval) {
        static_assert(std::is_base_of_v<Node, T>);
        T* self = static_cast<T*>(this);
        schedule([self, method](float dt) { (self->*method)(dt); }, interval, memberKey(method));
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unschedule(memberKey(method));
    }
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    [[nodiscard]] bool isScheduled(const std::string& key) const;

    // --- input ----------------------------------------------------------------------------------
    // Handlers are asked in drawing order from the top while the node is in the running scene,
    // visible and not paused. The returned id removes one handler, also from inside its own call.
    ListenerId addTouchListener(const TouchListener& listener);
    ListenerId addKeyListener(const KeyListener& listener);
    void removeListener(ListenerId id);
    void removeAllListeners();

    // --- life -----------------------------------------------------------------------------------
    // Pausing stops the node's own timers, actions and input handlers (not its children's).
    virtual void pause();
    virtual void resume();
    // Pauses or resumes only the input handlers, e.g. to keep the back key of a paused screen alive.
    void pauseInput();
    void resumeInput();
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] bool isInputPaused() const { return inputPaused_; }
    // Called when the node joins or leaves the running scene; overrides must call the base.
    virtual void onEnter();
    virtual void onExit();
    [[nodiscard]] bool isRunning() const { return running_; }
    [[nodiscard]] bool areActionsActive() const { return running_ && !paused_; }
    [[nodiscard]] bool isInputActive() const { return running_ && !inputPaused_; }
    // Stops actions and timers and removes handlers, for this node and its subtree.
    void cleanup();

    // --- keyboard -------------------------------------------------------------------------------
    // A node the keyboard's focus may stop on besides the menu items (a playable card), pressed by
    // a tap at its tap point (node space; the middle of its bounds when unset), a spot no neighbour
    // covers. Views whose focus depends on their state override the queries.
    void setKeyboardFocusable(bool focusable, std::optional<Vec2> tapPoint = std::nullopt) {
        keyboardFocusable_ = focusable;
        keyboardTapPoint_ = tapPoint;
    }
    [[nodiscard]] virtual bool isKeyboardFocusable() const { return keyboardFocusable_; }
    // The control a dialog's keyboard focus starts on (its safe answer): the first navigation key
    // shows the focus there, and Enter or Space presses it before any key has moved the focus.
    void setKeyboardDefault(bool isDefault) { keyboardDefault_ = isDefault; }
    [[nodiscard]] bool isKeyboardDefault() const { return keyboardDefault_; }
    // What the focus ring goes round, in node space: the content by default.
    [[nodiscard]] virtual Rect keyboardBounds() const {
        return Rect(0, 0, contentSize_.width, contentSize_.height);
    }
    [[nodiscard]] virtual Vec2 keyboardTapPoint() const {
        const Rect bounds = keyboardBounds();
        return keyboardTapPoint_.value_or(Vec2(bounds.midX(), bounds.midY()));
    }

    // --- drawing --------------------------------------------------------------------------------
    void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws the node's own content in node space (0, 0)-(content size); nothing for a plain node.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // Bumped by every change that alters a frame, so an unchanged scene need not be drawn again.
    [[nodiscard]] static std::uint64_t drawRevision() { return s_drawRevision; }
    static void markDrawDirty() { ++s_drawRevision; }

  protected:
    ~Node() override;

    // Children drawn and visited in this order; a clipping node overrides it to wrap them.
    virtual void visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld);

  private:
    template <class M>
    static std::string memberKey(M method) {
        std::string key(sizeof method, '\0');
        std::memcpy(key.data(), &method, sizeof method);
        return "member:" + key;
    }
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    void updateTimerPause();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // retained; sorted by z, stable
    int zOrder_ = 0;
    int tag_ = kNoTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    bool ignoreAnchor_ = false;
    mutable AffineTransform localTransform_;
    mutable bool transformDirty_ = true;

    bool keyboardFocusable_ = false;
    bool keyboardDefault_ = false;
    std::optional<Vec2> keyboardTapPoint_;

    bool visible_ = true;
    Color3B color_;
    std::uint8_t opacity_ = 255;

    bool running_ = false;
    bool paused_ = false;
    bool inputPaused_ = false;

    inline static std::uint64_t s_drawRevision = 0;
};

}  // namespace engine

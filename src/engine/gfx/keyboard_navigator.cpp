#include "engine/gfx/keyboard_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/gfx/director.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item.h"
#include "engine/gfx/node.h"
#include "engine/gfx/scene.h"

namespace engine {
namespace {

// The touch id of the keyboard's taps, apart from the mouse's.
constexpr int kKeyboardTouchId = 7;
// Controls whose tops are this close read as one row.
constexpr float kRowTolerance = 24.0f;

bool isPressableItem(const Node* node) {
    const auto* item = dynamic_cast<const MenuItem*>(node);
    if (!item || !item->isEnabled()) return false;
    const auto* menu = dynamic_cast<const Menu*>(item->getParent());
    return menu && menu->isEnabled() && menu->isInputActive();
}

struct Ranked {
    Node* node;
    std::size_t rank;
};

// Every visible node in drawing order.
void collect(Node* node, std::vector<Ranked>& out) {
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], out);
    out.push_back({node, out.size()});
    for (; i < children.size(); ++i) collect(children[i], out);
}

Vec2 centre(const Rect& r) {
    return {r.midX(), r.midY()};
}

Node* defaultControl(const std::vector<Node*>& controls) {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [](const Node* node) { return node->isKeyboardDefault(); });
    return found == controls.end() ? nullptr : *found;
}

}  // namespace

Rect KeyboardNavigator::worldRect(const Node* node) {
    const AffineTransform t = node->getNodeToWorldTransform();
    const Rect b = node->keyboardBounds();
    const Vec2 corners[4] = {t.apply({b.minX(), b.minY()}), t.apply({b.maxX(), b.minY()}),
                             t.apply({b.maxX(), b.maxY()}), t.apply({b.minX(), b.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

std::vector<Node*> KeyboardNavigator::candidates() const {
    std::vector<Node*> result;
    Scene* scene = director_.getRunningScene();
    if (!scene) return result;
    std::vector<Ranked> drawn;
    collect(scene, drawn);

    // A swallowing handler over the whole screen is a dialog: nothing drawn before it is reachable.
    const Size design = director_.getDesignSize();
    const auto swallowing = director_.getEventDispatcher().swallowingNodes();
    const std::unordered_set<const Node*> swallowers(swallowing.begin(), swallowing.end());
    std::size_t barrier = 0;
    for (const Ranked& r : drawn) {
        if (!swallowers.contains(r.node)) continue;
        const Rect area = worldRect(r.node);
        if (area.minX() <= 1 && area.minY() <= 1 && area.maxX() >= design.width - 1 &&
            area.maxY() >= design.height - 1) {
            barrier = std::max(barrier, r.rank);
        }
    }
    for (const Ranked& r : drawn) {
        if (r.rank < barrier) continue;
        const bool focusable =
            (r.node->isKeyboardFocusable() && r.node->isInputActive()) || isPressableItem(r.node);
        if (!focusable) continue;
        const Rect area = worldRect(r.node);
        if (area.size.width <= 0 || area.size.height <= 0) continue;
        // Off the screen (a seat's cards lying outside it) is not reachable either.
        if (area.maxX() < 0 || area.minX() > design.width || area.maxY() < 0 || area.minY() > design.height)
            continue;
        result.push_back(r.node);
    }
    // Reading order: rows from the top, left to right within a row.
    std::stable_sort(result.begin(), result.end(), [](const Node* a, const Node* b) {
        const Rect ra = worldRect(a), rb = worldRect(b);
        if (std::fabs(ra.maxY() - rb.maxY()) > kRowTolerance) return ra.maxY() > rb.maxY();
        return ra.minX() < rb.minX();
    });
    return result;
}

bool KeyboardNavigator::handleKey(KeyCode key, KeyModifiers modifiers) {
    const bool navigation = key == KeyCode::Left || key == KeyCode::Right || key == KeyCode::Up ||
                            key == KeyCode::Down || key == KeyCode::Tab;
    const bool pressing = key == KeyCode::Enter || key == KeyCode::Space;
    if ((!navigation && !pressing) || modifiers.ctrl || modifiers.alt) return false;
    const std::vector<Node*> controls = candidates();
    if (controls.empty()) return false;
    const bool known =
        focused_ && std::find(controls.begin(), controls.end(), focused_.get()) != controls.end();
    if (pressing) {
        if (!isShown() || !known) {
            // Before the focus is shown, Enter presses a dialog's default answer, if it has one.
            Node* answer = defaultControl(controls);
            if (!answer) return false;
            press(answer);
            return true;
        }
        press(focused_.get());
        return true;
    }
    if (!known || !shown_) {
        // The first key shows the focus where it is, or on the default control, or on the first.
        Node* start = defaultControl(controls);
        focus(known ? focused_.get() : start ? start : controls.front());
        shown_ = true;
        return true;
    }
    if (key == KeyCode::Tab) {
        const auto at = std::find(controls.begin(), controls.end(), focused_.get()) - controls.begin();
        const auto n = static_cast<std::ptrdiff_t>(controls.size());
        const auto next = modifiers.shift ? (at + n - 1) % n : (at + 1) % n;
        focus(controls[static_cast<std::size_t>(next)]);
        return true;
    }
    const Vec2 directions[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const int index = key == KeyCode::Left ? 0 : key == KeyCode::Right ? 1 : key == KeyCode::Up ? 2 : 3;
    move(directions[index], controls);
    return true;
}

void KeyboardNavigator::move(Vec2 direction, const std::vector<Node*>& controls) {
    const Vec2 from = centre(worldRect(focused_.get()));
    Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Node* control : controls) {
        if (control == focused_.get()) continue;
        const Vec2 offset = centre(worldRect(control)) - from;
        const float along = offset.x * direction.x + offset.y * direction.y;
        if (along <= 1.0f) continue;
        const float across = std::fabs(offset.x * direction.y - offset.y * direction.x);
        // Straight ahead wins over near but to the side.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    if (best) focus(best);
}

void KeyboardNavigator::press(Node* node) {
    RefPtr<Node> keep(node);  // the tap may remove it
    const Vec2 point = node->convertToWorldSpace(node->keyboardTapPoint());
    director_.dispatchTouchBegan(point, kKeyboardTouchId);
    director_.dispatchTouchEnded(point, kKeyboardTouchId);
}

void KeyboardNavigator::focus(Node* node) {
    if (node) lastCentre_ = centre(worldRect(node));
    if (focused_.get() == node) return;
    focused_.reset(node);
    Node::markDrawDirty();
}

void KeyboardNavigator::update() {
    // Nothing to keep: no focus, and none shown that should come back when controls do.
    if (!focused_ && !shown_) return;
    const std::vector<Node*> controls = candidates();
    if (focused_ && std::find(controls.begin(), controls.end(), focused_.get()) != controls.end()) {
        const Vec2 now = centre(worldRect(focused_.get()));
        if (now != lastCentre_) {  // it moved (a re-fan): the ring follows
            lastCentre_ = now;
            Node::markDrawDirty();
        }
        return;
    }
    // Its control went away. Covered by a dialog, it gets the focus back when the dialog goes;
    // otherwise (the card was played) the nearest control takes it.
    if (covered_ && !covered_->isRunning()) covered_.reset();
    if (!covered_ && focused_ && focused_->isRunning()) covered_ = focused_;
    if (covered_ && std::find(controls.begin(), controls.end(), covered_.get()) != controls.end()) {
        focus(covered_.get());
        covered_.reset();
        return;
    }
    // A dialog that came up over it starts on its default answer, if it has one.
    if (Node* start = defaultControl(controls)) {
        focus(start);
        return;
    }
    Node* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Node* control : controls) {
        const Vec2 offset = centre(worldRect(control)) - lastCentre_;
        const float distance = offset.x * offset.x + offset.y * offset.y;
        if (distance < best) {
            best = distance;
            nearest = control;
        }
    }
    focus(nearest);
}

void KeyboardNavigator::reset() {
    focused_.reset();
    covered_.reset();
    shown_ = false;
}

std::optional<Rect> KeyboardNavigator::ring() const {
    if (!isShown()) return std::nullopt;
    return worldRect(focused_.get());
}

}  // namespace engine

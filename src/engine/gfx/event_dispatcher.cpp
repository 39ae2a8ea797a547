/*
 * Keeps touch and key handlers in one list and offers events to those whose nodes are visible
 * under the given root and accept input, topmost first. The handlers that accept a new touch are
 * stored in touches_ under its id, and its later moves and end go to them alone. Handlers may
 * change the list while they run, so dispatching walks copies and looks each id up again before
 * calling it. Moves and ends for an id not in touches_ are ignored.
 */
#include "engine/gfx/event_dispatcher.h"

#include <algorithm>

#include "engine/gfx/node.h"

namespace engine {
namespace {

// Numbers every visible node under root in drawing order: children below z 0, the node, the rest.
void collectDrawingOrder(Node* node, std::unordered_map<const Node*, std::size_t>& order) {
    // A hidden node takes its whole subtree with it, so its descendants get no number and hear
    // nothing.
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    // The split relies on children being sorted by z order: with z values -1, 0 and 2, the first
    // child gets 0, the node 1 and the others 2 and 3.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectDrawingOrder(children[i], order);
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) collectDrawingOrder(children[i], order);
}

}  // namespace

ListenerId EventDispatcher::addTouchListener(Node* node, const TouchListener& listener) {
    Entry entry;
    // Ids only grow, so a removed handler's id still held by a touch matches no later entry, and a
    // larger id means a newer handler.
    entry.id = nextId_++;
    entry.node = node;
    entry.touch = std::make_shared<TouchListener>(listener);
    entries_.push_back(std::move(entry));
    return entries_.back().id;
}

ListenerId EventDispatcher::addKeyListener(Node* node, const KeyListener& listener) {
    Entry entry;
    entry.id = nextId_++;
    entry.node = node;
    entry.key = std::make_shared<KeyListener>(listener);
    entries_.push_back(std::move(entry));
    return entries_.back().id;
}

void EventDispatcher::removeListener(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void EventDispatcher::removeListenersForNode(const Node* node) {
    std::erase_if(entries_, [node](const Entry& e) { return e.node == node; });
}

void EventDispatcher::removeAllListeners() {
    entries_.clear();
    touches_.clear();
}

std::size_t EventDispatcher::listenerCount(const Node* node) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [node](const Entry& e) { return e.node == node; }));
}

const EventDispatcher::Entry* EventDispatcher::find(ListenerId id) const {
    for (const auto& entry : entries_) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

std::vector<EventDispatcher::Entry> EventDispatcher::orderedEntries(Node* root, bool touch) const {
    std::vector<Entry> result;
    if (!root) return result;
    std::unordered_map<const Node*, std::size_t> order;
    collectDrawingOrder(root, order);
    std::vector<std::pair<std::size_t, const Entry*>> ranked;
    for (const auto& entry : entries_) {
        if ((touch ? !entry.touch : !entry.key) || !entry.node->isInputActive()) continue;
        auto it = order.find(entry.node);
        if (it != order.end()) ranked.emplace_back(it->second, &entry);
    }
    // Top of the drawing order first; for one node the newest handler first.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& l, const auto& r) {
        if (l.first != r.first) return l.first > r.first;
        return l.second->id > r.second->id;
    });
    // The result holds copies rather than pointers into entries_, which would dangle once a
    // handler adds or removes one. The shared pointers in them also keep each listener alive
    // during dispatch.
    result.reserve(ranked.size());
    for (const auto& [rank, entry] : ranked) result.push_back(*entry);
    return result;
}

void EventDispatcher::dispatchTouchBegan(Node* root, int touchId, Vec2 location) {
    ActiveTouch& active = touches_[touchId];
    active.touch = Touch{touchId, location, location, location};
    active.claimants.clear();
    // Handlers get a copy, because one that calls removeAllListeners destroys the entry that
    // active refers to.
    const Touch touch = active.touch;
    std::vector<ListenerId> claimants;
    for (const Entry& entry : orderedEntries(root, true)) {
        const Entry* live = find(entry.id);  // an earlier handler may have removed this one
        if (!live || !live->node->isInputActive() || !entry.touch->onTouchBegan) continue;
        if (!entry.touch->onTouchBegan(touch)) continue;
        claimants.push_back(entry.id);
        if (entry.touch->swallowTouches) break;
    }
    if (claimants.empty()) {
        touches_.erase(touchId);
    } else {
        touches_[touchId].claimants = std::move(claimants);
    }
}

void EventDispatcher::dispatchTouchMoved(int touchId, Vec2 location) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) return;
    it->second.touch.previousLocation = it->second.touch.location;
    it->second.touch.location = location;
    const Touch touch = it->second.touch;
    const std::vector<ListenerId> claimants = it->second.claimants;
    for (ListenerId id : claimants) {
        const Entry* live = find(id);
        if (!live || !live->node->isInputActive() || !live->touch->onTouchMoved) continue;
        // Holding the listener keeps the running function alive if it removes its own handler,
        // which could otherwise free it in mid-call.
        auto listener = live->touch;
        listener->onTouchMoved(touch);
    }
}

void EventDispatcher::dispatchTouchEnded(int touchId, Vec2 location) {
    endTouch(touchId, location, false);
}

void EventDispatcher::dispatchTouchCancelled(int touchId) {
    auto it = touches_.find(touchId);
    if (it != touches_.end()) endTouch(touchId, it->second.touch.location, true);
}

void EventDispatcher::endTouch(int touchId, Vec2 location, bool cancelled) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) return;
    Touch touch = it->second.touch;
    touch.previousLocation = touch.location;
    touch.location = location;
    const std::vector<ListenerId> claimants = std::move(it->second.claimants);
    // The entry goes before any handler runs, so a handler that begins a new touch with the same
    // id gets a fresh entry that is not erased here.
    touches_.erase(it);
    for (ListenerId id : claimants) {
        const Entry* live = find(id);
        // Unlike for moves, input activity is not checked, so a handler whose node was paused
        // during the touch still learns that it ended.
        if (!live) continue;
        auto listener = live->touch;
        const auto& handler = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        if (handler) handler(touch);
    }
}

void EventDispatcher::dispatchScroll(Node* root, Vec2 location, float dy) {
    for (const Entry& entry : orderedEntries(root, true)) {
        const Entry* live = find(entry.id);
        if (!live || !live->node->isInputActive()) continue;
        if (entry.touch->onScroll && entry.touch->onScroll(location, dy)) return;
        // A swallowing handler stops the wheel only while the pointer is within its node's content
        // box. The location is converted first because that box starts at the node's own (0, 0).
        if (entry.touch->swallowTouches) {
            const Size& size = entry.node->getContentSize();
            if (Rect(0, 0, size.width, size.height).containsPoint(entry.node->convertToNodeSpace(location)))
                return;
        }
    }
}

std::vector<const Node*> EventDispatcher::swallowingNodes() const {
    std::vector<const Node*> nodes;
    for (const auto& entry : entries_) {
        // Nodes come in the order their handlers were added, not drawn, and one with two
        // swallowing handlers appears twice.
        if (entry.touch && entry.touch->swallowTouches && entry.node->isInputActive())
            nodes.push_back(entry.node);
    }
    return nodes;
}

void EventDispatcher::dispatchKeyPressed(Node* root, KeyCode key) {
    for (const Entry& entry : orderedEntries(root, false)) {
        const Entry* live = find(entry.id);
        // A listener without this callback is passed over before swallowKeys is read, so it does
        // not block the key from those below.
        if (!live || !live->node->isInputActive() || !entry.key->onKeyPressed) continue;
        entry.key->onKeyPressed(key);
        if (entry.key->swallowKeys) return;
    }
}

void EventDispatcher::dispatchKeyReleased(Node* root, KeyCode key) {
    for (const Entry& entry : orderedEntries(root, false)) {
        const Entry* live = find(entry.id);
        if (!live || !live->node->isInputActive() || !entry.key->onKeyReleased) continue;
        entry.key->onKeyReleased(key);
        if (entry.key->swallowKeys) return;
    }
}

}  // namespace engine

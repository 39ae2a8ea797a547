#pragma once
// Delivers touches and keys to the handlers of the nodes in the running scene.
//
// Touch handlers are asked in drawing order from the top (the node drawn last first; for one node
// the handler added last first). Nodes that are hidden, paused for input or outside the running
// scene hear nothing. Handlers may add or remove handlers, themselves included, while they run.
//
//   auto id = dispatcher.addTouchListener(card, listener);
//   dispatcher.removeListener(id);

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/key_listener.h"
#include "engine/gfx/touch_listener.h"

namespace engine {

class Node;
using ListenerId = std::uint64_t;

class EventDispatcher {
  public:
    ListenerId addTouchListener(Node* node, const TouchListener& listener);
    ListenerId addKeyListener(Node* node, const KeyListener& listener);
    void removeListener(ListenerId id);
    void removeListenersForNode(const Node* node);
    void removeAllListeners();
    [[nodiscard]] std::size_t listenerCount(const Node* node) const;

    // root: the running scene; location in design units.
    void dispatchTouchBegan(Node* root, int touchId, Vec2 location);
    void dispatchTouchMoved(int touchId, Vec2 location);
    void dispatchTouchEnded(int touchId, Vec2 location);
    void dispatchTouchCancelled(int touchId);
    // The wheel goes from the top down to the first handler that scrolls; a swallowing handler whose
    // node lies under the pointer (a dialog over a list) stops it on its way.
    void dispatchScroll(Node* root, Vec2 location, float dy);
    void dispatchKeyPressed(Node* root, KeyCode key);
    void dispatchKeyReleased(Node* root, KeyCode key);
    // The input-active nodes whose touch handler swallows (dialogs, menus, cards).
    [[nodiscard]] std::vector<const Node*> swallowingNodes() const;

  private:
    struct Entry {
        ListenerId id = 0;
        Node* node = nullptr;
        std::shared_ptr<TouchListener> touch;
        std::shared_ptr<KeyListener> key;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<ListenerId> claimants;
    };

    std::vector<Entry> orderedEntries(Node* root, bool touch) const;
    const Entry* find(ListenerId id) const;
    void endTouch(int touchId, Vec2 location, bool cancelled);

    std::vector<Entry> entries_;
    std::map<int, ActiveTouch> touches_;
    ListenerId nextId_ = 1;
};

}  // namespace engine

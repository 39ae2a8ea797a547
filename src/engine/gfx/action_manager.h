#pragma once
// Keeps the running actions of all nodes and advances them once per frame, skipping the nodes that
// are paused or not in the running scene.
//
//   node->runAction(action);   // goes through the director's action manager

#include <cstddef>
#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/action.h"

namespace engine {

class Action;
class Node;

class ActionManager {
  public:
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActions();
    [[nodiscard]] std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void update(float dt);

  private:
    struct Entry {
        Node* target;
        RefPtr<Action> action;
        bool removed = false;
    };
    void sweep();

    std::vector<Entry> entries_;
    bool updating_ = false;
};

}  // namespace engine

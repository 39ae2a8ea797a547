/*
 * Holds one entry per running action and steps them in the order they were added. Removing an
 * action stops it at once but only marks its entry; sweep erases marked entries later. While
 * update is running, updating_ holds that erasure back until its loop has ended, so callbacks may
 * add and remove actions freely.
 */
#include "engine/gfx/action_manager.h"

#include <algorithm>

#include "engine/gfx/action.h"
#include "engine/gfx/node.h"

namespace engine {

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    // The entry takes its reference before the action starts, so the action is already owned when
    // onStart runs.
    entries_.push_back(Entry{target, RefPtr<Action>(action)});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (auto& entry : entries_) {
        if (!entry.removed && entry.action.get() == action) {
            entry.removed = true;
            entry.action->stop();
        }
    }
    if (!updating_) sweep();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (auto& entry : entries_) {
        if (!entry.removed && entry.target == target) {
            entry.removed = true;
            entry.action->stop();
        }
    }
    if (!updating_) sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (auto& entry : entries_) {
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) {
            entry.removed = true;
            entry.action->stop();
            break;
        }
    }
    if (!updating_) sweep();
}

void ActionManager::removeAllActions() {
    for (auto& entry : entries_) {
        if (!entry.removed) {
            entry.removed = true;
            entry.action->stop();
        }
    }
    if (!updating_) sweep();
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [target](const Entry& e) {
        return !e.removed && e.target == target && !e.action->isDone();
    }));
}

void ActionManager::update(float dt) {
    updating_ = true;
    const std::size_t count = entries_.size();  // actions started during this update wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        // Entries are reached by index, not by iterator or reference, because a callback that adds
        // an action can make the vector reallocate.
        if (entries_[i].removed || !entries_[i].target->areActionsActive()) continue;
        // Keep both alive: the action's callback may remove its node or stop the action.
        RefPtr<Node> target(entries_[i].target);
        RefPtr<Action> action = entries_[i].action;
        action->step(dt);
        // A callback that removed this action has already marked the entry and called stop, so
        // only an action that ended by itself is stopped here.
        if (action->isDone() && !entries_[i].removed) {
            entries_[i].removed = true;
            action->stop();
        }
    }
    updating_ = false;
    sweep();
}

void ActionManager::sweep() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace engine

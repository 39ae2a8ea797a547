/*
 * Makes an action that calls finish() before its callback and returns the step it was given; the
 * overload without a node wraps the plain function.
 */
#include "engine/gfx/call_func.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return create(std::function<void(Node*)>([f = std::move(function)](Node*) {
        if (f) f();
    }));
}

CallFunc* CallFunc::create(std::function<void(Node*)> function) {
    auto* action = new CallFunc(std::move(function));
    action->autorelease();
    return action;
}

double CallFunc::advance(double dt) {
    finish();
    if (function_) function_(getTarget());
    return dt;
}

}  // namespace engine

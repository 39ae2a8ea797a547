/*
 * Sets up a node that covers the director's visible size, read once in init().
 */
#include "engine/gfx/scene.h"

#include "engine/gfx/director.h"

namespace engine {

Scene* Scene::create() {
    return createObject<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

}  // namespace engine

/*
 * Makes a layer as large as the director's visible area, turning and scaling about its centre.
 */
#include "engine/gfx/layer.h"

#include "engine/gfx/director.h"

namespace engine {

Layer* Layer::create() {
    return createObject<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

}  // namespace engine

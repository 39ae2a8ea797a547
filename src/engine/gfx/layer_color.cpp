/*
 * Draws one rectangle over the node's whole content area, in the node's own colour and opacity.
 * The create functions run initWithColor, which stores the fill, and draw reads it back.
 */
#include "engine/gfx/layer_color.h"

#include "engine/gfx/director.h"
#include "engine/gfx/renderer.h"

namespace engine {

LayerColor* LayerColor::create() {
    return createObject<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        // A failed set-up gives up the creation reference here; a good one passes it to
        // autorelease.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size size = Director::instance().getVisibleSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Named with its class on purpose: a virtual init() would call LayerColor::init, which comes
    // back here without end.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Must follow Layer::init, which sets the full visible size.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    renderer.fillRect(nodeToWorld, Rect(0, 0, size.width, size.height), getFillColor());
}

}  // namespace engine

/*
 * Draws one scene at a time under a rectangle of the fade colour, whose opacity rises and then
 * falls with the progress handed in by the base class.
 */
#include "engine/gfx/transition_fade.h"

#include <cmath>

#include "engine/gfx/renderer.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* incoming, Color3B color) {
    auto* transition = new TransitionFade();
    if (!transition->initWithDuration(duration, incoming)) {
        transition->release();
        return nullptr;
    }
    transition->fadeColor_ = color;
    transition->autorelease();
    return transition;
}

void TransitionFade::drawScenes(Renderer& renderer, const AffineTransform& nodeToWorld, float progress) {
    // The swap falls where the cover is opaque, so it is not seen: progress 0.25 gives cover 0.5
    // and alpha 128, progress 0.5 gives alpha 255.
    Scene* shown = progress < 0.5f ? getOutgoingScene() : getIncomingScene();
    if (shown) shown->visit(renderer, nodeToWorld);
    // Covered fully at the midpoint, clear at both ends.
    const float cover = 1.0f - std::fabs(progress * 2.0f - 1.0f);
    const Size& size = getContentSize();
    renderer.fillRect(nodeToWorld, Rect(0, 0, size.width, size.height),
                      Color4B(fadeColor_, static_cast<std::uint8_t>(std::lround(cover * 255.0f))));
}

}  // namespace engine

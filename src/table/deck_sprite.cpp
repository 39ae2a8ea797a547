#include "table/deck_sprite.h"

#include <array>
#include <string_view>

#include "services/accessibility_settings.h"

namespace {

// The standard pictures drawn in the suits' colours, by the start of their names; the generator
// writes each of them again in four colours.
constexpr std::array<std::string_view, 6> kSuitColouredPictures = {
    "cards/normal/", "cards/small/", "game/q_", "game/k_h", "bid/dup_", "game/last_card_"};

}  // namespace

DeckSprite* DeckSprite::create(const std::string& standardName) {
    auto* sprite = new DeckSprite();
    sprite->standardName = standardName;
    sprite->fourColour = AccessibilitySettings::isFourColourDeck();
    if (!sprite->initWithFile(pictureFor(standardName, sprite->fourColour))) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

DeckSprite::~DeckSprite() = default;

std::string DeckSprite::pictureFor(const std::string& standardName, bool fourColour) {
    if (!fourColour) return standardName;
    for (std::string_view prefix : kSuitColouredPictures) {
        if (!standardName.starts_with(prefix)) continue;
        const std::size_t group = standardName.find('/') + 1;
        return standardName.substr(0, group) + "four_colour/" + standardName.substr(group);
    }
    return standardName;
}

std::string DeckSprite::pictureFor(const std::string& standardName) {
    return pictureFor(standardName, AccessibilitySettings::isFourColourDeck());
}

bool DeckSprite::setStandardPicture(const std::string& name) {
    const bool four = AccessibilitySettings::isFourColourDeck();
    if (!setTexture(pictureFor(name, four))) return false;
    standardName = name;
    fourColour = four;
    return true;
}

void DeckSprite::followDeck() {
    const bool four = AccessibilitySettings::isFourColourDeck();
    if (four == fourColour) return;
    // Once per change: a picture that is missing is logged and the one shown stays.
    fourColour = four;
    setTexture(pictureFor(standardName, four));
}

void DeckSprite::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    followDeck();
    engine::Sprite::draw(renderer, nodeToWorld);
}

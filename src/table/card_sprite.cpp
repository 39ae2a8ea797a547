/*
 * Shows one card as a face picture with a back laid over it, and turns taps into choices for the
 * seat that owns it. setCard() makes the pictures, setVisible() turns the card and
 * setEnableTouch() starts listening; a tap then runs through onTouched(), which asks the owner,
 * moves the card and has the owner play. The moves are relative, so raised must agree with where
 * the card stands.
 */
#include "table/card_sprite.h"

#include "engine/base/log.h"
#include "engine/gfx/move_by.h"
#include "engine/gfx/touch_listener.h"
#include "table/card_owner.h"
#include "table/deck_sprite.h"

namespace {
constexpr const char* kBackImage = "cards/card_back.png";
}

CardSprite* CardSprite::create() {
    return engine::createObject<CardSprite>();
}

CardSprite::~CardSprite() = default;

bool CardSprite::init() {
    if (!engine::Layer::init()) return false;
    suit = kNoSuit;
    value = 0;
    faceUp = false;
    raised = false;
    handIndex = 0;
    tapEnabled = true;
    return true;
}

void CardSprite::setCard(const std::string& imageName, Suit cardSuit, int cardValue) {
    suit = cardSuit;
    value = cardValue;
    auto* face = DeckSprite::create(imageName);
    if (!face) {
        ENGINE_LOG_ERROR("CardSprite::setCard: no face picture %s", imageName.c_str());
        return;
    }
    if (faceImage) faceImage->removeFromParent();
    if (backImage) {
        backImage->removeFromParent();
        backImage = nullptr;
    }
    faceImage = face;
    faceImage->setPosition(0, 0);
    addChild(faceImage, 0);
    setContentSize(faceImage->getContentSize());

    backImage = engine::Sprite::create(kBackImage);
    if (backImage) {
        backImage->setPosition(0, 0);
        backImage->setVisible(false);
        addChild(backImage, 1);
    } else {
        ENGINE_LOG_ERROR("CardSprite::setCard: no card back %s", kBackImage);
    }
    // A new card starts dimmed, and so out of the keyboard's reach, until setDim(false).
    setDim(true);
}

void CardSprite::setDim(bool dim) {
    if (faceImage) faceImage->setColor(dim ? kDimColor : engine::Color3B::white());
}

// The face's colour is itself the record of the state; a card without a face counts as not dimmed.
bool CardSprite::isDimmed() const {
    return faceImage && faceImage->getColor() == kDimColor;
}

bool CardSprite::isKeyboardFocusable() const {
    return isTouchOn() && tapEnabled && faceUp && !isDimmed() && isInputActive();
}

engine::Rect CardSprite::keyboardBounds() const {
    return faceImage ? faceImage->getBoundingBox() : engine::Rect();
}

engine::Vec2 CardSprite::keyboardTapPoint() const {
    const engine::Rect face = keyboardBounds();
    // A point 12% in from the left and top edges: a face of 100 by 150 with its corner at (0, 0)
    // gives (12, 132).
    return {face.minX() + face.size.width * 0.12f, face.maxY() - face.size.height * 0.12f};
}

// Turns the card and does not hide it: the back lies above the face and covers it while shown.
void CardSprite::setVisible(bool up) {
    faceUp = up;
    if (backImage) backImage->setVisible(!up);
}

void CardSprite::setEnableTouch(bool on) {
    // Removed first, so that enabling twice still leaves a single listener.
    removeAllListeners();
    touchListener = 0;
    if (!on) return;
    engine::TouchListener listener;
    listener.swallowTouches = true;
    listener.onTouchBegan = [this](const engine::Touch& touch) {
        // A card that is not enabled swallows every touch that reaches it and does nothing.
        if (!tapEnabled) return true;
        return onTouched(touch);
    };
    touchListener = addTouchListener(listener);
}

void CardSprite::initAll() {
    // Clears the flag only; the card is not moved.
    raised = false;
    handIndex = -1;
    setEnableTouch(false);
    setVisible(false);
    setDim(true);
}

bool CardSprite::onTouched(const engine::Touch& touch) {
    if (!faceImage) return false;
    const engine::Size face = faceImage->getContentSize();
    const engine::Vec2 point = faceImage->convertTouchToNodeSpace(touch);
    // Returning false here leaves a touch beside the face to whatever lies below; a face-down card
    // takes the touch without acting on it.
    if (!engine::Rect(0, 0, face.width, face.height).containsPoint(point)) return false;
    if (!faceUp) return true;

    ENGINE_LOG_DEBUG("card touch...(%f - %f)  x = %f, y = %f", face.width, face.height, point.x, point.y);
    engine::Vec2 offset;
    if (raised) {
        if (owner) owner->onTouchedCard(this, false);
        offset = {0, -kRaise};
    } else {
        // A refusal still uses up the touch, but the card stays down and nothing is played. When
        // lowering, the owner's answer is not consulted.
        if (owner && !owner->onTouchedCard(this, true)) return true;
        offset = {0, kRaise};
    }
    runAction(engine::MoveBy::create(kRaiseSeconds, offset));
    // Flipped before onTouchedTable(), so the owner sees the new state although the move is still
    // running.
    raised = !raised;

    // With a card selected this plays it at once; a tap both selects and plays.
    if (owner) owner->onTouchedTable();
    return true;
}

void CardSprite::onTouchedFromParent() {
    // The test of raised keeps a second call from moving the card down twice. The owner is not
    // told.
    if (!faceUp || !raised) return;
    runAction(engine::MoveBy::create(kRaiseSeconds, {0, -kRaise}));
    raised = false;
}

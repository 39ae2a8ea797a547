#pragma once
// The view of one playing card on the table screen. The screen creates the 52 views once and keeps
// them for every round; the seat views move them, turn them face up or down, dim them and switch
// their touch on and off. A card view knows its suit and value, the seat that holds it and its slot
// there, and turns a tap into a call to that seat.
//
// The face and back pictures are centred on the view's own origin, so the view's position is where
// the face centre lies; with the anchor at the origin the card also turns about its face centre.
// As a node the view always stays visible: setVisible(true) turns the card face up, false face down.
//
//   auto* card = CardSprite::create();
//   card->setCard("cards/normal/h12.png", kHearts, 12);
//   card->setVisible(true);      // face up
//   card->setEnableTouch(true);  // taps now reach the owner seat

#include <string>

#include "engine/gfx/layer.h"
#include "engine/gfx/sprite.h"
#include "model/card.h"

class CardOwner;

class CardSprite : public engine::Layer {
  public:
    static CardSprite* create();

    bool init() override;

    // Loads the face picture (the view takes its size) and the common back; a face that cannot be
    // loaded leaves the view empty with only suit and value set. The face is the standard deck's
    // picture; it shows in the four colours while that deck is chosen (DeckSprite).
    void setCard(const std::string& imageName, Suit cardSuit, int cardValue);
    void setSuitValue(Suit cardSuit, int cardValue) {
        suit = cardSuit;
        value = cardValue;
    }
    void setDim(bool dim);
    // Face up (true) or face down (false); the node itself stays visible.
    void setVisible(bool up) override;
    void setEnabled(int enabled) { tapEnabled = enabled != 0; }
    // Registers (on) or removes (off) the touch handler of this view.
    void setEnableTouch(bool on);
    // Back to the state of a card not yet dealt: face down, dimmed, untouchable, in no slot.
    void initAll();
    // The tap; answers whether the touch is claimed.
    bool onTouched(const engine::Touch& touch);
    // Lowers a raised face-up card; the owner calls it when another card is chosen.
    void onTouchedFromParent();
    void setParent(CardOwner* seat, int slot) {
        owner = seat;
        handIndex = slot;
    }
    using engine::Layer::setParent;

    [[nodiscard]] Suit getSuit() const { return suit; }
    [[nodiscard]] int getValue() const { return value; }
    [[nodiscard]] CardOwner* getOwner() const { return owner; }
    [[nodiscard]] int getHandIndex() const { return handIndex; }
    [[nodiscard]] bool isFaceUp() const { return faceUp; }
    [[nodiscard]] bool isRaised() const { return raised; }
    [[nodiscard]] bool isTapEnabled() const { return tapEnabled; }
    [[nodiscard]] bool isTouchOn() const { return touchListener != 0; }
    [[nodiscard]] bool isDimmed() const;
    [[nodiscard]] engine::Sprite* getFaceImage() const { return faceImage; }
    // The keyboard may stop on a card the user can play now, and presses it at its top-left index,
    // which the fan never covers.
    [[nodiscard]] bool isKeyboardFocusable() const override;
    [[nodiscard]] engine::Rect keyboardBounds() const override;
    [[nodiscard]] engine::Vec2 keyboardTapPoint() const override;
    [[nodiscard]] engine::Sprite* getBackImage() const { return backImage; }

    // The tint of a dimmed face; an undimmed face has none.
    static constexpr engine::Color3B kDimColor{180, 180, 180};
    // How far a tapped card lifts, and how fast.
    static constexpr float kRaise = 30.0f;
    static constexpr float kRaiseSeconds = 0.2f;

  protected:
    ~CardSprite() override;

  private:
    // Children of the view; borrowed pointers into the tree.
    engine::Sprite* faceImage = nullptr;
    engine::Sprite* backImage = nullptr;
    Suit suit = kNoSuit;
    int value = 0;
    CardOwner* owner = nullptr;
    int handIndex = 0;
    bool faceUp = false;
    bool raised = false;
    bool tapEnabled = true;
    engine::ListenerId touchListener = 0;
};

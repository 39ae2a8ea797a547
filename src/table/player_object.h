#pragma once
// One seat on the table screen: the avatar block (picture, name, score, turn frame, contract icon,
// doubling icons, pass and score-change bubbles, cards-left counter) and the seat's 13 card views.
// It deals the cards to the seat with an animation, lays out and re-fans the user's hand, makes the
// cards the controller allows touchable, and flies a played card from the hand to its place on the
// table, after which it reports the card to the screen (SeatHost::onPlayed).
//
// The seat's local origin is its position on the screen; positions of the avatar block and of the
// user's fanned cards are relative to it. Seat 0 is the user at the bottom, 1 left, 2 top, 3 right.
//
//   auto* seat = PlayerObject::create();
//   seat->setPlayerIndex(0);      // draws the avatar block
//   seat->setParent(gameScene);
//   seat->setHand(cardViews, hand);  // deals with the animation

#include <array>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/sprite.h"
#include "model/card.h"
#include "table/card_owner.h"

class CardSprite;
class Hand;
class SeatHost;

class PlayerObject : public engine::Layer, public CardOwner {
  public:
    static constexpr int kSlots = 13;
    // Tags of the avatar block.
    static constexpr int kScoreTag = 10;
    static constexpr int kNameTag = 11;
    static constexpr int kMoveNumberTag = 13;
    static constexpr int kPassTag = 15;
    static constexpr int kCurrentTag = 16;
    static constexpr int kLeftNumberTag = 17;
    static constexpr int kBidTag = 57;
    static constexpr int kLastSuitTag = 58;
    static constexpr int kMoveTag = 59;
    static constexpr int kNumberPlateTag = 60;
    static constexpr int kTurnCueTag = 61;
    static constexpr int kPartnerTag = 62;
    // The rotation in degrees of the fan positions from left to right (positive turns clockwise).
    static constexpr std::array<float, kSlots> card_angle = {-10, -9, -7, -4, -2, -1, 0, 1, 2, 4, 7, 9, 10};
    // Seconds between two cards of the deal, and the length of each of its moves.
    static constexpr float kDealGap = 0.3f;
    static constexpr float kDealMove = 0.5f;
    // The width the user's fan spreads over at the usual card size, and the widest it may grow to
    // with larger cards: clear of the avatar block and the buttons beside the hand.
    static constexpr float kFanWidth = 720.0f;
    static constexpr float kMaxFanWidth = 730.0f;
    // How far the cards the user may play stand up out of the fan (a share of the card's height).
    static constexpr float kLiftShare = 0.18f;
    static constexpr float kLiftSeconds = 0.15f;
    // The score-change bubble: its fade in, the time it stays at full strength, its fade out.
    static constexpr float kBubbleIn = 0.2f;
    static constexpr float kBubbleHold = 1.4f;
    static constexpr float kBubbleOut = 0.4f;

    static PlayerObject* create();
    bool init() override;

    // --- building -------------------------------------------------------------------------------
    void setPlayerIndex(int seat);
    void drawAvatar();
    void setParent(SeatHost* table) { screen = table; }
    using engine::Layer::setParent;
    // Seat 0 only: the user's name, and the picture at imagePath clipped to a disc over the avatar.
    void setUserInfo(const std::string& name, const std::string& imagePath);
    [[nodiscard]] std::string getPlayerName() const;

    // --- showing state --------------------------------------------------------------------------
    void setScore(int score);
    void setMove(int delta);
    void endShowScore();
    void showPass(bool show);
    // The cue of the seat to play: a gold glow around the avatar block.
    void showCurrent(bool show);
    [[nodiscard]] bool isCurrent() const;
    // In partner games, the user's partner (seat 2) wears a plate saying so.
    void showPartnerMark(bool show);
    void showBid(BidType bid);
    void showLastSuit(const char* letter);
    void showDuplicate(int mask);
    void setLeftCount(int n);
    void clear();
    void stopAllAnimations();

    // --- cards ----------------------------------------------------------------------------------
    void setHand(const std::vector<engine::RefPtr<CardSprite>>& cards, Hand* hand);
    // The hand's cards at once where the deal leaves them (the user's fanned out), without the deal's
    // animation: for a table rebuilt from a game's record.
    void placeHand(const std::vector<engine::RefPtr<CardSprite>>& cards, Hand* hand);
    // A card of this seat put at once where its flight to the table ends, as the table's child.
    void placePlayedCard(CardSprite* card);
    void drawCards();
    void setEnableTouchCards(int suitMask, int enable);
    void setEnableTouchCards(const Card* list, int count);
    void setEnabled(bool enabled);
    bool onTouchedCard(CardSprite* card, bool select) override;
    void setSelectedCard(int slot);
    void onTouchedTable() override;
    [[nodiscard]] engine::Vec2 getPlayedCardPosition() const;
    [[nodiscard]] engine::Vec2 getPlayedCardPositionForTrix() const;
    // Where `card`, played from this seat, lies on the table: in the trick, or on the Trix layout.
    [[nodiscard]] engine::Vec2 playedCardPosition(const CardSprite* card) const;
    [[nodiscard]] engine::Vec2 trixCardPosition(const CardSprite* card) const;
    void endPlayMove(engine::Node* node, PlayerObject* seat, int seatIndex);
    void endMove(engine::Node* node, PlayerObject* seat, int seatIndex, int slot, float x, float y);
    void showCard(engine::Node* node, float angle);
    void refreshCardOrder(engine::Node* node, int z);
    void refreshUserCards();

    // The fan of the user's hand: where the card k of n remaining cards lies in the seat's
    // coordinates, for cards of size cardSize spread over fanWidth, and which entry of card_angle
    // turns it.
    [[nodiscard]] static engine::Vec2 fanPosition(int k, int n, engine::Size cardSize,
                                                  float fanWidth = kFanWidth);
    [[nodiscard]] static int fanAngleIndex(int k, int n);
    // The width of the fan of cards drawn `scale` times their size: as wide as the cards grow,
    // up to kMaxFanWidth.
    [[nodiscard]] static float fanWidthFor(float scale);
    // The size the user's cards are drawn at (the accessibility setting); 1 for the other seats.
    [[nodiscard]] float handScale() const;
    // Where the user's card in `slot` rests in the fan now (stood up when it may be played).
    [[nodiscard]] engine::Vec2 fanHome(int slot) const;
    // Where the first of the user's doubling marks stands; the next ones go up from there.
    [[nodiscard]] engine::Vec2 userMarkStart() const;

    // --- queries --------------------------------------------------------------------------------
    [[nodiscard]] int getPlayerIndex() const { return playerIndex; }
    [[nodiscard]] int getLeftCount() const { return leftCount; }
    [[nodiscard]] CardSprite* getSelectedCard() const { return selectedCard; }
    [[nodiscard]] CardSprite* getHandCard(int slot) const;
    [[nodiscard]] engine::Vec2 getAvatarPosition() const { return avatarPosition; }
    [[nodiscard]] engine::Sprite* getDoubleIcon(int bit) const;

  protected:
    ~PlayerObject() override;

  private:
    // Where the seat's card slot lies once dealt, in the seat's coordinates.
    [[nodiscard]] engine::Vec2 dealtPosition(int slot, engine::Size cardSize) const;
    // The user's cards move to their homes in the fan: the playable ones stand up, the others lie
    // in the fan; cards still on their way from the deal are placed by its last step.
    void settleUserCards();
    // A card of the fan drawn at the hand's scale, its size as drawn.
    [[nodiscard]] engine::Size fanCardSize(const CardSprite* card) const;
    void drawUserCard(CardSprite* card, int slot);
    void drawRobotCard(CardSprite* card, int slot);
    [[nodiscard]] bool isTrix() const;

    int playerIndex = 0;
    std::array<engine::RefPtr<CardSprite>, kSlots> handCards;
    int leftCount = 0;
    // The user's turn is open: the cards it may not play are dimmed.
    bool turnOpen = false;
    CardSprite* selectedCard = nullptr;
    SeatHost* screen = nullptr;
    engine::Vec2 avatarPosition;
    engine::Node* photo = nullptr;                 // the clipped user picture, a child; borrowed
    std::array<engine::Sprite*, 9> doubleIcons{};  // children; borrowed
    engine::Size winSize;
    engine::Vec2 visibleOrigin;
    engine::Vec2 screenCentre;
};

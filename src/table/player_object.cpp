/*
 * Draws one seat of the table and moves its cards from the deal to the table. setPlayerIndex comes
 * first: it builds the avatar block, whose parts are tagged children that the later calls look up
 * and show or hide. setHand flies the card views in over the screen and endMove takes them over as
 * children of the seat, while placeHand puts a hand down at once. setEnableTouchCards opens the
 * turn, onTouchedCard or setSelectedCard picks a card, onTouchedTable sends it off and endPlayMove
 * reports its arrival to the screen. These steps share handCards, leftCount, selectedCard and
 * turnOpen, and leftCount has to match the filled slots or the user's fan closes up wrongly.
 */
#include "table/player_object.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/base/log.h"
#include "engine/gfx/call_func.h"
#include "engine/gfx/clipping_node.h"
#include "engine/gfx/delay_time.h"
#include "engine/gfx/director.h"
#include "engine/gfx/draw_node.h"
#include "engine/gfx/fade_in.h"
#include "engine/gfx/fade_out.h"
#include "engine/gfx/label.h"
#include "engine/gfx/move_to.h"
#include "engine/gfx/rotate_by.h"
#include "engine/gfx/rotate_to.h"
#include "engine/gfx/sequence.h"
#include "engine/gfx/spawn.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_cache.h"
#include "model/hand.h"
#include "services/accessibility_settings.h"
#include "services/app_service.h"
#include "services/display_name.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "table/card_sprite.h"
#include "table/deck_sprite.h"
#include "table/rounded_shape.h"
#include "table/seat_host.h"

namespace {

constexpr engine::Color3B kBlue{15, 115, 195};
// The cue of the seat to play: rings of gold round the avatar block, fading outwards.
struct GlowRing {
    // How far the ring reaches beyond the block on each side; it is added to the corner radius
    // too.
    float margin;
    engine::Color4B colour;
};
// Widest and faintest first: drawAvatar paints them in this order into one node, so each narrower,
// stronger ring lands on top of the wider ones. In the opposite order the wide rings would cover
// the bright inner one.
constexpr std::array<GlowRing, 4> kTurnGlow = {
    GlowRing{26, engine::Color4B(255, 214, 80, 45)}, GlowRing{18, engine::Color4B(255, 214, 80, 80)},
    GlowRing{11, engine::Color4B(255, 214, 80, 150)}, GlowRing{6, engine::Color4B(255, 200, 40, 255)}};
constexpr engine::Color4B kPartnerPlate{40, 110, 200, 255};

// The index is the bit of the doubling mask, so the order is fixed by the masks passed to
// showDuplicate, and there must be an entry for each element of doubleIcons. Entry 0 also serves
// as the measure of a mark in userMarkStart.
constexpr std::array<const char*, 9> kDoubleIconImages = {
    "bid/dup_hk.png", "bid/dup_hq.png", "bid/dup_cq.png", "bid/dup_dq.png", "bid/dup_sq.png",
    "bid/dup_h2.png", "bid/dup_c2.png", "bid/dup_d2.png", "bid/dup_s2.png"};

// A picture that cannot be loaded counts as 30 by 40, so the layout that depends on it still gets
// a usable size.
engine::Size pictureSizeOf(const char* name) {
    const engine::Texture* texture = engine::TextureCache::instance().addImage(name);
    return texture ? texture->getContentSize() : engine::Size(30, 40);
}

// In [-1, 1): the spread of the deal's pile.
float randomSpread() {
    return static_cast<float>(2.0 * std::rand() / 2147483648.0 - 1.0);
}

engine::Label* makeLabel(const std::string& text, int font, float size) {
    return engine::Label::createWithTTF(text, getFont(font), size);
}

std::string scoreText(int score) {
    // Written as everywhere else (localNumber), padded to three places as before.
    const std::size_t places = std::to_string(score).size();
    // The padding is counted on the plain decimal text, minus sign included: 7 gets two spaces,
    // -15 and 120 none. The comparison comes before the subtraction because places is unsigned,
    // and 3 - 4 would wrap round to a huge count.
    return getString4Key("score") + ":" + std::string(places < 3 ? 3 - places : 0, ' ') + localNumber(score);
}

const char* bidImage(BidType bid) {
    switch (bid) {
        case kBidKing:
            return "game/K.png";
        case kBidQueens:
            return "game/Q.png";
        case kBidDiamonds:
            return "game/D.png";
        case kBidLotosh:
            return "game/L.png";
        case kBidTrix:
            return "game/T.png";
        case kBidComplex:
            return "game/C.png";
        // No picture for this bid; showBid then leaves the icon's picture as it is.
        default:
            return nullptr;
    }
}

}  // namespace

PlayerObject* PlayerObject::create() {
    return engine::createObject<PlayerObject>();
}

PlayerObject::~PlayerObject() = default;

bool PlayerObject::init() {
    if (!engine::Layer::init()) return false;
    const auto& director = engine::Director::instance();
    winSize = director.getWinSize();
    visibleOrigin = director.getVisibleOrigin();
    // In the screen's coordinates, not the seat's: it is the point round which played cards are
    // laid out once they have left the seat.
    screenCentre = {visibleOrigin.x + winSize.width / 2, visibleOrigin.y + winSize.height / 2};
    selectedCard = nullptr;
    leftCount = 0;
    ENGINE_LOG_DEBUG("Call PlayerObject::init()");
    return true;
}

// --- building ---------------------------------------------------------------------------------

void PlayerObject::setPlayerIndex(int seat) {
    // Meant to be called once per seat, since drawAvatar adds a full set of children without
    // removing an earlier one. The index must be set before the drawing, which chooses pictures,
    // name and place by it.
    playerIndex = seat;
    drawAvatar();
}

// Builds all the parts of the block at once, the occasional ones hidden, so that later calls
// merely toggle them. A part whose picture or text cannot be made is left out, which is why the
// lookups by tag elsewhere check for null. The z-orders stack the glow (199), the avatar (200),
// the user's photo (202), frame and texts (203), then the badges and bubbles above them.
void PlayerObject::drawAvatar() {
    auto* avatar = engine::Sprite::create(playerIndex == 0 ? "user/avatar.png" : "user/avatar_s.png");
    const engine::Size size = avatar ? avatar->getContentSize() : engine::Size();
    const float w = size.width;
    const float h = size.height;
    // The block's centre in the seat's coordinates. For the user, a picture 120 high gives (490,
    // 60), so its lower edge rests on the seat's own y = 0; the other seats are centred on their
    // position.
    avatarPosition = playerIndex == 0 ? engine::Vec2(550 - h / 2, h / 2) : engine::Vec2(0, 0);
    const engine::Vec2 p = avatarPosition;
    if (avatar) {
        avatar->setPosition(p);
        addChild(avatar, 200);
    }

    if (auto* frame =
            engine::Sprite::create(playerIndex == 0 ? "user/frm_current.png" : "user/frm_current_s.png")) {
        frame->setPosition(p);
        frame->setVisible(false);
        addChild(frame, 203, kCurrentTag);
    }

    // Under the block, so the block's own picture covers its middle and only the rings show.
    if (auto* cue = engine::DrawNode::create()) {
        // The corner radius grows with the margin so that the rings keep an even width round the
        // corners. For a block of 120 by 120 the widest ring spans -86 to 86, which is 172 across,
        // with a radius of 40.
        for (const GlowRing& ring : kTurnGlow) {
            const engine::Rect area(-w / 2 - ring.margin, -h / 2 - ring.margin, w + 2 * ring.margin,
                                    h + 2 * ring.margin);
            cue->drawSolidPolygon(roundedRectangle(area, 14 + ring.margin), ring.colour);
        }
        cue->setPosition(p);
        cue->setVisible(false);
        addChild(cue, 199, kTurnCueTag);
    }

    if (auto* name = makeLabel("Robot", 1, 20)) {
        char key[16];
        std::snprintf(key, sizeof key, "player%d", playerIndex);
        // The user's seat reads as "you" until setUserInfo brings a name; the others take the text
        // under player1, player2 or player3.
        name->setString(getString4Key(playerIndex == 0 ? "you" : key));
        name->setPosition(p.x, p.y + h / 3);
        addChild(name, 203, kNameTag);
    }

    if (auto* score = makeLabel(scoreText(0), 1, 20)) {
        score->setPosition(p.x, p.y - h / 3);
        addChild(score, 203, kScoreTag);
    }

    // The picture is just a starting one; showBid swaps in the contract's own before the icon is
    // seen.
    if (auto* bid = engine::Sprite::create("game/D.png")) {
        bid->setPosition(p.x - w / 2, p.y + h / 3);
        bid->setVisible(false);
        addChild(bid, 204, kBidTag);
    }

    if (auto* lastSuit = DeckSprite::create("game/last_card_h.png")) {
        // In the block's left margin, between the name and the score and clear of the picture.
        lastSuit->setPosition(p.x - w / 2 + lastSuit->getContentSize().width / 2 + 2, p.y);
        lastSuit->setVisible(false);
        addChild(lastSuit, 204, kLastSuitTag);
    }

    if (auto* move = engine::Sprite::create("user/pass.png")) {
        const engine::Size bubble = move->getContentSize();
        // A child of the bubble, so it moves and disappears with it, but setMove has to fade it
        // separately.
        if (auto* number = makeLabel("0", 2, 20)) {
            number->setTextColor(engine::Color4B(kBlue, 255));
            number->setPosition(bubble.width / 2, 2 * bubble.height / 3);
            move->addChild(number, 205, kMoveNumberTag);
        }
        move->setPosition(p + engine::Vec2(5 * w / 8, 13 * h / 24));
        move->setVisible(false);
        addChild(move, 204, kMoveTag);
    }

    // Same picture as the score bubble but a node of its own: this one stays up until
    // showPass(false), whereas the score bubble runs out by itself.
    if (auto* pass = engine::Sprite::create("user/pass.png")) {
        const engine::Size bubble = pass->getContentSize();
        if (auto* text = makeLabel(getString4Key("pass"), 2, 20)) {
            text->setTextColor(engine::Color4B(kBlue, 255));
            text->setPosition(bubble.width / 2, 2 * bubble.height / 3);
            pass->addChild(text, 207);
        }
        pass->setPosition(p + engine::Vec2(3 * w / 4, 7 * h / 12));
        pass->setVisible(false);
        addChild(pass, 206, kPassTag);
    }

    // The cards-left badge sits on the block's right edge, between the name and the score, so it
    // covers neither.
    if (auto* plate = engine::Sprite::create("game/num_back.png")) {
        plate->setPosition(p + engine::Vec2(w / 2, 0));
        plate->setVisible(false);
        addChild(plate, 204, kNumberPlateTag);
    }

    if (auto* left = makeLabel("13", 0, 20)) {
        // A deep red: the pure red read at 4 : 1 on the badge.
        left->setTextColor(engine::Color4B(196, 0, 0, 255));
        left->setPosition(p + engine::Vec2(w / 2, 0));
        left->setVisible(false);
        addChild(left, 210, kLeftNumberTag);
    }
}

// Affects the user's seat alone. The name is set first and stays set even when the picture is
// missing or unusable; an empty path leaves the picture shown so far.
void PlayerObject::setUserInfo(const std::string& name, const std::string& imagePath) {
    if (playerIndex != 0) return;
    if (auto* label = getChildByTag<engine::Label>(kNameTag)) label->setString(displayName(name));
    if (imagePath.empty()) return;

    // Only measured, not added to the seat: its width is the diameter of the circle to which the
    // photo is cut.
    auto* mask = engine::Sprite::create("user/msk_avatar.png");
    auto* picture = engine::Sprite::create(imagePath);
    if (!mask || !picture || picture->getContentSize().width <= 0 || picture->getContentSize().height <= 0) {
        ENGINE_LOG_WARN("PlayerObject::setUserInfo: cannot show the picture %s; the default avatar stays",
                        imagePath.c_str());
        return;
    }
    const engine::Size maskSize = mask->getContentSize();
    const engine::Size own = picture->getContentSize();
    // The larger of the two ratios makes the photo cover the mask entirely. With a mask of 100 by
    // 100 and a photo of 200 by 400 the ratios are 0.5 and 0.25; 0.5 gives 100 by 200 and the
    // surplus height is clipped, while 0.25 would leave empty strips at the sides.
    picture->setScale(std::max(maskSize.width / own.width, maskSize.height / own.height));
    picture->setPosition(0, 0);

    auto* stencil = engine::DrawNode::create();
    stencil->drawSolidCircle({0, 0}, maskSize.width / 2, 0, 32, engine::Color4B(0, 255, 0, 255));
    auto* clip = engine::ClippingNode::create(stencil);
    clip->addChild(picture);
    clip->setPosition(avatarPosition);
    // A newer picture replaces the one shown before.
    if (photo) photo->removeFromParent();
    photo = clip;
    // Above the default avatar at 200, which stays underneath, and below the frame, name and score
    // at 203, so those remain readable over the photo.
    addChild(clip, 202);
}

// Returns the text on the label, which is the display form made by displayName and not necessarily
// the name handed to setUserInfo.
std::string PlayerObject::getPlayerName() const {
    const auto* label = getChildByTag<engine::Label>(kNameTag);
    return label ? label->getString() : std::string();
}

// --- showing state ------------------------------------------------------------------------------

void PlayerObject::setScore(int score) {
    if (auto* label = getChildByTag<engine::Label>(kScoreTag)) label->setString(scoreText(score));
}

// Shows the points just won or lost in a bubble that fades by itself; a change of zero shows
// nothing and leaves a bubble still on view alone.
void PlayerObject::setMove(int delta) {
    if (delta == 0) return;
    auto* bubble = getChildByTag(kMoveTag);
    if (!bubble) return;
    // Ends the sequence of an earlier change. Otherwise its final step would hide the bubble in
    // the middle of the new display.
    bubble->stopAllActions();
    bubble->setVisible(true);
    bubble->setOpacity(0);
    // Quick in, held at full strength long enough to read, then out: two seconds at every speed.
    bubble->runAction(engine::Sequence::create(
        engine::FadeIn::create(kBubbleIn), engine::DelayTime::create(kBubbleHold),
        engine::FadeOut::create(kBubbleOut), engine::CallFunc::create([this] { endShowScore(); })));
    if (auto* number = bubble->getChildByTag<engine::Label>(kMoveNumberTag)) {
        // A gain says so with its sign.
        number->setString(delta > 0 ? "+" + localNumber(delta) : localNumber(delta));
        // The number runs the same three steps with the same times as the bubble, and is restarted
        // with it, so text and background fade together.
        number->stopAllActions();
        number->setOpacity(0);
        number->runAction(engine::Sequence::create(engine::FadeIn::create(kBubbleIn),
                                                   engine::DelayTime::create(kBubbleHold),
                                                   engine::FadeOut::create(kBubbleOut)));
    }
}

void PlayerObject::endShowScore() {
    if (auto* bubble = getChildByTag(kMoveTag)) bubble->setVisible(false);
}

void PlayerObject::showPass(bool show) {
    if (auto* pass = getChildByTag(kPassTag)) pass->setVisible(show);
}

void PlayerObject::showCurrent(bool show) {
    if (auto* frame = getChildByTag(kCurrentTag)) frame->setVisible(show);
    if (auto* cue = getChildByTag(kTurnCueTag)) cue->setVisible(show);
}

// Reads the state back from the glow's visibility, so there is no separate flag to keep in step
// with showCurrent. A seat without the glow node reports false.
bool PlayerObject::isCurrent() const {
    const auto* cue = getChildByTag(kTurnCueTag);
    return cue && cue->isVisible();
}

// The plate is built at the first showing and afterwards only hidden and shown again, so its text
// is the one looked up at that first time.
void PlayerObject::showPartnerMark(bool show) {
    engine::Node* mark = getChildByTag(kPartnerTag);
    if (!show) {
        if (mark) mark->setVisible(false);
        return;
    }
    if (!mark) {
        auto* text = makeLabel(getString4Key("your_partner"), 1, 18);
        if (!text) return;
        const float plateWidth = text->getContentSize().width + 24;
        constexpr float kPlateHeight = 26;
        auto* plate = engine::DrawNode::create();
        plate->drawSolidPolygon(
            roundedRectangle(engine::Rect(0, 0, plateWidth, kPlateHeight), kPlateHeight / 2), kPartnerPlate);
        // The anchor is a share of the content size, so both are needed for the position below to
        // mean the middle of the plate.
        plate->setContentSize({plateWidth, kPlateHeight});
        plate->setAnchorPoint({0.5f, 0.5f});
        text->setTextColor(engine::Color4B(255, 255, 255, 255));
        text->setPosition(plateWidth / 2, kPlateHeight / 2);
        plate->addChild(text, 1);
        // Across the lower edge of the block, below the score, as a name tag.
        const engine::Node* frame = getChildByTag(kCurrentTag);
        // With a block 120 high the plate's centre is 60 + 13 - 6 = 67 below the block's centre.
        // Its top is then at -54 and the block's edge at -60, an overlap of 6.
        const float blockHeight = frame ? frame->getContentSize().height : 120;
        plate->setPosition(avatarPosition.x, avatarPosition.y - blockHeight / 2 - kPlateHeight / 2 + 6);
        addChild(plate, 208, kPartnerTag);
        mark = plate;
    }
    mark->setVisible(true);
}

void PlayerObject::showBid(BidType bid) {
    auto* icon = getChildByTag<engine::Sprite>(kBidTag);
    if (!icon) return;
    // A bid without a picture keeps the current one. Hiding the icon again is left to clear().
    if (const char* image = bidImage(bid)) icon->setTexture(image);
    icon->setVisible(true);
}

void PlayerObject::showLastSuit(const char* letter) {
    auto* icon = getChildByTag<DeckSprite>(kLastSuitTag);
    if (!icon) return;
    // The mark is kept hidden throughout Trix, whatever letter comes in.
    if (isTrix()) {
        icon->setVisible(false);
        return;
    }
    char image[32];
    // The letter completes the file name: "h" gives game/last_card_h.png.
    std::snprintf(image, sizeof image, "game/last_card_%s.png", letter ? letter : "");
    icon->setStandardPicture(image);
    icon->setVisible(true);
}

// Redraws the marks from the whole mask rather than adding to those shown, so a mask of 0 clears
// them. Bit i stands for picture i: a mask of 34 has bits 1 and 5 set and shows dup_hq and dup_h2.
void PlayerObject::showDuplicate(int mask) {
    ENGINE_LOG_DEBUG("Call PlayerObject::showDuplicate");
    // The left and top seats line their marks up right of the cards-left badge, never over it. The
    // user's go up in a column just right of the avatar block, clear of the hand and the buttons
    // beside it.
    static constexpr std::array<engine::Vec2, 4> kStart = {engine::Vec2(0, 0), engine::Vec2(100, 80),
                                                           engine::Vec2(100, 10), engine::Vec2(-75, 80)};
    if (playerIndex < 0 || playerIndex > 3) return;
    engine::Vec2 point = kStart[static_cast<std::size_t>(playerIndex)];
    // Worked out at run time because it depends on the sizes of the block and of a mark; the
    // table's entry for seat 0 is not used.
    if (playerIndex == 0) point = userMarkStart();
    for (std::size_t bit = 0; bit < doubleIcons.size(); ++bit) {
        if (doubleIcons[bit]) {
            doubleIcons[bit]->removeFromParent();
            // Reset before the bit is tested, so a mark that is not drawn again leaves no pointer
            // to the removed icon.
            doubleIcons[bit] = nullptr;
        }
        if ((mask & (1 << bit)) == 0) continue;
        auto* icon = DeckSprite::create(kDoubleIconImages[bit]);
        if (!icon) continue;
        icon->setPosition(point);
        addChild(icon, 220);
        doubleIcons[bit] = icon;
        const engine::Size size = icon->getContentSize();
        // The point moves on only after a mark was placed, so unset bits leave no gaps. With marks
        // 40 high, seat 1 puts them at y = 80, 37 and -6, while seats 0 and 2 build upwards.
        switch (playerIndex) {
            case 0:
            case 2:
                point.y += size.height + 3;
                break;
            default:
                point.y -= size.height + 3;
                break;
        }
    }
}

void PlayerObject::setLeftCount(int n) {
    // Stored for every seat, since fanHome takes it as the number of cards in the fan, though the
    // badge appears only at the computer seats in Trix. The badge's visibility is decided here
    // alone, so a new contract shows on it at the next call.
    leftCount = n;
    auto* number = getChildByTag<engine::Label>(kLeftNumberTag);
    auto* plate = getChildByTag(kNumberPlateTag);
    const bool show = playerIndex >= 1 && playerIndex <= 3 && isTrix();
    if (number) {
        number->setString(localNumber(n));
        number->setVisible(show);
    }
    if (plate) plate->setVisible(show);
}

// Puts the seat's marks and score back for a new deal. The cards stay in their slots: it is
// setHand or placeHand that replaces them and the count.
void PlayerObject::clear() {
    turnOpen = false;
    stopAllAnimations();
    showDuplicate(0);
    if (auto* bid = getChildByTag(kBidTag)) bid->setVisible(false);
    if (auto* lastSuit = getChildByTag(kLastSuitTag)) lastSuit->setVisible(false);
    setScore(0);
}

// Stops the cards where they are. A card caught during the deal does not reach endMove and so has
// not yet become a child of the seat.
void PlayerObject::stopAllAnimations() {
    for (auto& card : handCards) {
        if (card) card->stopAllActions();
    }
}

// --- cards ----------------------------------------------------------------------------------------

CardSprite* PlayerObject::getHandCard(int slot) const {
    // An index out of range and an empty slot both give null, so callers need a single check.
    if (slot < 0 || slot >= kSlots) return nullptr;
    return handCards[static_cast<std::size_t>(slot)].get();
}

engine::Sprite* PlayerObject::getDoubleIcon(int bit) const {
    if (bit < 0 || bit >= static_cast<int>(doubleIcons.size())) return nullptr;
    return doubleIcons[static_cast<std::size_t>(bit)];
}

bool PlayerObject::isTrix() const {
    // The seat keeps no contract of its own and asks the screen each time; without a screen the
    // answer is false.
    return screen && screen->isTrixBid();
}

// Fills slot i with the view whose index the hand names for place i and gives it that card's suit
// and value. A null hand or an index outside the list leaves the slot empty.
void PlayerObject::setHand(const std::vector<engine::RefPtr<CardSprite>>& cards, Hand* hand) {
    ENGINE_LOG_DEBUG("Call start PlayerObject::setHand()");
    for (int i = 0; i < kSlots; ++i) {
        auto& slot = handCards[static_cast<std::size_t>(i)];
        slot.reset();
        const int index = hand ? hand->cardIndex(i) : -1;
        if (index < 0 || index >= static_cast<int>(cards.size())) continue;
        slot = cards[static_cast<std::size_t>(index)];
        if (slot) slot->setSuitValue(hand->cardSuit(i), hand->cardValue(i));
    }
    // Set before the cards fly, because endMove later places each of the user's cards through
    // fanHome, which reads this count.
    setLeftCount(kSlots);
    drawCards();
    ENGINE_LOG_DEBUG("Call end PlayerObject::setHand()");
}

// Puts down a hand that may already be partly played, without the deal's flight. The first pass
// fills the slots and counts the cards; the user's fan needs a second pass, since every position
// in it depends on the final count.
void PlayerObject::placeHand(const std::vector<engine::RefPtr<CardSprite>>& cards, Hand* hand) {
    int count = 0;
    for (int i = 0; i < kSlots; ++i) {
        auto& slot = handCards[static_cast<std::size_t>(i)];
        slot.reset();
        const int index = hand ? hand->cardIndex(i) : -1;
        if (index < 0 || index >= static_cast<int>(cards.size())) continue;
        slot = cards[static_cast<std::size_t>(index)];
        CardSprite* card = slot.get();
        if (!card) continue;
        ++count;
        card->setSuitValue(hand->cardSuit(i), hand->cardValue(i));
        card->stopAllActions();
        card->setAnchorPoint({0, 0});
        // As the deal's last move leaves it: a child of the seat, the user's face up in the fan,
        // the computers' out of sight beside their seats.
        card->removeFromParent(false);
        addChild(card, 100 + i);
        card->setParent(this, i);
        switch (playerIndex) {
            case 0:
                card->setVisible(true);
                card->setDim(false);
                card->setScale(handScale());
                break;
            case 1:
                card->setPosition(-500, 0);
                card->setRotation(90);
                break;
            case 2:
                card->setPosition(0, 500);
                // Looks the same as no rotation, and matches what the two half turns of the deal
                // add up to.
                card->setRotation(360);
                break;
            default:
                card->setPosition(500, 0);
                card->setRotation(-90);
                break;
        }
    }
    setLeftCount(count);
    if (playerIndex != 0) return;
    // Place in the fan, counting the cards present; it falls behind the slot number as soon as a
    // slot before it is empty.
    int k = 0;
    for (auto& card : handCards) {
        if (!card) continue;
        card->setPosition(fanPosition(k, count, fanCardSize(card.get()), fanWidthFor(handScale())));
        card->setRotation(card_angle[static_cast<std::size_t>(fanAngleIndex(k, count))]);
        ++k;
    }
}

// Puts a card straight onto the table at the place onTouchedTable would fly it to. It does not
// touch handCards or leftCount, so it suits cards that are no longer part of the hand.
void PlayerObject::placePlayedCard(CardSprite* card) {
    if (!card || !screen) return;
    // Keeps the card alive while it has no parent.
    engine::RefPtr<CardSprite> held(card);
    card->stopAllActions();
    card->removeFromParent(false);
    card->setAnchorPoint({0, 0});
    card->setRotation(0);
    card->setScale(1);
    card->setVisible(true);
    card->setDim(false);
    card->setEnableTouch(false);
    const bool trix = isTrix();
    // In Trix the cards above the Jack lie in the upper row and get the lower base, so the row of
    // the Jack and below overlaps them and not the reverse.
    const int baseZ = trix && card->getValue() > kJack ? 60 : 120;
    // Already on the table, not in flight: the screen takes it as no seat's card.
    card->setParent(nullptr, card->getHandIndex());
    screen->placePlayedCard(card, baseZ);
    // Set after the screen has taken the card, as both position helpers answer in the screen's
    // coordinates.
    card->setPosition(trix ? trixCardPosition(card) : playedCardPosition(card));
}

// Places card k of n on the upper half of an ellipse centred on the seat. The spacing d is that of
// a full hand, so as cards leave, the fan narrows instead of spreading. With a width of 700 and
// cards of 100 by 140, d is 50: 13 cards run from x = -300 to 300, and 5 cards have e = 150 and
// run from -100 to 100, the middle one at y = 50 and the outer ones near 32.
engine::Vec2 PlayerObject::fanPosition(int k, int n, engine::Size cardSize, float fanWidth) {
    const float cw = cardSize.width;
    const float ch = cardSize.height;
    const float d = (fanWidth - cw) / 12;
    const float e = (fanWidth - d * static_cast<float>(kSlots - n)) / 2;
    const float x = cw / 2 - e + d * static_cast<float>(k);
    // Goes below zero when a place lies outside the ellipse, as k = 6 of 5 cards would (x = 200
    // against e = 150). It is cut to zero before the square root, which would otherwise give NaN.
    const float inside = 1 - x * x / (e * e);
    const float y = (ch / 2) * std::sqrt(inside > 0 ? inside : 0) - 20;
    return {x, y};
}

// Picks the entry of card_angle for card k of n. A hand of 13 uses entry k directly; 5 cards take
// entries 4 to 8, and 4 cards take 4, 5, 7 and 8, leaving out the upright middle so that both
// halves lean equally. An empty hand gives the middle entry, and out-of-range arguments are
// clamped so the index stays inside the table.
int PlayerObject::fanAngleIndex(int k, int n) {
    if (n < 1) return kSlots / 2;
    if (n > kSlots) n = kSlots;
    if (k < 0) k = 0;
    if (k >= n) k = n - 1;
    // The middle entries of the table, taken symmetrically: the left half from the centred window
    // and the right half mirrored, so the fan's angles are as symmetric as its positions.
    const int offset = (kSlots - n) / 2;
    if (2 * k < n) return offset + k;
    return kSlots - 1 - (offset + (n - 1 - k));
}

float PlayerObject::fanWidthFor(float scale) {
    // The fan grows with the cards up to the limit; beyond it, larger cards simply overlap more.
    return std::min(kFanWidth * scale, kMaxFanWidth);
}

float PlayerObject::handScale() const {
    // The enlarged size is for the user's hand only. The setting is read at each call, so a change
    // shows the next time the cards are laid out.
    return playerIndex == 0 ? AccessibilitySettings::cardScale() : 1.0f;
}

engine::Size PlayerObject::fanCardSize(const CardSprite* card) const {
    // The content size leaves out the node's scale, so the scale is applied here for the fan's
    // geometry.
    const engine::Size size = card ? card->getContentSize() : engine::Size();
    const float scale = handScale();
    return {size.width * scale, size.height * scale};
}

engine::Vec2 PlayerObject::dealtPosition(int slot, engine::Size cardSize) const {
    // The full hand's fan: slot i at place i of 13.
    return fanPosition(slot, kSlots, cardSize, fanWidthFor(handScale()));
}

engine::Vec2 PlayerObject::userMarkStart() const {
    const engine::Size block =
        getChildByTag(kCurrentTag) ? getChildByTag(kCurrentTag)->getContentSize() : engine::Size(120, 120);
    const engine::Size mark = pictureSizeOf(kDoubleIconImages[0]);
    // With a block 120 wide and a mark of 30 by 40, the first mark is centred 60 + 8 + 15 = 83
    // right of the avatar's centre and at y = 22, which leaves 2 below it.
    return {avatarPosition.x + block.width / 2 + 8 + mark.width / 2, mark.height / 2 + 2};
}

// Where the card of a slot rests at this moment: its place among the remaining cards, raised by a
// share of its height while it may be played. With slots 0, 3 and 7 filled, slot 7 is place 2 of
// 3. Whoever changes the count or a card's touch state must do so before asking.
engine::Vec2 PlayerObject::fanHome(int slot) const {
    const CardSprite* card = getHandCard(slot);
    if (!card) return {0, 0};
    int k = 0;
    for (int i = 0; i < slot; ++i) {
        if (handCards[static_cast<std::size_t>(i)]) ++k;
    }
    const engine::Size size = fanCardSize(card);
    engine::Vec2 home = fanPosition(k, leftCount, size, fanWidthFor(handScale()));
    if (card->isTouchOn()) home.y += kLiftShare * size.height;
    return home;
}

void PlayerObject::settleUserCards() {
    if (playerIndex != 0) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        CardSprite* card = handCards[static_cast<std::size_t>(slot)].get();
        // A card still flying in from the deal is the screen's child; the deal's last step puts it.
        if (!card || card->getParent() != this) continue;
        const engine::Vec2 home = fanHome(slot);
        if (card->getPosition() == home) continue;
        // Ends a glide still under way, so that two moves do not pull the card to different
        // places.
        card->stopAllActions();
        card->runAction(engine::MoveTo::create(kLiftSeconds, home));
    }
}

void PlayerObject::drawCards() {
    ENGINE_LOG_DEBUG("Call start PlayerObject::drawCards");
    for (int i = 0; i < kSlots; ++i) {
        CardSprite* card = handCards[static_cast<std::size_t>(i)].get();
        if (!card) continue;
        card->stopAllActions();
        // The fan, the pile and the places on the table all assume this anchor.
        card->setAnchorPoint({0, 0});
        if (playerIndex == 0) {
            drawUserCard(card, i);
        } else {
            drawRobotCard(card, i);
        }
    }
    playEffect("sounds/shuffle.mp3");
    ENGINE_LOG_DEBUG("Call end PlayerObject::drawCards");
}

void PlayerObject::drawUserCard(CardSprite* card, int slot) {
    // During the deal the cards belong to the screen, so the targets of the flight are offset by
    // the seat's position. The last step receives the fan place alone, because endMove sets it in
    // the seat's own coordinates.
    const engine::Vec2 s = getPosition();
    const engine::Vec2 fan = dealtPosition(slot, fanCardSize(card));
    const float i = static_cast<float>(slot);
    const engine::Vec2 pile(s.x + 40 * randomSpread(), s.y + 100 + 10 * randomSpread());
    const float tilt = 30 * randomSpread();
    // Later slots lie over earlier ones, far above the 100 + slot they get once they belong to the
    // seat.
    const int z = 1000 + 4 * slot;
    const float angle = card_angle[static_cast<std::size_t>(slot)];
    // Slot 0 waits 0 gaps before the pile and 15 on it, slot 12 waits 12 and then 3: 15 gaps for
    // each card, whatever its slot.
    card->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDealGap * i),
        engine::Spawn::create(
            engine::MoveTo::create(kDealMove, pile), engine::RotateTo::create(kDealMove, tilt),
            engine::CallFunc::create([this, z](engine::Node* node) { refreshCardOrder(node, z); })),
        // Every card reaches the end of this wait at the same moment, so the pile fans out at once.
        engine::DelayTime::create(static_cast<float>(15 - slot) * kDealGap),
        engine::Spawn::create(
            engine::MoveTo::create(kDealMove, s + fan),
            engine::CallFunc::create([this, angle](engine::Node* node) { showCard(node, angle); })),
        engine::CallFunc::create(
            [this, slot, fan](engine::Node* node) { endMove(node, this, 0, slot, fan.x, fan.y); })));
}

void PlayerObject::drawRobotCard(CardSprite* card, int slot) {
    const engine::Vec2 s = getPosition();
    engine::Action* turn = nullptr;
    engine::Vec2 hidden;
    switch (playerIndex) {
        case 1:
            turn = engine::RotateTo::create(kDealMove, 90);
            hidden = {-500, 0};
            break;
        case 2:
            // Two half turns add up to a full one in the same time as the other seats' turn, and
            // leave the card looking unrotated.
            turn = engine::Sequence::create(engine::RotateBy::create(kDealMove / 2, 180),
                                            engine::RotateBy::create(kDealMove / 2, 180));
            hidden = {0, 500};
            break;
        default:
            turn = engine::RotateTo::create(kDealMove, -90);
            hidden = {500, 0};
            break;
    }
    const int seatIndex = playerIndex;
    // Cards leave one gap apart and fly to the seat itself; endMove then puts them 500 away from
    // it, out of view.
    card->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDealGap * static_cast<float>(slot)),
        engine::Spawn::create(engine::MoveTo::create(kDealMove, s), turn),
        engine::CallFunc::create([this, seatIndex, slot, hidden](engine::Node* node) {
            endMove(node, this, seatIndex, slot, hidden.x, hidden.y);
        })));
}

void PlayerObject::refreshCardOrder(engine::Node* node, int z) {
    if (node) node->setLocalZOrder(z);
}

void PlayerObject::showCard(engine::Node* node, float angle) {
    auto* card = dynamic_cast<CardSprite*>(node);
    if (!card) return;
    card->setVisible(true);
    card->setAnchorPoint({0, 0});
    card->setRotation(angle);
    // Only the user's cards are shown face up; they grow to the hand's size as they fan out.
    card->setScale(handScale());
}

// Hands a dealt card over from the screen to the seat. From here on its position is in the seat's
// coordinates, and settleUserCards accepts it as one it may move.
void PlayerObject::endMove(engine::Node* node, PlayerObject* seat, int seatIndex, int slot, float x,
                           float y) {
    auto* card = dynamic_cast<CardSprite*>(node);
    if (!card || !seat) return;
    // Held by the screen's list, so it survives the move between parents. Its own sequence is
    // ending here, so it is not cleaned up.
    card->removeFromParent(false);
    seat->addChild(card, 100 + slot);
    card->setPosition(x, y);
    card->setParent(seat, slot);
    if (seatIndex == 0) {
        // In the fan the user's cards read at full brightness until the user's turn; a card the
        // user may already play stands up at once.
        card->setDim(seat->turnOpen && !card->isTouchOn());
        // Replaces the x and y just set, since the card may have become playable during the flight
        // and then has to land raised.
        card->setPosition(seat->fanHome(slot));
    }
}

// Opens or closes the turn by suit. Suits are single bits, so one mask can admit several at once;
// with enable at 0 nothing is dimmed or playable and raised cards sink back.
void PlayerObject::setEnableTouchCards(int suitMask, int enable) {
    ENGINE_LOG_DEBUG("PlayerObject::setEnableTouchCards");
    for (auto& card : handCards) {
        if (!card) continue;
        const bool inPlay = (card->getSuit() & suitMask) != 0;
        // Waiting for its turn the hand reads plainly; on the user's turn the cards that may not be
        // played are dimmed.
        card->setDim(enable && !inPlay);
        card->setEnableTouch(enable && inPlay);
    }
    turnOpen = enable != 0;
    // Comes after the loop, because fanHome lifts a card according to the touch state just set.
    settleUserCards();
}

// Admits exactly the listed cards, matched by suit and value together. This form always opens the
// turn: a null or empty list leaves the whole hand dimmed and untouchable.
void PlayerObject::setEnableTouchCards(const Card* list, int count) {
    ENGINE_LOG_DEBUG("PlayerObject::setEnableTouchCards");
    for (auto& card : handCards) {
        if (!card) continue;
        bool inPlay = false;
        for (int i = 0; list && i < count; ++i) {
            inPlay = inPlay || (list[i].suit == card->getSuit() && list[i].value == card->getValue());
        }
        card->setDim(!inPlay);
        card->setEnableTouch(inPlay);
    }
    turnOpen = true;
    settleUserCards();
}

void PlayerObject::setEnabled(bool enabled) {
    for (auto& card : handCards) {
        if (card) card->setEnabled(enabled ? 1 : 0);
    }
}

// Keeps at most one card selected. If another is selected already, that one is told to drop back
// and false is returned: the new card is not taken over by this touch and needs another.
bool PlayerObject::onTouchedCard(CardSprite* card, bool select) {
    if (!select) {
        selectedCard = nullptr;
        return true;
    }
    if (selectedCard) {
        selectedCard->onTouchedFromParent();
        selectedCard = nullptr;
        return false;
    }
    selectedCard = card;
    return true;
}

void PlayerObject::setSelectedCard(int slot) {
    ENGINE_LOG_DEBUG("PlayerObject::setSelectedCard %d", slot);
    // An empty or invalid slot clears the selection, after which onTouchedTable returns without
    // playing anything.
    selectedCard = getHandCard(slot);
    if (!selectedCard) ENGINE_LOG_WARN("Card is empty!");
}

engine::Vec2 PlayerObject::getPlayedCardPosition() const {
    return playedCardPosition(selectedCard);
}

// The seat's place in the trick, in screen coordinates, shifted from the centre towards its own
// side. With the centre at (640, 360) and a card of 100 by 140, seats 0 to 3 get (640, 340), (550,
// 360), (640, 380) and (730, 360).
engine::Vec2 PlayerObject::playedCardPosition(const CardSprite* card) const {
    const engine::Size size = card ? card->getContentSize() : engine::Size();
    const float cx = screenCentre.x;
    const float cy = screenCentre.y;
    switch (playerIndex) {
        case 0:
            return {cx, cy + 50 - size.height / 2};
        case 1:
            return {cx - 40 - size.width / 2, cy};
        case 2:
            return {cx, cy - 50 + size.height / 2};
        case 3:
            return {cx + 40 + size.width / 2, cy};
        default:
            return {0, 0};
    }
}

engine::Vec2 PlayerObject::getPlayedCardPositionForTrix() const {
    return trixCardPosition(selectedCard);
}

// Trix has a fixed column per suit, whichever seat plays. For cards 100 wide, hearts, clubs,
// diamonds and spades lie at -170, -60, 60 and 170 from the centre. Within a column the cards up
// to the Jack share one place and the higher ones another, 50 above it.
engine::Vec2 PlayerObject::trixCardPosition(const CardSprite* card) const {
    if (!card) return {0, 0};
    const float cw = card->getContentSize().width;
    const float cx = screenCentre.x;
    const float cy = screenCentre.y;
    float x = 0;
    switch (card->getSuit()) {
        case kHearts:
            x = cx - 1.5f * cw - 20;
            break;
        case kClubs:
            x = cx - cw / 2 - 10;
            break;
        case kDiamonds:
            x = cx + cw / 2 + 10;
            break;
        case kSpades:
            x = cx + 1.5f * cw + 20;
            break;
        default:
            return {0, 0};
    }
    const float y = card->getValue() <= kJack ? cy - 25 : cy + 25;
    return {x, y};
}

// Plays the selected card: moves it from the seat to the screen, starts its flight and closes the
// gap in the hand. The slot is emptied at once, but the screen hears of the play only when
// endPlayMove runs at the end of the flight.
void PlayerObject::onTouchedTable() {
    ENGINE_LOG_DEBUG("PlayerObject::onTouchedTable playerIndex(%d)", playerIndex);
    if (!selectedCard) return;
    // Holds the card while it loses its parent and its slot.
    engine::RefPtr<CardSprite> card(selectedCard);

    card->setDim(false);
    if (playerIndex == 0) card->setEnableTouch(false);

    engine::Vec2 target;
    int baseZ = 120;
    if (isTrix()) {
        target = getPlayedCardPositionForTrix();
        baseZ = card->getValue() > kJack ? 60 : 120;
    } else {
        target = getPlayedCardPosition();
    }

    // Taken while the card is still in the seat's coordinates and given back to it once it belongs
    // to the screen; without this it would jump before flying.
    const engine::Vec2 onScreen = getPosition() + card->getPosition();
    // Taking the card off the seat also ends a lift still under way.
    card->removeFromParent(true);
    card->setVisible(true);
    if (screen) screen->placePlayedCard(card.get(), baseZ);
    card->setPosition(onScreen);

    // A speed mode of 0 makes the flight last 0.2 seconds, and 2 makes it 0.6.
    const float flight = static_cast<float>(AppService::speedMode + 1) * 0.2f;
    const int seatIndex = playerIndex;
    // Started after the card left the seat, as removal with cleanup would have ended it.
    card->runAction(engine::Sequence::create(engine::MoveTo::create(flight, target),
                                             engine::CallFunc::create([this, seatIndex](engine::Node* node) {
                                                 endPlayMove(node, this, seatIndex);
                                             })));
    playEffect("sounds/pop.mp3");

    card->setRotation(0);
    // On the table every card has its usual size.
    card->setScale(1);
    const int slot = card->getHandIndex();
    card->setParent(nullptr, slot);
    // The count and the slot change together and before refreshUserCards, which spreads the
    // remaining cards by both.
    setLeftCount(leftCount - 1);
    if (slot >= 0 && slot < kSlots) handCards[static_cast<std::size_t>(slot)].reset();

    ENGINE_LOG_DEBUG("PlayerObject::setEnableTouchCards");
    for (auto& held : handCards) {
        if (!held) continue;
        // The user's turn is over: the rest of the hand lies plain and untouchable in the fan.
        held->setDim(false);
        // Cleared before the fan is laid out again, otherwise fanHome would keep the playable
        // cards raised.
        held->setEnableTouch(false);
    }
    turnOpen = false;
    refreshUserCards();
    selectedCard = nullptr;
    ENGINE_LOG_DEBUG("PlayerObject::onTouchedTable end");
}

void PlayerObject::endPlayMove(engine::Node* node, PlayerObject* seat, int seatIndex) {
    ENGINE_LOG_DEBUG("call endPlayMove(%p, %p)", static_cast<void*>(node), static_cast<void*>(seat));
    auto* card = dynamic_cast<CardSprite*>(node);
    // The seat index was captured at the start of the flight, because the card itself no longer
    // names a seat by now.
    if (screen && card) screen->onPlayed(seatIndex, card);
    selectedCard = nullptr;
}

// Closes the user's fan after a card has left: every remaining card takes the angle of its new
// place and glides there. Unlike settleUserCards it also renews scale and rotation, which depend
// on how many cards are left and on the card size setting.
void PlayerObject::refreshUserCards() {
    if (playerIndex != 0) return;
    const int n = leftCount;
    int k = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        CardSprite* card = handCards[static_cast<std::size_t>(slot)].get();
        if (!card) continue;
        card->setVisible(true);
        card->setScale(handScale());
        card->setRotation(card_angle[static_cast<std::size_t>(fanAngleIndex(k, n))]);
        card->runAction(engine::MoveTo::create(kDealMove, fanHome(slot)));
        ++k;
    }
}

// The seat view: its avatar block, the deal, the fan of the user's hand, which cards are touchable,
// and a card's flight to the table.

#include "table/player_object.h"

#include <cmath>
#include <cstdio>

#include "engine/gfx/bidi_runs.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_cache.h"
#include "engine/platform/file_utils.h"
#include "flow/game_controller.h"
#include "services/app_service.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "support/cards.h"
#include "support/log_capture.h"
#include "table/card_sprite.h"
#include "table/game_scene.h"
#include "table/table_test_support.h"

namespace {

// Plays the part of the game loop on a live table: each scene-based test opens a fresh table,
// feeds a seat a hand, marks, a score or a name, moves time forward and reads back the nodes that
// result. Dealing comes first where cards matter, since the slots stay empty until a hand is
// handed over and its animation has run. Expected places are worked out from the picture sizes, so
// new art moves both sides together. Language and training mode are shared by the whole process,
// and the tests that change them put them back at the end.
constexpr const char* kUserHand = "2H 5H 9H QH 3C 8C KC 4D TD AD 6S JS AS";

// Opens a table in English and silences its timers, so a change on a seat comes from the test's
// own calls or from animations those calls started. Tests that need cards call deal(), and those
// that only look at marks or labels work on the empty seats.
class SeatTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        screen = showTable(0);
        ASSERT_NE(screen, nullptr);
        // The seats are driven by hand here; the controller must not deal on its own.
        screen->unscheduleAllCallbacks();
        // The fan, the lift and the landing place all depend on the card's size, so it is read
        // from one card picture and reused in every expected position.
        card = pictureSize("cards/normal/h2.png");
    }

    PlayerObject* seat(int s) const { return screen->getSeat(s); }

    // Deals the hand to the seat and lets the whole deal animation run.
    void deal(int s, const char* cards) {
        // The hand is stored in the fixture because the screen receives its address; a local would
        // be gone once deal() returns, while a member lives as long as the test.
        hand = sortedHandFrom(cards);
        screen->onSetHand(s, &hand);
        passTime(6);
    }

    // A point on the left strip of a card, which the next card of the fan does not cover.
    engine::Vec2 tapPointOf(const CardSprite* view) const {
        // The x offset is counted from the card's centre. For a card 100 wide this gives -35,
        // which is 15 in from the left edge. Thirteen such cards lie (720 - 100) / 12, about 51.7,
        // apart, so the point stays on the visible strip.
        return view->convertToWorldSpace({-card.width / 2 + 15, 0});
    }

    GameScene* screen = nullptr;
    engine::Size card;
    Hand hand;
};

// Rounds both coordinates to hundredths so that float noise from the fan's square root does not
// break an exact comparison: 12.3441 and 12.3439 both become 12.34. Both sides of a comparison
// must go through it.
engine::Vec2 near(engine::Vec2 v) {
    return {std::round(v.x * 100) / 100, std::round(v.y * 100) / 100};
}

// Checks the untouched seat before any deal: where each part sits, how it is stacked, and which
// parts start hidden.
TEST_F(SeatTest, AvatarBlockIsLaidOutFromThePictureSizes) {
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const engine::Size avatar = pictureSize(s == 0 ? "user/avatar.png" : "user/avatar_s.png");
        const engine::Size bubble = pictureSize("user/pass.png");
        const float w = avatar.width;
        const float h = avatar.height;
        // The user's avatar is placed by its height on both axes: with a height of 100 its centre
        // is (500, 50). The other seats have their avatar at their own origin.
        const engine::Vec2 p = s == 0 ? engine::Vec2(550 - h / 2, h / 2) : engine::Vec2(0, 0);
        EXPECT_EQ(seat(s)->getAvatarPosition(), p);

        struct Row {
            int tag;
            engine::Vec2 position;
            int z;
            bool visible;
        };
        // Offsets are fractions of the avatar measured from its centre. With a 96 by 96 avatar the
        // score bubble sits 60 to the right and 52 up. The cards-left number shares its place with
        // its plate and needs the higher order, 210 against 204, to be drawn over it.
        const Row rows[] = {
            {PlayerObject::kCurrentTag, p, 203, false},
            {PlayerObject::kNameTag, {p.x, p.y + h / 3}, 203, true},
            {PlayerObject::kScoreTag, {p.x, p.y - h / 3}, 203, true},
            {PlayerObject::kBidTag, {p.x - w / 2, p.y + h / 3}, 204, false},
            {PlayerObject::kLastSuitTag, {p.x - w / 2 + 17, p.y}, 204, false},
            {PlayerObject::kMoveTag, p + engine::Vec2(5 * w / 8, 13 * h / 24), 204, false},
            {PlayerObject::kPassTag, p + engine::Vec2(3 * w / 4, 7 * h / 12), 206, false},
            {PlayerObject::kNumberPlateTag, p + engine::Vec2(w / 2, 0), 204, false},
            {PlayerObject::kLeftNumberTag, p + engine::Vec2(w / 2, 0), 210, false},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.tag);
            engine::Node* child = seat(s)->getChildByTag(row.tag);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->getPosition(), row.position);
            EXPECT_EQ(child->getLocalZOrder(), row.z);
            EXPECT_EQ(child->isVisible(), row.visible);
        }
        // The number hangs on the bubble, not on the seat, so it has to be looked up in two steps
        // and its position is in the bubble's own space.
        auto* number =
            seat(s)->getChildByTag(PlayerObject::kMoveTag)->getChildByTag(PlayerObject::kMoveNumberTag);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getPosition(), engine::Vec2(bubble.width / 2, 2 * bubble.height / 3));
        EXPECT_EQ(number->getLocalZOrder(), 205);

        char key[16];
        std::snprintf(key, sizeof key, "player%d", s);
        // The user's seat takes its name from the key "you"; the others use "player1" to
        // "player3", so the formatted key goes unused for seat 0.
        EXPECT_EQ(seat(s)->getPlayerName(), getString4Key(s == 0 ? "you" : key));
        auto* score = seat(s)->getChildByTag<engine::Label>(PlayerObject::kScoreTag);
        EXPECT_EQ(score->getString(), getString4Key("score") + ":  0");
        EXPECT_EQ(seat(s)->getChildByTag<engine::Label>(PlayerObject::kLeftNumberTag)->getString(), "13");
    }
}

TEST_F(SeatTest, TheUsersCardsAreDealtFaceUpIntoTheFan) {
    const engine::Vec2 s = seat(0)->getPosition();
    hand = sortedHandFrom(kUserHand);
    screen->onSetHand(0, &hand);
    EXPECT_TRUE(sounds.played("sounds/shuffle.mp3"));

    // Until the pile fans out every card is still the screen's, piled above the seat.
    passTime(4.9);
    saveScreenshot("seat_deal_pile");
    for (int i = 0; i < 13; ++i) {
        CardSprite* view = seat(0)->getHandCard(i);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getParent(), screen);
        // Orders in the pile go up by 4 per slot, so slot 3 lies at 1012. Once fanned, the same
        // card is at 103 among the seat's children.
        EXPECT_EQ(view->getLocalZOrder(), 1000 + 4 * i);
        // Cards in the pile may stray up to 40 sideways and 10 up or down from the pile's centre;
        // the extra 0.01 absorbs float error at the limit.
        EXPECT_NEAR(view->getPosition().x, s.x, 40.01);
        EXPECT_NEAR(view->getPosition().y, s.y + 100, 10.01);
        EXPECT_FALSE(view->isFaceUp());
    }

    passTime(1.0);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        CardSprite* view = seat(0)->getHandCard(i);
        // Card centres are spread evenly so that the outer edges reach -360 and 360. For a card
        // 100 wide the centres run from -310 to 310.
        const float fx = card.width / 2 - 360 + static_cast<float>(i) * (720 - card.width) / 12;
        // The height follows half an ellipse with a half-width of 360 (129600 is 360 squared) and
        // a half-height of half a card, lowered by 20. For a 100 by 140 card the end cards lie at
        // about 15.6, and the middle one at 50.
        const float fy = (card.height / 2) * std::sqrt(1 - fx * fx / 129600) - 20;
        EXPECT_EQ(view->getParent(), seat(0));
        EXPECT_EQ(view->getLocalZOrder(), 100 + i);
        EXPECT_EQ(near(view->getPosition()), near({fx, fy}));
        // A full hand uses the angle table one entry per slot; smaller hands pick entries through
        // fanAngleIndex.
        EXPECT_EQ(view->getRotation(), PlayerObject::card_angle[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(view->isFaceUp());
        EXPECT_EQ(view->getOwner(), seat(0));
        EXPECT_EQ(view->getHandIndex(), i);
        EXPECT_EQ(view->getSuit(), hand.cardSuit(i));
        EXPECT_EQ(view->getValue(), hand.cardValue(i));
    }
    EXPECT_EQ(seat(0)->getLeftCount(), 13);
}

// The computer seats keep their card views as children, parked 500 away from the seat, face down
// and closed to touch, so a tap cannot reach them.
TEST_F(SeatTest, TheComputerSeatsCardsGoFaceDownOffTheDisplay) {
    struct Case {
        int seat;
        engine::Vec2 hidden;
        float rotation;
    };
    // Rotation is compared as the animation leaves it, not reduced to one turn: the seat across
    // ends at 360 rather than 0.
    const Case cases[] = {{1, {-500, 0}, 90}, {2, {0, 500}, 360}, {3, {500, 0}, -90}};
    // Indexed by seat, with an empty entry for the user, who is not dealt to here. Together with
    // kUserHand these hands make up the full deck of 52 without a repeat.
    const char* hands[] = {"", "3H 4H 6H 2C 4C 5C 2D 3D 5D 2S 3S 4S 5S",
                           "7H 8H TH 6C 7C 9C 6D 7D 8D 7S 8S 9S TS",
                           "JH KH AH TC JC QC AC 9D JD QD KD QS KS"};
    // All the deals are started before the clock moves, so the six seconds that follow cover them
    // together.
    for (const Case& c : cases) {
        hand = sortedHandFrom(hands[c.seat]);
        screen->onSetHand(c.seat, &hand);
    }
    passTime(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        for (int i = 0; i < 13; ++i) {
            CardSprite* view = seat(c.seat)->getHandCard(i);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->getParent(), seat(c.seat));
            EXPECT_EQ(view->getPosition(), c.hidden);
            EXPECT_NEAR(view->getRotation(), c.rotation, 0.01);
            EXPECT_FALSE(view->isFaceUp());
            EXPECT_FALSE(view->isTouchOn());
        }
    }
}

// One call of setEnableTouchCards and its outcome. The expected suits are kept apart from the mask
// because with enable at 0 a full mask still lights nothing.
struct EnableCase {
    // Becomes the end of the generated test's name, so GoogleTest needs it to be unique and made
    // of letters, digits or underscores.
    const char* name;
    int suitMask;
    int enable;
    int expectedSuits;  // suits whose cards end up lit, standing up and touchable
};

class SeatEnableTest : public SeatTest, public testing::WithParamInterface<EnableCase> {};

// Being touchable and being lifted go together, while dimming also depends on enable. The half
// second lets the lift finish before heights are read.
TEST_P(SeatEnableTest, OnlyCardsOfTheMaskAreLitAndTouchable) {
    const EnableCase& c = GetParam();
    deal(0, kUserHand);
    seat(0)->setEnableTouchCards(c.suitMask, c.enable);
    passTime(0.5);
    for (int i = 0; i < 13; ++i) {
        CardSprite* view = seat(0)->getHandCard(i);
        // A card's suit is a single bit, so one AND tells whether it is in the expected set: a
        // club passes for clubs and spades, a heart does not.
        const bool inPlay = (view->getSuit() & c.expectedSuits) != 0;
        // Not the user's turn: the whole hand reads plainly; on the turn the rest is dimmed.
        EXPECT_EQ(view->isDimmed(), c.enable != 0 && !inPlay) << i;
        EXPECT_EQ(view->isTouchOn(), inPlay) << i;
        const engine::Vec2 fan = PlayerObject::fanPosition(i, 13, card);
        // The lift is measured against the card's own place in the fan, because resting heights
        // differ along the arc.
        EXPECT_NEAR(view->getPosition().y - fan.y, inPlay ? PlayerObject::kLiftShare * card.height : 0, 0.01)
            << i;
    }
}

// The last two cases look alike but differ in dimming: with enable at 0 the hand stays plain,
// while an empty mask on the user's turn dims all thirteen cards.
INSTANTIATE_TEST_SUITE_P(
    Masks, SeatEnableTest,
    testing::Values(EnableCase{"HeartsOnly", kHearts, 1, kHearts},
                    EnableCase{"AllSuits", kAllSuitsMask, 1, kAllSuitsMask},
                    EnableCase{"ClubsAndSpades", kClubs | kSpades, 1, kClubs | kSpades},
                    EnableCase{"DisableLeavesEveryCardPlainAndDown", kAllSuitsMask, 0, 0},
                    EnableCase{"EmptyMask", 0, 1, 0}),
    [](const testing::TestParamInfo<EnableCase>& param) { return std::string(param.param.name); });

// The list form matches suit and value together, unlike the mask. Dimming and touch are read
// straight after the call, so they must change at once and not at the end of an animation.
TEST_F(SeatTest, TrixListEnablesExactlyTheListedCards) {
    deal(0, kUserHand);
    const Card listed[] = {Card{kHearts, 12}, Card{kSpades, 11}, Card{kClubs, 5}};  // 5C is not held
    seat(0)->setEnableTouchCards(listed, 3);
    for (int i = 0; i < 13; ++i) {
        CardSprite* view = seat(0)->getHandCard(i);
        // Matches slots 3 and 11, the queen of hearts and the jack of spades. The listed five of
        // clubs must not light the other clubs or disturb the rest.
        const bool inPlay = (view->getSuit() == kHearts && view->getValue() == 12) ||
                            (view->getSuit() == kSpades && view->getValue() == 11);
        EXPECT_EQ(view->isDimmed(), !inPlay) << i;
        EXPECT_EQ(view->isTouchOn(), inPlay) << i;
    }
    // Only the first count entries count; none for a count of 0.
    seat(0)->setEnableTouchCards(listed, 0);
    // A second call replaces the first, so the queen and jack lit a moment ago are dimmed and
    // closed again.
    for (int i = 0; i < 13; ++i) {
        EXPECT_TRUE(seat(0)->getHandCard(i)->isDimmed());
        EXPECT_FALSE(seat(0)->getHandCard(i)->isTouchOn());
    }
}

// Follows one card from tap to trick. The change of parent, the counts and the cleared selection
// are checked before time moves; the closing of the fan and the landing are checked afterwards.
TEST_F(SeatTest, ATapOnALegalCardPlaysItAndLaysTheRestDown) {
    deal(0, kUserHand);
    seat(0)->setEnableTouchCards(kClubs, 1);
    CardSprite* eight = seat(0)->getHandCard(5);  // 8C
    ASSERT_EQ(eight->getValue(), 8);
    ASSERT_EQ(eight->getSuit(), kClubs);

    tap(tapPointOf(eight));
    // Selection and play in the same tap.
    EXPECT_EQ(eight->getParent(), screen);
    // By now the card is a child of the screen, so its order is among the screen's children and no
    // longer among the hand's.
    EXPECT_EQ(eight->getLocalZOrder(), 120);
    EXPECT_EQ(screen->getTrickCardCount(), 1);
    // A played card leaves a hole in its slot; the later cards keep their slot numbers, which is
    // why loops over the hand run to 13 and test for null.
    EXPECT_EQ(seat(0)->getHandCard(5), nullptr);
    EXPECT_EQ(seat(0)->getLeftCount(), 12);
    EXPECT_EQ(seat(0)->getSelectedCard(), nullptr);
    EXPECT_TRUE(sounds.played("sounds/pop.mp3"));
    EXPECT_FALSE(eight->isDimmed());
    EXPECT_EQ(eight->getRotation(), 0);
    passTime(0.6);
    // Counts the cards still held, while i counts slots. With slot 5 empty, the king of clubs in
    // slot 6 takes place 5 of 12.
    int k = 0;
    for (int i = 0; i < 13; ++i) {
        if (CardSprite* view = seat(0)->getHandCard(i)) {
            EXPECT_FALSE(view->isDimmed()) << i;
            EXPECT_FALSE(view->isTouchOn()) << i;
            EXPECT_EQ(view->getPosition(), PlayerObject::fanPosition(k++, 12, card)) << i;
        }
    }

    stepSeconds(0.25);
    const engine::Vec2 c = screen->getScreenCentre();
    // The user's card lands straight below the screen's centre: for a card 140 high its centre
    // ends 20 lower.
    EXPECT_EQ(eight->getPosition(), engine::Vec2(c.x, c.y + 50 - card.height / 2));
    // The trick count rises with the tap, but the seat's played card is set on arrival, so this
    // check needs the flight to be over.
    EXPECT_EQ(screen->getPlayedCard(0), eight);
}

// Brackets the arrival from both sides: at speed 0 the card is not down at 0.15 seconds and is
// down at 0.25; at speed 1 the moments are 0.35 and 0.45.
TEST_F(SeatTest, TheFlightTakesLongerAtTheSlowSpeed) {
    struct Case {
        int speed;
        double arrived;
    };
    for (const Case c : {Case{0, 0.2}, Case{1, 0.4}}) {
        SCOPED_TRACE(c.speed);
        AppService::speedMode = c.speed;
        deal(0, kUserHand);
        seat(0)->setSelectedCard(0);
        // Taken before the card is played, because playing clears the selection.
        CardSprite* played = seat(0)->getSelectedCard();
        seat(0)->onTouchedTable();
        stepSeconds(c.arrived - 0.05);
        EXPECT_NE(screen->getPlayedCard(0), played);
        stepSeconds(0.1);
        EXPECT_EQ(screen->getPlayedCard(0), played);
        // The same views are gathered and dealt again for the next case.
        screen->newRound();
    }
}

// Plays slots 0 to 11 in turn and checks the whole fan after each card, so every hand size from 12
// down to 1 is covered.
TEST_F(SeatTest, TheHandReFansNarrowerAndOneCardLiesInTheMiddle) {
    deal(0, kUserHand);
    for (int slot = 0; slot < 12; ++slot) {
        seat(0)->setSelectedCard(slot);
        seat(0)->onTouchedTable();
        // Gives the remaining cards time to slide to their new places; positions read sooner could
        // be caught on the way.
        passTime(0.6);
        const int n = seat(0)->getLeftCount();
        ASSERT_EQ(n, 12 - slot);
        int k = 0;
        for (int i = 0; i < 13; ++i) {
            CardSprite* view = seat(0)->getHandCard(i);
            // Empty slots are skipped without advancing k, so the held cards fill the fan's places
            // from the left without gaps.
            if (!view) continue;
            EXPECT_EQ(view->getPosition(), PlayerObject::fanPosition(k, n, card)) << n << " " << k;
            ++k;
        }
    }
    CardSprite* last = seat(0)->getHandCard(12);
    ASSERT_NE(last, nullptr);
    // A single card lies at the top of the arc, where the square root is 1, leaving half the
    // card's height less 20.
    EXPECT_EQ(near(last->getPosition()), near({0, card.height / 2 - 20}));
    EXPECT_EQ(last->getRotation(), 0);
    EXPECT_TRUE(last->isFaceUp());
}

// Tests the fan's arithmetic without a table, for each hand size and with a fixed card size, so it
// does not depend on the pictures.
TEST(FanTest, PositionsAndAnglesAreSymmetricAndStayInTheTable) {
    const engine::Size card(100, 140);
    for (int n = 1; n <= 13; ++n) {
        SCOPED_TRACE(n);
        for (int k = 0; k < n; ++k) {
            const engine::Vec2 left = PlayerObject::fanPosition(k, n, card);
            const engine::Vec2 right = PlayerObject::fanPosition(n - 1 - k, n, card);
            EXPECT_NEAR(left.x, -right.x, 0.01);
            EXPECT_NEAR(left.y, right.y, 0.01);
            const int index = PlayerObject::fanAngleIndex(k, n);
            EXPECT_GE(index, 0);
            EXPECT_LT(index, 13);
            // Mirrored cards use mirrored entries of the angle table, so their indexes add up to
            // 12. A lone card is its own mirror and must get 6. With an even count no card can
            // take 6, as its mirror would need the same entry.
            EXPECT_EQ(index + PlayerObject::fanAngleIndex(n - 1 - k, n), 12);
            if (k > 0) {
                EXPECT_GT(index, PlayerObject::fanAngleIndex(k - 1, n));
            }
            if (n == 13) {
                EXPECT_EQ(index, k);
            }
        }
    }
    EXPECT_EQ(PlayerObject::fanPosition(0, 1, card), engine::Vec2(0, 50));
}

// Marks stack from a start point given per seat: upwards for the user and the seat across,
// downwards for the two side seats.
TEST_F(SeatTest, DoublingIconsLineUpFromEachSeatsStartPoint) {
    const engine::Size icon = pictureSize("bid/dup_hk.png");
    struct Case {
        int seat;
        engine::Vec2 start;
        engine::Vec2 step;
    };
    // The step is the icon's height plus a gap of 3. With icons 30 high, seat 1 would show its
    // marks at y 80, 47 and 14.
    const Case cases[] = {{0, seat(0)->userMarkStart(), {0, icon.height + 3}},
                          {1, {100, 80}, {0, -(icon.height + 3)}},
                          {2, {100, 10}, {0, icon.height + 3}},
                          {3, {-75, 80}, {0, -(icon.height + 3)}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        seat(c.seat)->showDuplicate(1 | 4 | 16);  // the King of Hearts, Queens of Clubs and Spades
        // These are bit numbers of the mask 21. Places go by order of appearance, not by bit, so
        // bit 4 comes third, two steps from the start, and the unset bits leave no gaps.
        const int shown[] = {0, 2, 4};
        for (int n = 0; n < 3; ++n) {
            engine::Sprite* sprite = seat(c.seat)->getDoubleIcon(shown[n]);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getPosition(), c.start + c.step * static_cast<float>(n));
            EXPECT_EQ(sprite->getLocalZOrder(), 220);
        }
        EXPECT_EQ(seat(c.seat)->getDoubleIcon(1), nullptr);
        // An empty mask takes down the icons of the earlier call, so the icons shown follow the
        // latest mask alone.
        seat(c.seat)->showDuplicate(0);
        for (int bit = 0; bit < 9; ++bit) EXPECT_EQ(seat(c.seat)->getDoubleIcon(bit), nullptr);
    }
}

// In partner Trix the marks of the four 2s and the cards-left badge show together: none covers
// another, nor the seat's name or score; the last-suit icon (other contracts) leaves the name,
// the score and the picture whole, in both languages.
TEST_F(SeatTest, MarksBadgeAndLastSuitLeaveEachOtherAndTheLabelsWhole) {
    // Boxes that merely share an edge count as apart: one ending at x 40 and another starting at
    // 40 pass.
    const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.maxX() <= b.minX() || b.maxX() <= a.minX() || a.maxY() <= b.minY() || b.maxY() <= a.minY();
    };
    // Measures the drawn text around the label's position instead of the label node's own box, so
    // the check is about the visible words.
    const auto textBox = [](const engine::Label* label) {
        const engine::Size text = label->getTextSize();
        const engine::Vec2 c = label->getPosition();
        return engine::Rect(c.x - text.width / 2, c.y - text.height / 2, text.width, text.height);
    };
    for (const int language : {0, 1}) {
        LanguageManager::setCurrentLanguage(language);
        for (int s = 1; s < 4; ++s) {
            SCOPED_TRACE(testing::Message() << "language " << language << " seat " << s);
            // A new view is made for each language and seat, because the labels of the seats
            // already on the table were written before the switch.
            PlayerObject* view = PlayerObject::create();  // its labels in this language
            ASSERT_NE(view, nullptr);
            view->setPlayerIndex(s);
            screen->addChild(view);
            view->showDuplicate(0x1E0);  // the four 2s
            const engine::Rect badge = view->getChildByTag(PlayerObject::kNumberPlateTag)->getBoundingBox();
            // The badge stays at index 0 so that the pair check covers it, while the later loop
            // over the labels starts at 1 and looks at the marks alone. All the boxes are in the
            // view's space and can be compared directly.
            std::vector<engine::Rect> boxes = {badge};
            for (int bit = 5; bit < 9; ++bit) {
                ASSERT_NE(view->getDoubleIcon(bit), nullptr);
                boxes.push_back(view->getDoubleIcon(bit)->getBoundingBox());
            }
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_TRUE(apart(boxes[i], boxes[j])) << i << " " << j;
            }
            // The icon is not shown here, but its box can still be measured.
            const engine::Rect lastSuit = view->getChildByTag(PlayerObject::kLastSuitTag)->getBoundingBox();
            for (int tag : {PlayerObject::kNameTag, PlayerObject::kScoreTag}) {
                const engine::Rect label = textBox(view->getChildByTag<engine::Label>(tag));
                EXPECT_TRUE(apart(label, lastSuit)) << "the last-suit icon touches label " << tag;
                for (std::size_t i = 1; i < boxes.size(); ++i)
                    EXPECT_TRUE(apart(label, boxes[i])) << "mark " << i;
            }
            view->removeFromParent();
        }
    }
    LanguageManager::setCurrentLanguage(0);
}

// Contract 0 has no picture of its own: the icon is shown again with the texture it had. It is
// hidden beforehand so that its visibility can be credited to the second call.
TEST_F(SeatTest, TheContractIconKeepsItsPictureForAnUnknownContract) {
    auto* icon = seat(1)->getChildByTag<engine::Sprite>(PlayerObject::kBidTag);
    auto& textures = engine::TextureCache::instance();
    seat(1)->showBid(kBidKing);
    EXPECT_TRUE(icon->isVisible());
    // The texture cache hands back the same texture for the same path, so comparing the two
    // results tells which picture the icon carries.
    EXPECT_EQ(icon->getTexture(), textures.addImage("game/K.png"));
    icon->setVisible(false);
    seat(1)->showBid(0);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getTexture(), textures.addImage("game/K.png"));
    seat(1)->showBid(kBidTrix);
    EXPECT_EQ(icon->getTexture(), textures.addImage("game/T.png"));
}

// Visibility is decided by the contract and the seat together. The text is updated even for the
// user's seat, where the count stays hidden.
TEST_F(SeatTest, CardsLeftShowOnlyForComputerSeatsDuringTrix) {
    // Outside Trix the counter stays hidden for every seat.
    for (int s = 0; s < 4; ++s) {
        seat(s)->setLeftCount(9);
        EXPECT_FALSE(seat(s)->getChildByTag(PlayerObject::kLeftNumberTag)->isVisible());
        EXPECT_FALSE(seat(s)->getChildByTag(PlayerObject::kNumberPlateTag)->isVisible());
    }
    // A training game of Trix: the controller deals and chooses Trix.
    Game::setTrainingMode(kBidTrix);
    // The cards must be dealt before the bid is processed; the check that follows stops the test
    // if the contract did not become Trix, since the rest would mean nothing.
    screen->getController()->shuffle();
    screen->getController()->processBid();
    ASSERT_TRUE(screen->isTrixBid());
    // Once the contract is Trix, every computer seat shows its count before its first card.
    for (int s = 1; s < 4; ++s) {
        EXPECT_TRUE(seat(s)->getChildByTag(PlayerObject::kNumberPlateTag)->isVisible()) << s;
        EXPECT_TRUE(seat(s)->getChildByTag(PlayerObject::kLeftNumberTag)->isVisible()) << s;
    }
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        seat(s)->setLeftCount(7);
        EXPECT_EQ(seat(s)->getChildByTag(PlayerObject::kLeftNumberTag)->isVisible(), s != 0);
        EXPECT_EQ(seat(s)->getChildByTag(PlayerObject::kNumberPlateTag)->isVisible(), s != 0);
        EXPECT_EQ(seat(s)->getChildByTag<engine::Label>(PlayerObject::kLeftNumberTag)->getString(), "7");
        if (s != 0) {
            // The badge leaves the name and the score whole, the longest names included.
            const engine::Rect badge =
                seat(s)->getChildByTag(PlayerObject::kNumberPlateTag)->getBoundingBox();
            for (int tag : {PlayerObject::kNameTag, PlayerObject::kScoreTag}) {
                const auto* label = seat(s)->getChildByTag<engine::Label>(tag);
                // Takes the text's half-height as 0.6 of the font size: at size 20 the label is
                // treated as reaching 12 above and below its position.
                const float half = 0.6f * label->getFontSize();
                // The badge may be to the right of the label, above it or below it. Lying wholly
                // to its left is not accepted.
                const bool apart = badge.minX() >= label->getBoundingBox().maxX() ||
                                   badge.minY() >= label->getPosition().y + half ||
                                   badge.maxY() <= label->getPosition().y - half;
                EXPECT_TRUE(apart) << "the badge covers label " << tag;
            }
        }
        // The last-suit icon never shows during Trix.
        seat(s)->showLastSuit("h");
        EXPECT_FALSE(seat(s)->getChildByTag(PlayerObject::kLastSuitTag)->isVisible());
    }
    // Training mode outlives the table, so it is switched off for the tests that run later.
    Game::setTrainingMode(0);
}

// After the failed selection the table is touched as well, to show that nothing stale is left to
// play: the hand stays at 12 cards and the trick at 1.
TEST_F(SeatTest, SelectingAnEmptySlotPlaysNothing) {
    deal(0, kUserHand);
    seat(0)->setSelectedCard(3);
    seat(0)->onTouchedTable();
    LogCapture log;
    seat(0)->setSelectedCard(3);  // played already
    EXPECT_TRUE(log.contains("Card is empty!"));
    EXPECT_EQ(seat(0)->getSelectedCard(), nullptr);
    seat(0)->onTouchedTable();
    EXPECT_EQ(seat(0)->getLeftCount(), 12);
    EXPECT_EQ(screen->getTrickCardCount(), 1);
}

// A change of 0 opens no bubble. For any real change the bubble must still be up after 1.9 seconds
// and gone after 2.1.
TEST_F(SeatTest, AScoreChangeBubbleShowsTheChangeThenHides) {
    auto* bubble = seat(2)->getChildByTag(PlayerObject::kMoveTag);
    seat(2)->setMove(0);
    EXPECT_FALSE(bubble->isVisible());
    seat(2)->setMove(-75);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->getChildByTag<engine::Label>(PlayerObject::kMoveNumberTag)->getString(), "-75");
    passTime(1.9);
    EXPECT_TRUE(bubble->isVisible());
    passTime(0.2);
    EXPECT_FALSE(bubble->isVisible());
}

// Gives the seat one of each mark first, so that clear() has something to remove; mask 8 is the
// icon of bit 3.
TEST_F(SeatTest, ClearHidesTheRoundsMarksAndZeroesTheScore) {
    seat(3)->showBid(kBidQueens);
    seat(3)->showLastSuit("d");
    seat(3)->showDuplicate(8);
    seat(3)->setScore(-50);
    seat(3)->clear();
    EXPECT_FALSE(seat(3)->getChildByTag(PlayerObject::kBidTag)->isVisible());
    EXPECT_FALSE(seat(3)->getChildByTag(PlayerObject::kLastSuitTag)->isVisible());
    EXPECT_EQ(seat(3)->getDoubleIcon(3), nullptr);
    EXPECT_EQ(seat(3)->getChildByTag<engine::Label>(PlayerObject::kScoreTag)->getString(),
              getString4Key("score") + ":  0");
}

// A negative score is written as on the score sheet in both languages ("-50"; in Arabic the
// Arabic-Indic digits with the minus read first, on their right): the minus is read before the
// digits, never after them.
TEST_F(SeatTest, ANegativeScoreIsWrittenAsOnTheScoreSheet) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        LanguageManager::setCurrentLanguage(language);
        seat(1)->setScore(-50);
        const std::string text = seat(1)->getChildByTag<engine::Label>(PlayerObject::kScoreTag)->getString();
        const std::string number = localNumber(-50);
        // Guards the subtraction below: with a shorter text the unsigned difference would wrap
        // round and substr would throw.
        ASSERT_GE(text.size(), number.size());
        // Sizes are in bytes, not characters: an Arabic-Indic digit takes two bytes in UTF-8, so
        // the tail is cut by the number's own byte length.
        EXPECT_EQ(text.substr(text.size() - number.size()), number);
        const engine::BidiRuns bidi(text, engine::BidiRuns::startsRightToLeft(text));
        const std::size_t minus = text.find('-');
        ASSERT_NE(minus, std::string::npos);
        for (const engine::BidiRun& run : bidi.visualRuns()) {
            // Runs cover their begin but not their end, so exactly the run holding the minus gets
            // past this line.
            if (minus < run.begin || minus >= run.end) continue;
            // Read in the line's own direction: the minus is not on the digits' far side.
            EXPECT_EQ(run.isRightToLeft(), language == 1);
        }
    }
    LanguageManager::setCurrentLanguage(0);
}

// A path that cannot be loaded still changes the name, but adds no child, so the default avatar
// stays in view.
TEST_F(SeatTest, AMissingUserPictureLeavesTheDefaultAvatar) {
    const std::size_t before = seat(0)->getChildrenCount();
    seat(0)->setUserInfo("Layla", "/nonexistent/picture.png");
    EXPECT_EQ(seat(0)->getPlayerName(), "Layla");
    EXPECT_EQ(seat(0)->getChildrenCount(), before);
    // Other seats ignore it.
    seat(1)->setUserInfo("Omar", "");
    EXPECT_EQ(seat(1)->getPlayerName(), getString4Key("player1"));
}

// The name is cut to 32 characters followed by a single ellipsis character, whatever the length
// given.
TEST_F(SeatTest, AVeryLongUserNameIsShownCut) {
    seat(0)->setUserInfo(std::string(100000, 'n'), "");
    EXPECT_EQ(seat(0)->getPlayerName(), std::string(32, 'n') + "\u2026");
}

TEST_F(SeatTest, TheUserPictureIsClippedOverTheAvatar) {
    const std::size_t before = seat(0)->getChildrenCount();
    const std::string picture = engine::FileUtils::fullPathForFilename("user/user.png");
    // Stops here if the picture is not installed; otherwise the seat would keep its default avatar
    // and the failure would point at the wrong cause.
    ASSERT_FALSE(picture.empty());
    seat(0)->setUserInfo("Layla", picture);
    ASSERT_EQ(seat(0)->getChildrenCount(), before + 1);
    bool found = false;
    for (engine::Node* child : seat(0)->getChildren()) {
        // The picture is found by its order, 202, which puts it just under the name and score at
        // 203.
        if (child->getLocalZOrder() != 202) continue;
        found = true;
        EXPECT_EQ(child->getPosition(), seat(0)->getAvatarPosition());
    }
    EXPECT_TRUE(found);
}

}  // namespace

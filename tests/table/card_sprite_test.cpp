// The card view: its pictures, face up and down, dimming, and what a tap does in each state.

#include "table/card_sprite.h"

#include "engine/gfx/director.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/touch_listener.h"
#include "table/table_test_support.h"

namespace {

// A full-screen layer under the card that counts the touches reaching it.
class TouchBelow : public engine::Layer {
  public:
    static TouchBelow* create() { return engine::createObject<TouchBelow>(); }
    // The listener claims each touch that gets to it, wherever it lands, so hits counts exactly
    // the touches that nothing above this layer swallowed.
    bool init() override {
        if (!engine::Layer::init()) return false;
        engine::TouchListener listener;
        listener.swallowTouches = true;
        listener.onTouchBegan = [this](const engine::Touch&) {
            ++hits;
            return true;
        };
        addTouchListener(listener);
        return true;
    }
    int hits = 0;
};

// Holds a small scene with the counting layer at order 0 and one card, the Queen of spades, above
// it at order 1. A touch the card swallows leaves below->hits at 0, and one it lets pass raises it
// to 1.
class CardSpriteTest : public TableTest {
  protected:
    // The base fixture goes first. The face is measured last because setCard is what creates the
    // face image; reading its size any earlier would go through a null pointer.
    void SetUp() override {
        TableTest::SetUp();
        scene = engine::Scene::create();
        below = TouchBelow::create();
        scene->addChild(below, 0);
        card = CardSprite::create();
        card->setCard("cards/normal/s12.png", kSpades, 12);
        card->setPosition(centre);
        scene->addChild(card, 1);
        runScene(scene);
        face = card->getFaceImage()->getContentSize();
    }

    engine::Scene* scene = nullptr;
    TouchBelow* below = nullptr;
    CardSprite* card = nullptr;
    // Both the card's position and the world point of its face's centre, so a tap here lands in
    // the middle of the unraised card.
    engine::Vec2 centre{640, 400};
    engine::Size face;
};

TEST_F(CardSpriteTest, SetCardBuildsFaceAndHiddenBackCentredOnTheOrigin) {
    ASSERT_NE(card->getFaceImage(), nullptr);
    ASSERT_NE(card->getBackImage(), nullptr);
    EXPECT_EQ(card->getContentSize(), face);
    EXPECT_GT(face.width, 0);
    EXPECT_EQ(card->getFaceImage()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(card->getFaceImage()->getLocalZOrder(), 0);
    EXPECT_EQ(card->getBackImage()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(card->getBackImage()->getLocalZOrder(), 1);
    EXPECT_FALSE(card->getBackImage()->isVisible());
    EXPECT_TRUE(card->isDimmed());
    EXPECT_EQ(card->getSuit(), kSpades);
    EXPECT_EQ(card->getValue(), 12);
    // The face's centre is where the view stands.
    EXPECT_EQ(card->getFaceImage()->convertToWorldSpace({face.width / 2, face.height / 2}), centre);
}

// When the face picture can't be loaded, no back is built either, so callers must expect both
// getters to give null. The suit and value are still stored.
TEST_F(CardSpriteTest, AMissingFaceLeavesAnEmptyViewWithSuitAndValue) {
    auto* empty = CardSprite::create();
    empty->setCard("cards/normal/x99.png", kHearts, 9);
    EXPECT_EQ(empty->getFaceImage(), nullptr);
    EXPECT_EQ(empty->getBackImage(), nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_EQ(empty->getSuit(), kHearts);
    EXPECT_EQ(empty->getValue(), 9);
}

// On a card, setVisible turns it face up or down rather than hiding it: the back is drawn over the
// face while the card is face down.
TEST_F(CardSpriteTest, FaceUpAndDownShowsTheBackButKeepsTheNodeVisible) {
    card->setVisible(true);
    EXPECT_TRUE(card->isFaceUp());
    EXPECT_FALSE(card->getBackImage()->isVisible());
    card->setVisible(false);
    EXPECT_FALSE(card->isFaceUp());
    EXPECT_TRUE(card->getBackImage()->isVisible());
    // The qualified call reads the node's own flag, which must stay true; otherwise the back would
    // vanish together with the face.
    EXPECT_TRUE(card->Node::isVisible());

    card->setDim(false);
    EXPECT_EQ(card->getFaceImage()->getColor(), engine::Color3B::white());
    card->setDim(true);
    EXPECT_EQ(card->getFaceImage()->getColor(), CardSprite::kDimColor);
}

// One state of the card, with where the tap lands relative to its centre, and the two outcomes
// that are checked separately: a tap can be swallowed without lifting the card.
struct TapCase {
    const char* name;
    bool touchOn;
    bool tapEnabled;
    bool faceUp;
    engine::Vec2 offsetFromCentre;
    bool reachesBelow;
    bool lifts;
};

class CardTapTest : public CardSpriteTest, public testing::WithParamInterface<TapCase> {};

TEST_P(CardTapTest, ATapIsClaimedOrPassedAsTheCardsStateSays) {
    const TapCase& c = GetParam();
    card->setVisible(c.faceUp);
    card->setEnableTouch(c.touchOn);
    card->setEnabled(c.tapEnabled ? 1 : 0);
    // Taken before the tap, since lifting moves the card itself by kRaise.
    const engine::Vec2 start = card->getPosition();

    tap(centre + c.offsetFromCentre);
    // The lift takes time, so the clock runs on until the card has come to rest before its
    // position is compared.
    stepSeconds(0.25);

    EXPECT_EQ(below->hits, c.reachesBelow ? 1 : 0);
    EXPECT_EQ(card->isRaised(), c.lifts);
    EXPECT_EQ(card->getPosition(), c.lifts ? start + engine::Vec2(0, CardSprite::kRaise) : start);
}

// The last row differs from the third: an enabled card lets a tap beside its face pass to the
// layer below, while a disabled one swallows it even there. With the centre at (640, 400), the
// offset (300, 200) taps (940, 600), and hits still stays 0.
INSTANTIATE_TEST_SUITE_P(
    States, CardTapTest,
    testing::Values(TapCase{"TouchOffPassesToTheViewBelow", false, true, true, {0, 0}, true, false},
                    TapCase{"EnabledFaceUpCardLifts", true, true, true, {0, 0}, false, true},
                    TapCase{"TapOutsideTheFaceIsNotClaimed", true, true, true, {300, 0}, true, false},
                    TapCase{"FaceDownCardSwallowsAndIgnores", true, true, false, {0, 0}, false, false},
                    TapCase{"DisabledCardSwallowsOnItsFace", true, false, true, {0, 0}, false, false},
                    TapCase{
                        "DisabledCardSwallowsEvenOffItsFace", true, false, true, {300, 200}, false, false}),
    [](const testing::TestParamInfo<TapCase>& param) { return std::string(param.param.name); });

TEST_F(CardSpriteTest, ASecondTapLowersTheRaisedCard) {
    card->setVisible(true);
    card->setEnableTouch(true);
    const engine::Vec2 start = card->getPosition();
    tap(centre);
    stepSeconds(0.25);
    ASSERT_TRUE(card->isRaised());
    // The raised card has moved up by kRaise, so the second tap aims at where its centre now is.
    tap(centre + engine::Vec2(0, CardSprite::kRaise));
    stepSeconds(0.25);
    EXPECT_FALSE(card->isRaised());
    EXPECT_EQ(card->getPosition(), start);
}

// Switching touch on is idempotent, so a single switch off is enough to remove the handler. The
// final tap then goes through the card to the layer below and is counted there.
TEST_F(CardSpriteTest, SwitchingTouchOffRemovesEveryHandlerOfTheView) {
    card->setVisible(true);
    card->setEnableTouch(true);
    card->setEnableTouch(true);  // twice on still leaves one handler
    auto& dispatcher = engine::Director::instance().getEventDispatcher();
    EXPECT_EQ(dispatcher.listenerCount(card), 1u);
    card->setEnableTouch(false);
    EXPECT_EQ(dispatcher.listenerCount(card), 0u);
    tap(centre);
    EXPECT_EQ(below->hits, 1);
}

// Brings the card into the opposite of each undealt state first, raised, face up, undimmed and
// touchable, so that the checks after initAll can't pass merely because nothing had changed.
TEST_F(CardSpriteTest, InitAllPutsTheCardBackAsUndealt) {
    card->setVisible(true);
    card->setDim(false);
    card->setEnableTouch(true);
    tap(centre);
    stepSeconds(0.25);
    ASSERT_TRUE(card->isRaised());

    card->initAll();
    EXPECT_FALSE(card->isRaised());
    EXPECT_EQ(card->getHandIndex(), -1);
    EXPECT_FALSE(card->isFaceUp());
    EXPECT_TRUE(card->isDimmed());
    EXPECT_FALSE(card->isTouchOn());
    EXPECT_EQ(engine::Director::instance().getEventDispatcher().listenerCount(card), 0u);
}

// onTouchedFromParent lowers a raised card without a tap on it. On a card that isn't raised it
// must leave the position alone, or the card would sink below its place in the hand.
TEST_F(CardSpriteTest, OnlyARaisedFaceUpCardIsLoweredByItsOwner) {
    const engine::Vec2 start = card->getPosition();
    card->onTouchedFromParent();  // not raised: nothing
    stepSeconds(0.25);
    EXPECT_EQ(card->getPosition(), start);

    card->setVisible(true);
    card->setEnableTouch(true);
    tap(centre);
    stepSeconds(0.25);
    card->onTouchedFromParent();
    stepSeconds(0.25);
    EXPECT_FALSE(card->isRaised());
    EXPECT_EQ(card->getPosition(), start);
}

}  // namespace

// The four-colour deck on the table: which picture stands for which, and every card face, small
// card and mark of the screen switching both ways as soon as the setting changes.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/director.h"
#include "engine/gfx/node.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "model/card.h"
#include "record/record_format.h"
#include "record/sim_records.h"
#include "services/accessibility_settings.h"
#include "table/card_sprite.h"
#include "table/deck_sprite.h"
#include "table/duplicate_scene.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/replay_scene.h"
#include "table/scene_routes.h"
#include "table/table_test_support.h"

namespace {

TEST(DeckSpritePicture, SuitColouredPicturesHaveAFourColourTwinInTheirGroupsFolder) {
    struct Case {
        const char* standard;
        const char* fourColour;
    };
    const Case cases[] = {
        {"cards/normal/h2.png", "cards/four_colour/normal/h2.png"},
        {"cards/small/s14.png", "cards/four_colour/small/s14.png"},
        {"game/q_d_s.png", "game/four_colour/q_d_s.png"},
        {"game/k_h.png", "game/four_colour/k_h.png"},
        {"bid/dup_c2.png", "bid/four_colour/dup_c2.png"},
        {"game/last_card_c.png", "game/four_colour/last_card_c.png"},
        // Pictures without suit colours stay as they are.
        {"cards/card_back.png", "cards/card_back.png"},
        {"game/bg.png", "game/bg.png"},
        {"game/K.png", "game/K.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeckSprite::pictureFor(c.standard, false), c.standard);
        EXPECT_EQ(DeckSprite::pictureFor(c.standard, true), c.fourColour);
    }
}

class FourColourDeckTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        screen = showTable(0);
        ASSERT_NE(screen, nullptr);
        screen->unschedule(&GameScene::onStep);
    }

    // Every picture of the screen drawn in the suits' colours, with the name of what it shows; a
    // hidden one takes the deck up when it is next drawn.
    std::vector<std::string> suitColouredPictures() const {
        std::vector<std::string> names;
        std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
            if (!node->isVisible()) return;
            if (const auto* sprite = dynamic_cast<const DeckSprite*>(node)) {
                const engine::Texture* texture = sprite->getTexture();
                names.push_back(texture ? texture->getName() : "(none)");
            }
            for (const engine::Node* child : node->getChildren()) visit(child);
        };
        visit(screen);
        return names;
    }

    GameScene* screen = nullptr;
};

TEST_F(FourColourDeckTest, EveryFaceSmallCardAndMarkOnTheTableFollowsTheSettingAtOnce) {
    const auto& cards = screen->getCardViews();
    ASSERT_EQ(cards.size(), 52u);
    // A trick in the last-trick box, doubled cards marked on a seat and its last suit shown.
    screen->onPlayed(0, cards[static_cast<std::size_t>(get_card_index(Card{kSpades, 12}))].get());
    screen->onPlayed(1, cards[static_cast<std::size_t>(get_card_index(Card{kClubs, 2}))].get());
    screen->onPlayed(3, cards[static_cast<std::size_t>(get_card_index(Card{kDiamonds, 10}))].get());
    screen->showLastCards();
    screen->getSeat(2)->showDuplicate(kKingOfHeartsBit | 4 | 16);
    screen->getSeat(3)->showLastSuit("d");
    stepFrames(1);

    auto countIn = [](const std::vector<std::string>& names, bool fourColour) {
        int count = 0;
        for (const std::string& name : names)
            count += (name.find("/four_colour/") != std::string::npos) == fourColour;
        return count;
    };
    const std::vector<std::string> standard = suitColouredPictures();
    // 52 faces, three small cards, three doubling marks and the last-suit marks of the three seats
    // that played.
    EXPECT_EQ(standard.size(), 52u + 3 + 3 + 3);
    EXPECT_EQ(countIn(standard, false), static_cast<int>(standard.size()));

    // The switch that changes the setting redraws the screen it is on; the next frame shows the
    // other deck.
    AccessibilitySettings::setFourColourDeck(true);
    engine::Node::markDrawDirty();
    stepFrames(1);
    const std::vector<std::string> four = suitColouredPictures();
    ASSERT_EQ(four.size(), standard.size());
    EXPECT_EQ(countIn(four, true), static_cast<int>(four.size()));
    for (std::size_t i = 0; i < four.size(); ++i)
        EXPECT_EQ(four[i], DeckSprite::pictureFor(standard[i], true));
    // The views keep their size, so nothing on the table moves.
    for (const auto& card : cards) EXPECT_EQ(card->getContentSize(), card->getFaceImage()->getContentSize());

    AccessibilitySettings::setFourColourDeck(false);
    engine::Node::markDrawDirty();
    stepFrames(1);
    EXPECT_EQ(suitColouredPictures(), standard);
}

TEST_F(FourColourDeckTest, DoublingDialogShowsTheCardsOfTheChosenDeck) {
    for (const bool fourColour : {false, true}) {
        AccessibilitySettings::setFourColourDeck(fourColour);
        auto* dialog = DuplicateScene::create();
        ASSERT_NE(dialog, nullptr);
        dialog->setScreen(screen);
        dialog->setDuplicate(kKingOfHeartsBit | 2 | 4 | 8 | 16);
        screen->addChild(dialog, 3000);
        int cardPictures = 0;
        std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
                sprite && sprite->getTexture()) {
                const std::string& name = sprite->getTexture()->getName();
                if (name.find("/q_") != std::string::npos || name.find("/k_h") != std::string::npos) {
                    ++cardPictures;
                    EXPECT_EQ(name.starts_with("game/four_colour/"), fourColour) << name;
                }
            }
            for (const engine::Node* child : node->getChildren()) visit(child);
        };
        visit(dialog);
        EXPECT_GE(cardPictures, 5) << "four colours " << fourColour;
        dialog->removeFromParent();
    }
}

TEST_F(FourColourDeckTest, TheReplayViewerShowsTheChosenDeckToo) {
    SceneRoutes::setMainMenu([] { return engine::Scene::create(); });
    const std::string path = writable.path() + "game.jsonl";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << formatRecord(simulatorRecord(simSetup(31, false, false, kBidKing)));
    AccessibilitySettings::setFourColourDeck(true);
    engine::Scene* scene = ReplayScene::createScene(path);
    ASSERT_TRUE(scene && !scene->getChildren().empty());
    runScene(scene);
    auto* viewer = dynamic_cast<ReplayScene*>(scene->getChildren().front());
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->hasRecord()) << viewer->getError();
    // Six cards on, past the first trick, so that the last-trick box holds its four small cards.
    for (int card = 0; card < 6; ++card) viewer->stepCard(1);
    stepFrames(1);
    int faces = 0;
    int small = 0;
    std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
        if (!node->isVisible()) return;
        if (const auto* sprite = dynamic_cast<const DeckSprite*>(node); sprite && sprite->getTexture()) {
            const std::string& name = sprite->getTexture()->getName();
            EXPECT_EQ(name, DeckSprite::pictureFor(sprite->getStandardName(), true));
            faces += name.starts_with("cards/four_colour/normal/");
            small += name.starts_with("cards/four_colour/small/");
        }
        for (const engine::Node* child : node->getChildren()) visit(child);
    };
    visit(viewer);
    EXPECT_EQ(faces, 52 - 4);  // the first trick's cards are taken off the table
    EXPECT_EQ(small, 4);
    SceneRoutes::setMainMenu({});
}

}  // namespace

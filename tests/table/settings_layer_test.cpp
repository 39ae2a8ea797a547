// The table screen's settings slide: its layout from the background picture's size, and its sound,
// language, speed and leave controls.

#include "table/settings_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_toggle.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/user_default.h"
#include "flow/game_controller.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "support/case_names.h"
#include "table/table_screen.h"
#include "table/table_test_support.h"

namespace {

using FakeTable = RecordingTableScreen;

// The slide's captions: a blue darker than the brand blue, to read on its white.
const engine::Color4B kBlue(12, 96, 168, 255);

// Opens the slide on a bare layer and works it through taps. Results are read in three places: the
// stored settings, the recorded sounds and the calls on the fake table. The two finders below
// reach children that have no tag of their own.
class SettingsLayerTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        host = engine::Layer::create();
        showOnEmptyScene(host);
    }
    // The slide in full view at the window's centre.
    SettingsLayer* openSlide() {
        auto* slide = SettingsLayer::create();
        slide->setScreen(&table);
        // The slide's anchor is its middle, so this centres it on the 1280 by 800 design and its
        // controls can be tapped.
        slide->setPosition(640, 400);
        host->addChild(slide, 2500);
        return slide;
    }
    // The title is a label too but has a tag, so it is left out. The order is that of the slide's
    // children, and the layout test compares by index.
    static std::vector<engine::Label*> captions(SettingsLayer* slide) {
        std::vector<engine::Label*> list;
        for (auto* child : slide->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getTag() == engine::Node::kNoTag) list.push_back(label);
        }
        return list;
    }
    // The leave button has no tag, so it is found by its drawing order, 8. The result is null if
    // nothing lies there or if it is not a button.
    static engine::Button* leaveButton(SettingsLayer* slide) {
        for (auto* child : slide->getChildren()) {
            if (child->getLocalZOrder() == 8) return dynamic_cast<engine::Button*>(child);
        }
        return nullptr;
    }

    FakeTable table;
    engine::Layer* host = nullptr;
};

TEST_F(SettingsLayerTest, LayoutFollowsTheBackgroundSize) {
    const engine::Size bg = pictureSize("game/bg_slide.png");
    // Every place below is a fraction of this size, so a picture that failed to load must stop the
    // test.
    ASSERT_GT(bg.width, 0);
    SettingsLayer* slide = openSlide();
    const float w = bg.width, h = bg.height;

    EXPECT_EQ(slide->getContentSize(), bg);
    // The anchor has to count for the position to mean the slide's middle. A slide 400 by 800 set
    // at (640, 400) then has its lower left corner at (440, 0).
    EXPECT_FALSE(slide->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(slide->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(slide->getBoundingBox().origin, engine::Vec2(640 - w / 2, 400 - h / 2));

    auto* background = slide->getChildByTag(SettingsLayer::kBackgroundTag);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), 2);
    EXPECT_EQ(background->getPosition(), engine::Vec2(w / 2, h / 2));

    auto* title = slide->getChildByTag<engine::Label>(SettingsLayer::kTitleTag);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), getString4Key("settings"));
    EXPECT_EQ(title->getFontSize(), 60);
    EXPECT_EQ(title->getTextColor(), kBlue);
    EXPECT_EQ(title->getLocalZOrder(), 3);
    EXPECT_EQ(title->getPosition(), engine::Vec2(w / 2, 3 * h / 4));

    struct Caption {
        const char* key;
        float y;
    };
    // Each caption stands above its control. For a height of 800 the captions are at 520, 420 and
    // 300, and the switch, language and speed controls at 470, 360 and 240; the leave button
    // follows at 150.
    const std::vector<Caption> expected{
        {"music", 5 * h / 8 + 20}, {"language", h / 2 + 20}, {"game_speed", 3 * h / 8}};
    const auto found = captions(slide);
    // A hard stop, because the loop indexes both lists together.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i]->getString(), getString4Key(expected[i].key));
        EXPECT_EQ(found[i]->getPosition(), engine::Vec2(w / 2, expected[i].y));
        EXPECT_EQ(found[i]->getFontSize(), 35);
        EXPECT_EQ(found[i]->getTextColor(), kBlue);
        EXPECT_EQ(found[i]->getLocalZOrder(), 3);
    }

    auto* soundMenu = slide->getChildByTag<engine::Menu>(SettingsLayer::kSoundMenuTag);
    ASSERT_NE(soundMenu, nullptr);
    EXPECT_EQ(soundMenu->getLocalZOrder(), 10);
    // With the menu at the origin, the switch's position inside it is also its position on the
    // slide, which the overlap test relies on as well.
    EXPECT_EQ(soundMenu->getPosition(), engine::Vec2(0, 0));
    ASSERT_NE(slide->getSoundSwitch(), nullptr);
    EXPECT_EQ(slide->getSoundSwitch()->getParent(), soundMenu);
    EXPECT_EQ(slide->getSoundSwitch()->getPosition(), engine::Vec2(w / 2, 5 * h / 8 - 30));

    struct Titled {
        int tag;
        int z;
        float y;
        std::string title;
        float size;
    };
    auto* leave = leaveButton(slide);
    ASSERT_NE(leave, nullptr);
    // Pairs each button with what it should show. The speed button is expected to read "r_fast",
    // the name for speed mode 0.
    const std::vector<std::pair<engine::Button*, Titled>> buttons{
        {slide->getChildByTag<engine::Button>(SettingsLayer::kLanguageTag),
         {SettingsLayer::kLanguageTag, 7, h / 2 - 40, LanguageManager::getLanguageName(), 35}},
        {slide->getChildByTag<engine::Button>(SettingsLayer::kSpeedTag),
         {SettingsLayer::kSpeedTag, 7, 3 * h / 8 - 60, getString4Key("r_fast"), 35}},
        {leave, {engine::Node::kNoTag, 8, h / 4 - 50, getString4Key("r_leave_game"), 45}}};
    for (const auto& [button, want] : buttons) {
        // Checked before use, since a missing button would be a null pointer; the title in the
        // message tells which one it was.
        ASSERT_NE(button, nullptr) << want.title;
        EXPECT_EQ(button->getTag(), want.tag);
        EXPECT_EQ(button->getLocalZOrder(), want.z);
        EXPECT_EQ(button->getPosition(), engine::Vec2(w / 2, want.y));
        EXPECT_EQ(button->getTitleText(), want.title);
        EXPECT_EQ(button->getTitleLabel()->getFontSize(), want.size);
        EXPECT_TRUE(button->isTouchEnabled());
    }
    EXPECT_EQ(buttons[0].first->getTitleLabel()->getTextColor(), engine::Color4B(59, 59, 59, 255));
    EXPECT_EQ(leave->getTitleLabel()->getTextColor(), engine::Color4B(255, 255, 255, 255));
}

// Every control of the slide keeps clear of the others: a tap on one never lands on its neighbour.
TEST_F(SettingsLayerTest, ControlsDoNotOverlap) {
    SettingsLayer* slide = openSlide();
    // The switch is a child of the sound menu and the others are children of the slide. Their
    // boxes can be compared directly only because that menu sits at the slide's origin.
    std::vector<const engine::Node*> controls{
        slide->getSoundSwitch(), slide->getChildByTag(SettingsLayer::kLanguageTag),
        slide->getChildByTag(SettingsLayer::kSpeedTag), leaveButton(slide)};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        ASSERT_NE(controls[i], nullptr) << i;
        const engine::Rect a = controls[i]->getBoundingBox();
        EXPECT_GE(a.minY(), 0) << i << " runs off the slide's bottom";
        // Starting after i compares each pair once: four controls make six pairs.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const engine::Rect b = controls[j]->getBoundingBox();
            // Two boxes are apart if one ends before the other begins, in height or in width.
            // Edges that just touch count as apart.
            const bool apart =
                a.maxY() <= b.minY() || b.maxY() <= a.minY() || a.maxX() <= b.minX() || b.maxX() <= a.minX();
            EXPECT_TRUE(apart) << "controls " << i << " and " << j << " overlap";
        }
    }
}

class SoundSwitchStartTest : public SettingsLayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SoundSwitchStartTest, StartsInTheStoredState) {
    // Set before the slide is opened, because the switch takes its starting side from the stored
    // state when it is built.
    AppService::muteVolume(GetParam());
    SettingsLayer* slide = openSlide();
    // Index 1 is the muted side of the switch, index 0 the sounding one.
    EXPECT_EQ(slide->getSoundSwitch()->getSelectedIndex(), GetParam() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Mute, SoundSwitchStartTest, ::testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "Muted" : "Sounding");
                         });

TEST_F(SettingsLayerTest, SwitchingSoundOffClicksAndSwitchingItOnIsSilent) {
    // The starting state is set outright, so the first tap is sure to be the one that mutes.
    AppService::muteVolume(false);
    SettingsLayer* slide = openSlide();
    tap(worldCentreOf(slide->getSoundSwitch()));
    EXPECT_TRUE(AppService::isMuteVolume());
    // The choice must also reach the stored settings, not only the running service.
    EXPECT_TRUE(engine::UserDefault::getBool("isMute"));
    EXPECT_EQ(slide->getSoundSwitch()->getSelectedIndex(), 1u);
    EXPECT_EQ(sounds.effects(), std::vector<std::string>{"sounds/check.mp3"});

    tap(worldCentreOf(slide->getSoundSwitch()));
    EXPECT_FALSE(AppService::isMuteVolume());
    EXPECT_EQ(slide->getSoundSwitch()->getSelectedIndex(), 0u);
    // effects() lists the sounds of the whole test, so a list still holding one entry means the
    // second tap added none.
    EXPECT_EQ(sounds.effects(), std::vector<std::string>{"sounds/check.mp3"}) << "no click while muted";
}

TEST_F(SettingsLayerTest, TwoSpeedPressesReturnToTheFirstSpeed) {
    SettingsLayer* slide = openSlide();
    auto* speed = slide->getChildByTag<engine::Button>(SettingsLayer::kSpeedTag);
    tap(worldCentreOf(speed));
    // The mode and the button's text change together: mode 0 reads "r_fast", mode 1 reads
    // "r_slow".
    EXPECT_EQ(AppService::speedMode, 1);
    EXPECT_EQ(speed->getTitleText(), getString4Key("r_slow"));
    tap(worldCentreOf(speed));
    EXPECT_EQ(AppService::speedMode, 0);
    EXPECT_EQ(speed->getTitleText(), getString4Key("r_fast"));
    // One click for each press, in both directions.
    EXPECT_EQ(sounds.plays("sounds/button.mp3"), 2);
}

TEST_F(SettingsLayerTest, LanguageButtonSwitchesAndRenamesOnlyItself) {
    SettingsLayer* slide = openSlide();
    auto* language = slide->getChildByTag<engine::Button>(SettingsLayer::kLanguageTag);
    auto* title = slide->getChildByTag<engine::Label>(SettingsLayer::kTitleTag);
    // Copies of the texts, taken before the tap, since the language button's own text is about to
    // change.
    const std::string englishTitle = title->getString();
    const std::string englishName = language->getTitleText();

    tap(worldCentreOf(language));
    EXPECT_EQ(LanguageManager::getCurrentLanguage(), LanguageManager::kArabicCode);
    // The stored number is the language code, 1 for Arabic.
    EXPECT_EQ(engine::UserDefault::getInt("Language"), 1);
    EXPECT_EQ(language->getTitleText(), LanguageManager::getLanguageName());
    EXPECT_NE(language->getTitleText(), englishName);
    // Written in Arabic, so drawn with the Arabic face.
    EXPECT_EQ(language->getTitleLabel()->getFontFile(), getFont(0));
    EXPECT_EQ(title->getString(), englishTitle) << "other texts keep their language until rebuilt";

    // There are two languages, so a second press leads back to the first.
    tap(worldCentreOf(language));
    EXPECT_EQ(LanguageManager::getCurrentLanguage(), 0);
    EXPECT_EQ(language->getTitleText(), englishName);
}

// After a change of language on the slide, the speed's name comes in the new language and in that
// language's face, never in a face without its letters (blank).
TEST_F(SettingsLayerTest, SpeedNameIsDrawnAfterTheLanguageChanges) {
    // Both directions are tried, as each needs the other language's letters on a button built
    // before the change.
    for (const int from : {0, 1}) {
        // Adds the direction to any failure message, since both passes share the same checks.
        SCOPED_TRACE(from == 0 ? "English to Arabic" : "Arabic to English");
        LanguageManager::setCurrentLanguage(from);
        SettingsLayer* slide = openSlide();
        tap(worldCentreOf(slide->getChildByTag<engine::Button>(SettingsLayer::kLanguageTag)));
        auto* speed = slide->getChildByTag<engine::Button>(SettingsLayer::kSpeedTag);
        tap(worldCentreOf(speed));
        // getSpeedMode is asked after the change, so it gives the name in the new language; a name
        // kept from before would differ.
        EXPECT_EQ(speed->getTitleText(), AppService::getSpeedMode());
        EXPECT_FALSE(speed->getTitleText().empty());
        // The text alone could be right and still draw blank. A count of zero means the label's
        // face has a shape for each letter.
        EXPECT_EQ(speed->getTitleLabel()->missingLetterCount(), 0);
    }
}

TEST_F(SettingsLayerTest, LeaveAsksTheTableToConfirm) {
    SettingsLayer* slide = openSlide();
    tap(worldCentreOf(leaveButton(slide)));
    // The slide only passes the wish on: onBack is the single call, and leaving is left to the
    // table.
    EXPECT_EQ(table.calls, std::vector<std::string>{"onBack"});
    EXPECT_EQ(sounds.effects(), std::vector<std::string>{"sounds/button.mp3"});
}

// The parameter is the language code, 0 or 1.
class SettingsLayerShotTest : public SettingsLayerTest, public ::testing::WithParamInterface<int> {};

// The slide in view at the right edge, as the open table screen shows it.
TEST_P(SettingsLayerShotTest, OpenSlideOverTheFelt) {
    // Chosen before the slide is opened, since texts already built keep their language.
    useLanguage(GetParam());
    if (auto* felt = engine::Sprite::create("game/bg.png")) {
        felt->setPosition(640, 400);
        host->addChild(felt, 0);
    }
    SettingsLayer* slide = openSlide();
    // Half the slide's width in from the right edge puts its right side at 1280. A slide 400 wide
    // has its middle at 1080.
    slide->setPosition(1280 - slide->getContentSize().width / 2, 400);
    stepFrames(1);
    saveScreenshot(GetParam() == 0 ? "settings_layer_en" : "settings_layer_ar");
    const engine::FrameImage frame = engine::Director::instance().captureFrame();
    ASSERT_FALSE(frame.empty());
    // The first point lies 10 inside the right edge, on the slide; the second is near the opposite
    // corner, on the felt. Equal colours would suggest that the slide was not drawn.
    EXPECT_NE(frame.pixelAtDesign({1270, 400}, {1280, 800}), frame.pixelAtDesign({20, 20}, {1280, 800}));
}

INSTANTIATE_TEST_SUITE_P(Shots, SettingsLayerShotTest, ::testing::Values(0, 1), LanguageName());

}  // namespace

/*
 * Checks the choice of game kind (mode, complex, partner), the speed toggle, mute and the
 * playEffect helper. The choice is held in static AppService fields, which the tests step through
 * setNextMode or set directly to try values outside the cycle. Labels are looked up in the
 * language file, so the fixture supplies its own with short texts such as KS and CP.
 */
#include "services/app_service.h"

#include <fstream>

#include "services_test.h"

namespace {

class AppServiceTest : public ServicesTest {
  protected:
    // The order matters: the search path must point at the temporary folder and en.json must be
    // written before setLanguageFile loads it. The stream is a temporary object, so the file is
    // complete and closed at the end of its statement.
    void SetUp() override {
        ServicesTest::SetUp();
        savedPaths = engine::FileUtils::searchPaths();
        engine::FileUtils::setSearchPaths({resources.path()});
        std::ofstream(resources.file("en.json"))
            << R"({"kingdom_single": "KS", "kingdom_partner": "KP", "complex_single": "CS", )"
               R"("complex_partner": "CP", "partner": "P", "single": "S", "r_fast": "fast", "r_slow": "slow"})";
        LanguageManager::setLanguageFile();
    }
    void TearDown() override {
        engine::FileUtils::setSearchPaths(savedPaths);
        ServicesTest::TearDown();
    }
    // Compares all three values at once because complex is stored apart from mode and cannot be
    // derived from it.
    static void expectState(int mode, bool complex, bool partner) {
        EXPECT_EQ(AppService::mode, mode);
        EXPECT_EQ(AppService::isComplex(), complex);
        EXPECT_EQ(AppService::isPartner(), partner);
    }

    TempFolder resources;
    std::vector<std::string> savedPaths;
};

// From 0 the mode runs 1, 2, 3, 0, 1. Partner follows bit 0 and complex bit 1, so mode 2 is
// complex without partner. The fifth step shows that the cycle goes on normally after the wrap.
TEST_F(AppServiceTest, TheFullCycleWalksTheFourModesAndKeepsPartnerOnTheLowBit) {
    const struct {
        int mode;
        bool complex;
        bool partner;
        const char* label;
    } expected[] = {
        {1, false, true, "KP"},  {2, true, false, "CS"}, {3, true, true, "CP"},
        {0, false, false, "KS"}, {1, false, true, "KP"},
    };
    expectState(0, false, false);
    EXPECT_EQ(AppService::getMode(false), "KS");
    for (const auto& step : expected) {
        SCOPED_TRACE(step.label);
        AppService::setNextMode(false);
        expectState(step.mode, step.complex, step.partner);
        EXPECT_EQ(AppService::partner, (AppService::mode & 1) == 1);
        EXPECT_EQ(AppService::getMode(false), step.label);
    }
}

// A partner-only step flips partner and the low bit of mode: 0 to 1, 2 to 3, and 3 back to 2.
// Complex set by hand survives it, which gives mode 1 with complex true; the full step to mode 2
// then brings the two into agreement again.
TEST_F(AppServiceTest, ThePartnerOnlyStepLeavesComplexAlone) {
    AppService::setComplex(true);  // what the training picker does, mode untouched
    AppService::setNextMode(true);
    expectState(1, true, true);
    EXPECT_EQ(AppService::getMode(true), "P");
    AppService::setNextMode(false);
    expectState(2, true, false);
    AppService::setNextMode(true);
    expectState(3, true, true);
    AppService::setNextMode(true);
    expectState(2, true, false);
    EXPECT_EQ(AppService::getMode(true), "S");
}

TEST_F(AppServiceTest, PartnerOnlyLabelIgnoresModeAndComplex) {
    // 7 lies outside the four modes, and even there the partner flag alone must decide the label.
    for (const int mode : {0, 1, 2, 3, 7}) {
        for (const bool complex : {false, true}) {
            AppService::mode = mode;
            AppService::complex = complex;
            AppService::partner = false;
            EXPECT_EQ(AppService::getMode(true), "S");
            AppService::partner = true;
            EXPECT_EQ(AppService::getMode(true), "P");
        }
    }
}

TEST_F(AppServiceTest, AModeOutsideTheTableIsLabelledKingdomSolo) {
    // Values just outside 0 to 3 on both sides, and two far away, must all get the label of mode
    // 0.
    for (const int mode : {-1, 4, 100, -2147483647}) {
        AppService::mode = mode;
        EXPECT_EQ(AppService::getMode(false), "KS") << mode;
    }
}

TEST_F(AppServiceTest, SpeedTogglesBetweenFastAndSlow) {
    EXPECT_EQ(AppService::getSpeedMode(), "fast");
    AppService::setNextSpeedMode();
    EXPECT_EQ(AppService::speedMode, 1);
    EXPECT_EQ(AppService::getSpeedMode(), "slow");
    AppService::setNextSpeedMode();
    EXPECT_EQ(AppService::speedMode, 0);
    EXPECT_EQ(AppService::getSpeedMode(), "fast");
}

TEST_F(AppServiceTest, AFreshInstallHasSoundOnAndNotificationsOff) {
    EXPECT_FALSE(AppService::isMuteVolume());
    EXPECT_FALSE(engine::UserDefault::getBool("Notification"));
}

TEST_F(AppServiceTest, MuteSurvivesARestart) {
    AppService::muteVolume(true);
    // The reload makes the getter answer from what was stored. Unmuting is checked the same way,
    // since it has to be stored too.
    engine::UserDefault::reload();
    EXPECT_TRUE(AppService::isMuteVolume());
    AppService::muteVolume(false);
    engine::UserDefault::reload();
    EXPECT_FALSE(AppService::isMuteVolume());
}

TEST_F(AppServiceTest, PlayEffectStopsEveryOtherSoundFirstUnlessMuted) {
    playEffect("sounds/button.mp3");
    playEffect("sounds/check.mp3");
    // Each effect gives a stop followed by a play; the other way round, the stop would cut off the
    // effect just started.
    EXPECT_EQ(sound.events, (std::vector<std::string>{"stop all", "play sounds/button.mp3", "stop all",
                                                      "play sounds/check.mp3"}));

    // Emptied first, so that an empty list proves a muted call neither plays a sound nor stops
    // one.
    sound.events.clear();
    AppService::muteVolume(true);
    playEffect("sounds/pop.mp3");
    EXPECT_TRUE(sound.events.empty());
}

}  // namespace

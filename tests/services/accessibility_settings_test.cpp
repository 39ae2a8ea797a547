/*
 * Checks the player's settings for card size, motion, deck colours and volume: their defaults, how
 * they cycle, and how odd stored numbers are read. The tests work through static
 * AccessibilitySettings calls and read the outcome back from those, or from the engine's Motion
 * and Sound state that the setters also update.
 */
#include "services/accessibility_settings.h"

#include "engine/platform/motion.h"
#include "engine/platform/sound.h"
#include "engine/platform/user_default.h"
#include "services_test.h"

namespace {

class AccessibilitySettingsTest : public ServicesTest {
  protected:
    // Motion and volume are static engine state, so without this reset a test that ends at half
    // volume would pass that on to the next one.
    void TearDown() override {
        engine::Motion::setReduced(false);
        engine::Sound::setVolume(1.0f);
        ServicesTest::TearDown();
    }
};

TEST_F(AccessibilitySettingsTest, AFreshPlayerHasTheUsualSettings) {
    EXPECT_EQ(AccessibilitySettings::cardScalePercent(), 100);
    EXPECT_FLOAT_EQ(AccessibilitySettings::cardScale(), 1.0f);
    EXPECT_FALSE(AccessibilitySettings::isReducedMotion());
    EXPECT_FALSE(AccessibilitySettings::isFourColourDeck());
    EXPECT_EQ(AccessibilitySettings::volumePercent(), 100);
}

TEST_F(AccessibilitySettingsTest, EachSettingCyclesAndSurvivesARestart) {
    AccessibilitySettings::setNextCardScale();
    AccessibilitySettings::setReducedMotion(true);
    AccessibilitySettings::setFourColourDeck(true);
    AccessibilitySettings::setNextVolume();
    engine::UserDefault::reload();  // what the next launch reads
    EXPECT_EQ(AccessibilitySettings::cardScalePercent(), 115);
    EXPECT_TRUE(AccessibilitySettings::isReducedMotion());
    EXPECT_TRUE(AccessibilitySettings::isFourColourDeck());
    EXPECT_EQ(AccessibilitySettings::volumePercent(), 75);

    // The sizes go round: 115, 130, back to 100; the volume down to silence, then full again.
    AccessibilitySettings::setNextCardScale();
    EXPECT_EQ(AccessibilitySettings::cardScalePercent(), 130);
    AccessibilitySettings::setNextCardScale();
    EXPECT_EQ(AccessibilitySettings::cardScalePercent(), 100);
    // The volume still stands at 75 from the first half, so three steps of 25 reach silence and
    // the fourth wraps to 100.
    const int expectedVolumes[] = {50, 25, 0, 100};
    for (int expected : expectedVolumes) {
        AccessibilitySettings::setNextVolume();
        EXPECT_EQ(AccessibilitySettings::volumePercent(), expected);
    }
}

TEST_F(AccessibilitySettingsTest, ValuesTheSettingsNeverOfferedAreReadAsTheUsualOnes) {
    // Written past the setters so that numbers they would not produce reach the readers. A card
    // scale of 900 falls back to the default 100, whereas the volume goes to its nearest end: -40
    // reads as 0 and 4000 as 100.
    engine::UserDefault::setInt("cardScale", 900);
    engine::UserDefault::setInt("volume", -40);
    EXPECT_EQ(AccessibilitySettings::cardScalePercent(), 100);
    EXPECT_EQ(AccessibilitySettings::volumePercent(), 0);
    engine::UserDefault::setInt("volume", 4000);
    EXPECT_EQ(AccessibilitySettings::volumePercent(), 100);
}

TEST_F(AccessibilitySettingsTest, ApplyingHandsMotionAndVolumeToTheEngine) {
    AccessibilitySettings::setReducedMotion(true);
    EXPECT_TRUE(engine::Motion::isReduced());
    AccessibilitySettings::setVolumePercent(50);
    EXPECT_FLOAT_EQ(engine::Sound::volume(), 0.5f);
    // The value must also have reached the fixture's sound object, not just the engine's getter.
    EXPECT_FLOAT_EQ(sound.volume, 0.5f);
    AccessibilitySettings::setReducedMotion(false);
    EXPECT_FALSE(engine::Motion::isReduced());
}

}  // namespace

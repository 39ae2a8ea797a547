/*
 * Checks how the chosen computer level is stored, defaulted and overridden. The choice is kept as
 * a string in engine::UserDefault, while levelForGame and hintsAllowed decide by the game mode
 * passed in: 0 honours the choice, 10 and 20 do not.
 */
#include "services/computer_level_setting.h"

#include "engine/platform/user_default.h"
#include "services_test.h"

namespace {

using ComputerLevelSettingTest = ServicesTest;

TEST_F(ComputerLevelSettingTest, TheLevelIsStandardUntilChosenAndSurvivesARestart) {
    EXPECT_EQ(ComputerLevelSetting::level(), LevelKind::Standard);
    ComputerLevelSetting::setNextLevel();
    engine::UserDefault::reload();  // what the next launch reads
    EXPECT_EQ(ComputerLevelSetting::level(), LevelKind::Strong);
    ComputerLevelSetting::setNextLevel();
    EXPECT_EQ(ComputerLevelSetting::level(), LevelKind::Standard);
}

TEST_F(ComputerLevelSettingTest, RankedGamesAreAlwaysPlayedAgainstTheStandardLevelAndGiveNoHints) {
    // Strong has to be stored first; with the default in place, the ranked checks would pass even
    // if the choice were used.
    ComputerLevelSetting::setLevel(LevelKind::Strong);
    EXPECT_EQ(ComputerLevelSetting::levelForGame(0), LevelKind::Strong);
    EXPECT_EQ(ComputerLevelSetting::levelForGame(10), LevelKind::Standard);
    EXPECT_EQ(ComputerLevelSetting::levelForGame(20), LevelKind::Standard);
    EXPECT_TRUE(ComputerLevelSetting::hintsAllowed(0));
    EXPECT_FALSE(ComputerLevelSetting::hintsAllowed(10));
    EXPECT_FALSE(ComputerLevelSetting::hintsAllowed(20));
}

TEST_F(ComputerLevelSettingTest, AStoredValueThatIsNoLevelCountsAsStandard) {
    engine::UserDefault::setString("computerLevel", "grandmaster");
    EXPECT_EQ(ComputerLevelSetting::level(), LevelKind::Standard);
    // Reading does not rewrite the store, so the unknown text is still there after it was treated
    // as Standard.
    EXPECT_EQ(engine::UserDefault::getString("computerLevel"), "grandmaster") << "nothing is lost";
}

}  // namespace

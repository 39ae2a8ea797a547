/*
 * Checks the arithmetic of a player's record and how it is reset, restored and sent. In a ranked
 * game takeStake deducts points first; winGame or loseGame later settles the result and sends the
 * whole record to Java in a nativeSaveScore call. The record lives in Game's static fields, so
 * tests set the fields they depend on. Values in engine::UserDefault are separate and outlast a
 * reset of those fields.
 */
#include "services/game.h"

#include <climits>

#include "services_test.h"

namespace {

using GameTest = ServicesTest;

// The record sent by the last "nativeSaveScore" call, as id, win, lose, streak, points.
std::vector<engine::JavaArg> lastSavedRecord(const RecordingJavaSide& java) {
    // Searched from the end, so the latest save wins. With no save at all the result is an empty
    // list, which equals no record of five values.
    for (auto it = java.calls.rbegin(); it != java.calls.rend(); ++it) {
        if (it->method == "nativeSaveScore") return it->args;
    }
    return {};
}

// Builds the expected arguments in the order of the Java signature: one string, then four ints.
std::vector<engine::JavaArg> record(const std::string& id, int win, int lose, int streak, int points) {
    return {id, win, lose, streak, points};
}

TEST_F(GameTest, StakeAndResultFollowTheWorkedExamples) {
    // The mode number is also the number of points at stake. Expert, 20, takes 150 to 130; a win
    // then adds 20 for 150, and a loss takes another 20 for 110. Points stop at zero: 5 less 10
    // gives 0, so the win that follows ends at 10, above the start.
    const struct {
        const char* what;
        int startPoints;
        int gameMode;
        bool won;
        int pointsDuringGame;
        int pointsAfter;
    } cases[] = {
        {"expert win", 150, 20, true, 130, 150},
        {"expert loss", 150, 20, false, 130, 110},
        {"public with 5 points, win", 5, 10, true, 0, 10},
        {"public with 5 points, loss", 5, 10, false, 0, 0},
        {"public with 15 points, loss", 15, 10, false, 5, 0},
        {"public with exactly the stake, loss", 10, 10, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game::setScore(3, 4, 2, c.startPoints);
        Game::gameMode = c.gameMode;
        Game::takeStake();
        EXPECT_EQ(Game::points, c.pointsDuringGame);
        c.won ? Game::winGame() : Game::loseGame();
        EXPECT_EQ(Game::points, c.pointsAfter);
        EXPECT_EQ(Game::win, c.won ? 4 : 3);
        EXPECT_EQ(Game::lose, c.won ? 4 : 5);
        EXPECT_EQ(Game::streak, c.won ? 3 : 0);
    }
}

TEST_F(GameTest, TrainingTakesNoStake) {
    Game::setScore(0, 0, 0, 42);
    Game::gameMode = 0;
    Game::takeStake();
    EXPECT_EQ(Game::points, 42);
}

TEST_F(GameTest, EachResultSendsTheUpdatedRecordInOrderIdWinLoseStreakPoints) {
    Game::setUser("fb-1001", "Rania", nullptr);
    Game::setScore(7, 2, 5, 90);
    Game::gameMode = 10;

    // No stake is taken here, so the results alone move the points: 90 + 10 = 100, then 100 - 10 =
    // 90. The loss also ends the streak of 6 but leaves the 8 wins.
    Game::winGame();
    ASSERT_EQ(java.calls.size(), 1u);
    EXPECT_EQ(java.calls[0].classPath, "velmora/firebase/FirebaseManager");
    EXPECT_EQ(java.calls[0].signature, "(Ljava/lang/String;IIII)V");
    EXPECT_EQ(lastSavedRecord(java), record("fb-1001", 8, 2, 6, 100));

    Game::loseGame();
    EXPECT_EQ(lastSavedRecord(java), record("fb-1001", 8, 3, 0, 90));
}

TEST_F(GameTest, SaveScoreSendsGamesValuesAtTheTimeOfTheCall) {
    Game::setUser("g-77", "Omar", "");
    Game::setScore(1, 2, 3, 4);
    // Only the four numbers are passed; the id in the sent record comes from Game's current user.
    Firebase::saveScore(Game::win, Game::lose, Game::streak, Game::points);
    EXPECT_EQ(lastSavedRecord(java), record("g-77", 1, 2, 3, 4));
}

TEST_F(GameTest, SetScoreTakesWinLoseStreakPoints) {
    Game::setScore(11, 22, 33, 44);
    EXPECT_EQ(Game::getWin(), 11);
    EXPECT_EQ(Game::getLose(), 22);
    EXPECT_EQ(Game::getStreak(), 33);
    EXPECT_EQ(Game::getPoints(), 44);
}

TEST_F(GameTest, CountersAtTheEdgeOfIntDoNotOverflow) {
    // INT_MAX - 5 plus 20 does not fit, and signed overflow is undefined in C++, so the counters
    // have to stop at INT_MAX. The loss afterwards subtracts its 20 from there.
    Game::setScore(INT_MAX, INT_MAX, INT_MAX, INT_MAX - 5);
    Game::gameMode = 20;
    Game::winGame();
    EXPECT_EQ(Game::win, INT_MAX);
    EXPECT_EQ(Game::streak, INT_MAX);
    EXPECT_EQ(Game::points, INT_MAX);
    Game::loseGame();
    EXPECT_EQ(Game::lose, INT_MAX);
    EXPECT_EQ(Game::points, INT_MAX - 20);

    // The mode is still 20, and INT_MIN less 20 would not fit either. A stake taken from a
    // negative balance ends at zero.
    Game::setScore(0, 0, 0, INT_MIN);  // a broken record from outside
    Game::takeStake();
    EXPECT_EQ(Game::points, 0);
}

TEST_F(GameTest, InitClearsTheUserButNotTheStore) {
    Game::setUser("id-5", "Lina", "https://pictures.example/lina.jpg");
    Game::setLastSeen("2024-05-01");
    Game::setScore(1, 2, 3, 4);
    Game::gameMode = 20;
    Game::trainingMode = 8;
    engine::UserDefault::setString("userphoto", "/pictures/id-5.png");
    Game::userPhoto = "/pictures/id-5.png";

    Game::init();
    EXPECT_EQ(Game::getUserId(), "");
    EXPECT_EQ(Game::getUserName(), "");
    EXPECT_EQ(Game::photoUrl, "");
    EXPECT_EQ(Game::userPhoto, "");
    EXPECT_EQ(Game::getLastSeen(), "");
    EXPECT_EQ(Game::win + Game::lose + Game::streak + Game::points + Game::gameMode + Game::trainingMode, 0);
    // getUserImg answers from the stored path, not from Game::userPhoto, which is empty by now.
    EXPECT_EQ(Game::getUserImg(), "/pictures/id-5.png");
    EXPECT_EQ(engine::UserDefault::getString("userid"), "id-5");
}

TEST_F(GameTest, InitGameRestoresAStillSignedInUserOnly) {
    // The id and the picture are stored in both halves of the test, so the isLogined flag alone
    // decides whether initGame reads them.
    engine::UserDefault::setString("userid", "kept-id");
    engine::UserDefault::setString("userphoto", "/p/kept-id.png");

    Game::initGame();  // signed out: nothing is read
    EXPECT_EQ(Game::userId, "");
    EXPECT_EQ(Game::userPhoto, "");

    engine::UserDefault::setBool("isLogined", true);
    Game::initGame();
    EXPECT_EQ(Game::userId, "kept-id");
    EXPECT_EQ(Game::userPhoto, "/p/kept-id.png");
    // A restored user starts at zero points until the record arrives.
    EXPECT_EQ(Game::points, 0);
}

TEST_F(GameTest, SetUserStoresTheIdAndTakesNullTextsAsEmpty) {
    // Building a std::string from a null pointer is undefined, so null texts have to be caught
    // before they are stored.
    Game::setUser("abc", nullptr, nullptr);
    EXPECT_EQ(Game::userId, "abc");
    EXPECT_EQ(Game::userName, "");
    EXPECT_EQ(Game::photoUrl, "");
    engine::UserDefault::reload();
    EXPECT_EQ(engine::UserDefault::getString("userid"), "abc");
}

TEST_F(GameTest, NormalModeMeansASingleContractTrainingGame) {
    // Normal needs both a gameMode of 0 and a trainingMode other than 0. A leftover trainingMode,
    // such as 8 beside gameMode 10, does not make a ranked game normal.
    const struct {
        int gameMode;
        int trainingMode;
        bool normal;
    } cases[] = {
        {0, 0, false},  {0, 1, true},   {0, 16, true},  {0, 32, true},
        {10, 0, false}, {10, 8, false}, {20, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gameMode " << c.gameMode << ", trainingMode " << c.trainingMode);
        Game::gameMode = c.gameMode;
        Game::setTrainingMode(c.trainingMode);
        EXPECT_EQ(isNormalMode(), c.normal);
        EXPECT_EQ(getTrainingMode(), c.trainingMode);
    }
}

}  // namespace

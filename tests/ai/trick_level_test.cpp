#include "ai/trick_level.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "ai/complex_level.h"
#include "ai/diamond_level.h"
#include "ai/king_level.h"
#include "ai/lotosh_level.h"
#include "ai/queen_level.h"
#include "strategy_fixture.h"
#include "support/log_capture.h"

namespace {

// The checks every trick strategy inherits, with its own class name in the log lines.
template <class LevelType>
class TrickLevelTest : public testing::Test {};

// The class name each strategy writes in its log lines.
template <class LevelType>
std::string className() {
    if constexpr (std::is_same_v<LevelType, KingLevel>) return "KingLevel";
    if constexpr (std::is_same_v<LevelType, QueenLevel>) return "QueenLevel";
    if constexpr (std::is_same_v<LevelType, DiamondLevel>) return "DiamondLevel";
    if constexpr (std::is_same_v<LevelType, LotoshLevel>) return "LotoshLevel";
    return "ComplexLevel";
}

using TrickStrategies = testing::Types<KingLevel, QueenLevel, DiamondLevel, LotoshLevel, ComplexLevel>;
TYPED_TEST_SUITE(TrickLevelTest, TrickStrategies);

TYPED_TEST(TrickLevelTest, KeepsItsTrickTableAndRefusesALayoutTable) {
    StrategyFixture<TypeParam> f;
    const std::string name = className<TypeParam>();
    EXPECT_EQ(f.level.getTable(), &f.table);
    TrixTable layout;
    LogCapture log;
    f.level.setTable(&layout);
    EXPECT_EQ(f.level.getTable(), &f.table);
    EXPECT_TRUE(log.contains(name + "::setTable: not a trick table"));
    f.level.setTable(nullptr);
    EXPECT_EQ(f.level.getTable(), nullptr);
}

TYPED_TEST(TrickLevelTest, ScoresNothingOfAnIncompleteTrickOrForASeatOutsideTheTable) {
    StrategyFixture<TypeParam> f;
    const std::string name = className<TypeParam>();
    LogCapture log;
    // Queens and the King of Hearts: a penalty in every trick contract were the trick scored.
    f.lay("QH KH");
    EXPECT_FALSE(f.level.evaluateScore(0));
    EXPECT_TRUE(log.contains(name + "::evaluateScore: the trick holds 2 cards"));
    f.lay("QS QC");
    EXPECT_FALSE(f.level.evaluateScore(4));
    EXPECT_TRUE(log.contains(name + "::evaluateScore: seat 4 is not a seat"));
    for (const Player& p : f.seats) EXPECT_EQ(p.score, 0);
    // With the table gone nothing is scored, and nothing is read from the old table.
    f.level.setTable(nullptr);
    EXPECT_FALSE(f.level.evaluateScore(0));
    for (const Player& p : f.seats) EXPECT_EQ(p.score, 0);
}

TYPED_TEST(TrickLevelTest, ScoresNothingBeforeTheSeatsAreSet) {
    MainTable table;
    TypeParam level;
    level.setTable(&table);
    for (const char* card : {"QH", "KH", "QS", "QC"}) {
        const Card c = cardFrom(card);
        table.addCardPlayed(c.suit, c.value);
    }
    LogCapture log;
    EXPECT_FALSE(level.evaluateScore(0));
    EXPECT_TRUE(log.contains(className<TypeParam>() + "::evaluateScore: the seats have not been set"));
}

}  // namespace

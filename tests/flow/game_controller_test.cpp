/*
 * Drives the game controller one tick at a time and checks what it tells its view, which records
 * each call as a line of text such as "playCard 2 5". The tests stand in for the user and for the
 * view, so they must answer a request or report a landed card before the game can go on. Shuffles
 * take their seed from a replaceable clock, which makes deals repeatable. Tests about whole games
 * leave the stepping to HeadlessTable and look at the outcome, the score sheet and what the
 * policies and observers noted.
 */
#include "flow/game_controller.h"

#include <gtest/gtest.h>

#include <bit>
#include <span>
#include <string>
#include <vector>

#include "ai/level.h"
#include "engine/base/log.h"
#include "flow/game_services.h"
#include "flow/recording_view.h"
#include "model/card_deck.h"
#include "model/hand.h"
#include "model/player.h"
#include "sim/headless_table.h"
#include "sim/rules_checker.h"
#include "sim/user_policy.h"
#include "support/case_names.h"

namespace {

// The seat that holds the 7 of Hearts after the first deal of a game seeded with `seed`.
int firstKingdomOwner(std::int64_t seed) {
    // The shuffle is seeded from this clock, so the same seed gives the same order as in makeGame.
    // The clock is put back at once because it is shared by all decks.
    CardDeck::setClock([seed] { return static_cast<std::time_t>(seed); });
    CardDeck deck;
    deck.shuffle();
    CardDeck::setClock({});
    for (int position = 0; position < 52; ++position) {
        // Cards are dealt in turn, so the position modulo 4 is the seat: position 5 goes to seat
        // 1.
        if (deck.cardSuit(position) == 2 && deck.cardValue(position) == 7) return position % 4;
    }
    return -1;
}

// The search has no upper bound. It ends only for a seat from 0 to 3, at the first seed that gives
// this seat the 7 of Hearts.
std::int64_t seedWhereFirstKingdomIs(int seat) {
    for (std::int64_t seed = 1;; ++seed) {
        if (firstKingdomOwner(seed) == seat) return seed;
    }
}

class ControllerTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::setLogLevel(engine::LogLevel::Warn); }
    void TearDown() override {
        CardDeck::setClock({});
        // A test's sink may hold references to its local variables, which are gone by now, so it
        // must not stay installed.
        engine::setLogSink({});
        engine::AutoreleasePool::drain();
    }

    // A controller with a recording view whose deals are fixed by `seed`.
    engine::RefPtr<GameController> makeGame(std::int64_t seed, bool partner = false, bool complex = false) {
        // The clock is set before the controller exists and stays set until TearDown, since
        // dealing happens in a later step. The view and the services are members of the fixture,
        // so they outlive a game held in a test's local variable.
        CardDeck::setClock([seed] { return static_cast<std::time_t>(seed); });
        engine::RefPtr<GameController> game(GameController::create());
        game->setScreen(&view);
        game->setServices(&training);
        game->setPlayMode(partner, complex);
        return game;
    }

    // Steps until an event starting with `prefix` is recorded; false after `limit` ticks.
    bool stepUntil(GameController& game, const std::string& prefix, int limit = 100) {
        // The view is asked before each step, so an event recorded earlier counts at once. Loops
        // over several games therefore clear the view first, or the last game's events would
        // satisfy the wait.
        for (int tick = 0; tick < limit; ++tick) {
            if (view.saw(prefix)) return true;
            game.step();
        }
        return view.saw(prefix);
    }

    RecordingView view;
    FixedGameServices training;
};

TEST_F(ControllerTest, DealsOnTheFirstTickAndAsksForTheContractOnTheThirteenthTickAfter) {
    auto game = makeGame(7);
    EXPECT_EQ(game->getState(), GameController::Deal);
    game->step();
    ASSERT_EQ(view.events, (std::vector<std::string>{"setHand 0", "setHand 1", "setHand 2", "setHand 3"}));
    for (int tick = 0; tick < 12; ++tick) {
        game->step();
        EXPECT_EQ(view.events.size(), 4u) << "tick " << tick;
    }
    game->step();
    // If a computer seat owns the kingdom its choice is shown right away; if it is the user's, the
    // view is asked for one.
    EXPECT_TRUE(view.saw("showBid") || view.saw("wantBid"));
    EXPECT_EQ(game->getGameResult()->getKingdomCount(), 1);
    EXPECT_EQ(game->getKingdomOwner(), firstKingdomOwner(7));
}

TEST_F(ControllerTest, DealtHandsAreSortedAndTakeEveryFourthCardOfTheDeck) {
    auto game = makeGame(11);
    game->step();
    CardDeck* deck = game->getDeck();
    for (int seat = 0; seat < 4; ++seat) {
        Hand* hand = game->getPlayer(seat)->hand.get();
        for (int slot = 1; slot < 13; ++slot) {
            // Strictly less also rules out the same card twice in a hand.
            EXPECT_LT(calc_card_value(Card{hand->cardSuit(slot - 1), hand->cardValue(slot - 1)}),
                      calc_card_value(Card{hand->cardSuit(slot), hand->cardValue(slot)}));
        }
        for (int k = 0; k < 13; ++k) {
            // Seat 1, for example, must hold the cards at deck positions 1, 5, 9 and so on up to
            // 49.
            EXPECT_NE(hand->findCard(deck->cardSuit(seat + 4 * k), deck->cardValue(seat + 4 * k)), -1);
        }
    }
}

TEST_F(ControllerTest, AStoppedControllerStaysIdle) {
    auto game = makeGame(3);
    game->step();
    game->setState(GameController::Idle);
    // Forty ticks are well beyond the 13 after which a running game would ask for the contract, so
    // the four setHand events staying alone shows that it stopped.
    for (int tick = 0; tick < 40; ++tick) game->step();
    EXPECT_EQ(view.events.size(), 4u);
    EXPECT_EQ(game->getState(), GameController::Idle);
}

TEST_F(ControllerTest, AnswersNobodyAskedForAreRefusedWithALogLine) {
    std::vector<std::string> lines;
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto game = makeGame(5);
    game->step();
    const int state = game->getState();
    const int delay = game->getDelay();
    view.clear();

    // The game is between the deal and the choice of a contract, so none of these four calls
    // answers a question. Each must leave events, state and delay as they were and write one line
    // with "ignored".
    game->setUserBid(1);
    game->setUserDuplicate(1);
    game->setCardPlayed(0, 0);
    game->newRound();

    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(game->getState(), state);
    EXPECT_EQ(game->getDelay(), delay);
    // 31 is 16 + 8 + 4 + 2 + 1, one bit for each of the five contracts: none has been used up.
    EXPECT_EQ(game->getPlayer(0)->bids, 31);
    EXPECT_FALSE(game->getPlayer(0)->hand->empty());
    int refused = 0;
    for (const auto& line : lines) refused += line.find("ignored") != std::string::npos ? 1 : 0;
    EXPECT_EQ(refused, 4);
}

TEST_F(ControllerTest, TheUserMayOnlyChooseAnOfferedContract) {
    auto game = makeGame(seedWhereFirstKingdomIs(0));
    ASSERT_TRUE(stepUntil(*game, "wantBid"));
    EXPECT_EQ(view.events.back(), "wantBid 31");
    // Contracts are single bits. 64 is outside the offered mask, and 3 is 1 + 2, two contracts at
    // once, although both bits are on offer. Neither may end the waiting, so the 8 that follows is
    // still accepted and leaves 31 - 8 = 23.
    game->setUserBid(64);
    game->setUserBid(3);
    EXPECT_FALSE(view.saw("showBid"));
    game->setUserBid(8);
    EXPECT_EQ(view.events.back(), "showBid 0 8");
    EXPECT_EQ(game->getPlayer(0)->bids, 31 & ~8);
    EXPECT_EQ(game->getState(), GameController::StartPlay);
}

class NoDoublingContracts : public ControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoDoublingContracts, GoFromTheContractStraightToTheLead) {
    training.setSingleContract(GetParam());
    for (std::int64_t seed : {1, 2, 3, 4, 5}) {
        view.clear();
        auto game = makeGame(seed);
        // One step after the contract is shown the owner of the kingdom has the turn; a doubling
        // round in between would have held this up.
        ASSERT_TRUE(stepUntil(*game, "showBid"));
        EXPECT_EQ(game->getState(), GameController::StartPlay);
        game->step();
        EXPECT_EQ(game->getTurn(), game->getKingdomOwner());
        EXPECT_FALSE(view.saw("wantDuplicate"));
        EXPECT_FALSE(view.saw("showDuplicate"));
    }
}

INSTANTIATE_TEST_SUITE_P(DiamondsAndLotosh, NoDoublingContracts, ::testing::Values(4, 8),
                         [](const testing::TestParamInfo<int>& p) {
                             return std::string(p.param == kBidDiamonds ? "Diamonds" : "Lotosh");
                         });

TEST_F(ControllerTest, TheUserIsAskedToDoubleTheKingOnlyWhenHoldingIt) {
    training.setSingleContract(1);
    int asked = 0;
    int notAsked = 0;
    for (std::int64_t seed = 1; seed <= 40; ++seed) {
        view.clear();
        auto game = makeGame(seed);
        ASSERT_TRUE(stepUntil(*game, "showBid"));
        game->step();  // the doubling step
        // Suit 2 with value 13 is the King of Hearts, the card that may be doubled in contract 1.
        // The hand itself tells what to expect for each seed.
        const bool holdsKing = game->getPlayer(0)->hand->findCard(2, 13) != -1;
        EXPECT_EQ(view.saw("wantDuplicate"), holdsKing) << "seed " << seed;
        if (holdsKing) {
            EXPECT_EQ(view.events.back(), "wantDuplicate 1");
            // While the question is open the controller sits in Idle, and ticks do not move it on.
            // The user's answer sets the next state.
            EXPECT_EQ(game->getState(), GameController::Idle);
            game->setUserDuplicate(1);
            EXPECT_TRUE(view.saw("showDuplicate 0 1"));
            EXPECT_EQ(game->getPlayer(0)->duplicate, 1);
            EXPECT_EQ(game->getState(), GameController::StartPlay);
            ++asked;
        } else {
            EXPECT_EQ(game->getState(), GameController::StartPlay);
            ++notAsked;
        }
    }
    // Both counts must be above 0, or one of the two branches was not tested by these seeds.
    EXPECT_GT(asked, 0);
    EXPECT_GT(notAsked, 0);
}

TEST_F(ControllerTest, TheUserMayNotDoubleACardThatWasNotOffered) {
    training.setSingleContract(1);
    for (std::int64_t seed = 1;; ++seed) {
        view.clear();
        auto game = makeGame(seed);
        ASSERT_TRUE(stepUntil(*game, "showBid"));
        game->step();
        // The user does not hold the King with this seed, so there is no question to answer
        // wrongly; try the next one.
        if (!view.saw("wantDuplicate")) continue;
        // Only bit 1 was offered. The refused 2 has to leave the question open, which the accepted
        // 0, no doubling, then proves.
        game->setUserDuplicate(2);
        EXPECT_FALSE(view.saw("showDuplicate"));
        EXPECT_EQ(game->getPlayer(0)->duplicate, 0);
        game->setUserDuplicate(0);
        EXPECT_TRUE(view.saw("showDuplicate 0 0"));
        break;
    }
}

// Plays the user's turns of a Lotosh deal by hand: a card of another suit while the user holds
// the led suit is refused; a legal card is taken.
TEST_F(ControllerTest, TheUserMustFollowSuit) {
    training.setSingleContract(8);
    bool refusedOne = false;
    for (std::int64_t seed = 1; seed <= 30 && !refusedOne; ++seed) {
        view.clear();
        auto game = makeGame(seed);
        std::size_t seen = 0;
        for (int tick = 0; tick < 400 && !refusedOne; ++tick) {
            game->step();
            // Answer what the tick produced: land computer cards, and play the user's turn by hand.
            while (seen < view.events.size() && !refusedOne) {
                // A copy, not a reference: the calls below can add events, and a growing vector
                // may move its strings. The loop also asks for the size each time, so added events
                // are handled in the same tick.
                const std::string event = view.events[seen++];
                int seat = 0, slot = 0, suits = 0;
                if (std::sscanf(event.c_str(), "playCard %d %d", &seat, &slot) == 2) {
                    // The controller waits for this report before it goes on, so each played card
                    // has to be confirmed.
                    game->setCardPlayed(seat, slot);
                } else if (std::sscanf(event.c_str(), "touchSuits %d", &suits) == 1) {
                    Hand* hand = game->getPlayer(0)->hand.get();
                    int legal = -1, illegal = -1;
                    for (int s = 0; s < 13; ++s) {
                        // 32 marks a slot whose card is gone. The other suits are single bits, so
                        // a mask of 2 makes only Hearts legal. The loop ends with the last legal
                        // and the last illegal slot, or -1 where there is none.
                        if (hand->cardSuit(s) == 32) continue;
                        ((hand->cardSuit(s) & suits) ? legal : illegal) = s;
                    }
                    ASSERT_NE(legal, -1);
                    if (illegal != -1) {
                        const std::size_t before = view.events.size();
                        game->setCardPlayed(0, illegal);
                        // A refused card causes no event and stays in its slot, and the turn stays
                        // open for the legal card played next.
                        EXPECT_EQ(view.events.size(), before);
                        EXPECT_NE(hand->cardSuit(illegal), 32);
                        refusedOne = true;
                    }
                    game->setCardPlayed(0, legal);
                    EXPECT_EQ(hand->cardSuit(legal), 32);
                }
            }
        }
    }
    EXPECT_TRUE(refusedOne);
}

// When a deal ends nobody is to play: the last seat's turn cue goes out before the next deal's
// dialogs, in Trix (no trick ends it) as in a trick contract.
TEST_F(ControllerTest, TheTurnCueIsClearedWhenTheDealEnds) {
    // 16 is Trix and 8 is Lotosh.
    for (const int contract : {16, 8}) {
        SCOPED_TRACE(contract);
        training.setSingleContract(static_cast<BidType>(contract));
        // Events of the first contract must go, or its roundFinished would end the second game's
        // loop before it began.
        view.clear();
        auto game = makeGame(7);
        std::size_t seen = 0;
        for (int tick = 0; tick < 2000 && !view.saw("roundFinished"); ++tick) {
            game->step();
            while (seen < view.events.size()) {
                const std::string event = view.events[seen++];
                int seat = 0, slot = 0;
                if (std::sscanf(event.c_str(), "playCard %d %d", &seat, &slot) == 2) {
                    game->setCardPlayed(seat, slot);
                } else if (event.rfind("touchCards", 0) == 0 || event.rfind("touchSuits", 0) == 0) {
                    for (int s = 0; s < 13; ++s) {
                        if (game->isPlayableUserCard(s)) {
                            game->setCardPlayed(0, s);
                            break;
                        }
                    }
                }
            }
        }
        ASSERT_TRUE(view.saw("roundFinished"));
        std::string lastTurn;
        for (const std::string& event : view.events) {
            if (event.rfind("playTurn", 0) == 0) lastTurn = event;
        }
        // Seat -1 means that nobody is to play. It has to be the last cue of the deal, whatever
        // seat played the final card.
        EXPECT_EQ(lastTurn, "playTurn -1 0");
    }
}

// Seat 0 answers like a computer seat and records the contracts it was offered.
class RecordingAiPolicy : public sim::UserPolicy {
  public:
    std::vector<int> offered;
    BidType chooseBid(GameController& game, int bids) override {
        // The mask is noted before the choice is made, so the list shows what was on offer at each
        // turn.
        offered.push_back(bids);
        return ai.chooseBid(game, bids);
    }
    int chooseDoubling(GameController& game, int list) override { return ai.chooseDoubling(game, list); }
    int chooseCard(GameController& game, std::span<const int> slots) override {
        return ai.chooseCard(game, slots);
    }
    sim::AiPolicy ai;
};

TEST_F(ControllerTest, KingdomsBeginWithTheSevenOfHeartsAndFollowTheSeats) {
    sim::GameSetup setup;
    setup.seed = seedWhereFirstKingdomIs(2);
    RecordingAiPolicy policy;
    sim::HeadlessTable table(setup, policy);
    sim::RulesChecker checker;
    table.addObserver(&checker);
    const sim::GameOutcome outcome = table.play();
    ASSERT_TRUE(outcome.finished);
    const GameResult* sheet = table.controller().getGameResult();
    ASSERT_EQ(sheet->getKingdomCount(), 4);
    // From seat 2 the kingdoms go to 3, then wrap round to 0 and 1. Four kingdoms of five
    // contracts make the 20 rounds.
    EXPECT_EQ(sheet->getKingdom(0), 2);
    EXPECT_EQ(sheet->getKingdom(1), 3);
    EXPECT_EQ(sheet->getKingdom(2), 0);
    EXPECT_EQ(sheet->getKingdom(3), 1);
    EXPECT_EQ(sheet->getRoundCount(), 20);
    // The text after << is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(checker.ok()) << checker.violations().front();
}

TEST_F(ControllerTest, TheUserAsOwnerIsOfferedEveryContractLeftOfTheKingdom) {
    sim::GameSetup setup;
    setup.seed = seedWhereFirstKingdomIs(0);
    RecordingAiPolicy policy;
    sim::HeadlessTable table(setup, policy);
    ASSERT_TRUE(table.play().finished);
    ASSERT_EQ(policy.offered.size(), 5u);
    EXPECT_EQ(policy.offered[0], 31);
    for (std::size_t i = 1; i < 5; ++i) {
        // One contract fewer is left each time: after 31 with five bits, taking 8 would leave 23
        // with four. The next check allows no bit that was missing from the mask before, so a used
        // contract cannot come back.
        EXPECT_EQ(std::popcount(static_cast<unsigned>(policy.offered[i])), 5 - static_cast<int>(i));
        EXPECT_EQ(policy.offered[i] & ~policy.offered[i - 1], 0);
    }
    EXPECT_EQ(table.controller().getPlayer(0)->bids, 0);
}

class CountingServices final : public GameServices {
  public:
    int advertisements = 0;
    [[nodiscard]] BidType singleContract() const override { return kNoBid; }
    void showAdvertisement() override { ++advertisements; }
};

TEST_F(ControllerTest, AnAdvertisementIsRequestedBeforeEveryDealButTheFirst) {
    CountingServices services;
    sim::GameSetup setup;
    setup.seed = 99;
    setup.complex = true;
    sim::AiPolicy policy;
    sim::HeadlessTable table(setup, policy);
    // Set before play(), so that no request is missed. The services are declared before the table
    // and thus outlive it.
    table.controller().setServices(&services);
    const sim::GameOutcome outcome = table.play();
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.deals, 8);
    // Eight deals have seven gaps between them; a request before the first deal would make it 8.
    EXPECT_EQ(services.advertisements, 7);
}

class PassCounter : public sim::GameObserver {
  public:
    int userPasses = 0;
    // Seat 0 is the user; passes of the computer seats are left out.
    void onPass(int seat) override { userPasses += seat == 0 ? 1 : 0; }
};

TEST_F(ControllerTest, InTrixTheUserPassesWithoutBeingAskedWhenNothingCanBeLaid) {
    int passes = 0;
    for (std::int64_t seed = 1; seed <= 10; ++seed) {
        sim::GameSetup setup;
        setup.seed = seed;
        setup.training = 16;
        // The policy makes random choices, seeded so that a failing game can be played again,
        // while the checker watches that the rules are kept.
        sim::RandomPolicy policy(static_cast<std::uint64_t>(seed));
        sim::HeadlessTable table(setup, policy);
        sim::RulesChecker checker;
        PassCounter counter;
        table.addObserver(&checker);
        table.addObserver(&counter);
        ASSERT_TRUE(table.play().finished);
        EXPECT_TRUE(checker.ok()) << checker.violations().front();
        passes += counter.userPasses;
    }
    // A single game may go by without a pass of the user, so the sum over ten seeds is checked. At
    // 0 the test would have shown nothing about passing.
    EXPECT_GT(passes, 0);
}

}  // namespace

// The sampler of the strong player: every deal it gives fits what the seat has seen, and what the
// seat has seen is read right (voids, Trix passes, doubled cards, the 2s of partner Trix).

#include "ai/strong/deal_sampler.h"

#include <gtest/gtest.h>

#include "ai/strong/sample_random.h"
#include "engine/base/log.h"
#include "strong/knowledge_notation.h"
#include "strong/played_position.h"

namespace {

struct Mode {
    BidType contract;
    bool partner;
};

constexpr Mode kModes[] = {{kBidKing, false}, {kBidQueens, true}, {kBidDiamonds, false}, {kBidLotosh, true},
                           {kBidTrix, false}, {kBidTrix, true},   {kBidComplex, false},  {kBidComplex, true}};

// Every sample deals each unseen card to exactly one other seat, gives each seat as many cards as it
// has left, leaves the deciding seat's hand alone, and keeps to the exclusions and requirements.
void expectFits(const DealSampler& sampler, const DealKnowledge& k, const SampledDeal& deal,
                const std::array<CardSet, 4>& now) {
    CardSet all = 0;
    for (int s = 0; s < 4; ++s) {
        const CardSet hand = deal.hands[static_cast<std::size_t>(s)];
        EXPECT_EQ(all & hand, 0U) << "seat " << s << " shares a card";
        all |= hand;
        EXPECT_EQ(cardCount(hand), cardCount(now[static_cast<std::size_t>(s)])) << "seat " << s;
        if (s == k.seat) {
            EXPECT_EQ(hand, now[static_cast<std::size_t>(s)]);
            continue;
        }
        EXPECT_EQ(hand & sampler.excluded(s), 0U)
            << "seat " << s << " got " << toString(hand & sampler.excluded(s));
        EXPECT_EQ(sampler.required(s) & ~hand, 0U)
            << "seat " << s << " lacks " << toString(sampler.required(s) & ~hand);
    }
    EXPECT_EQ(all & ~now[static_cast<std::size_t>(k.seat)], sampler.unseen());
}

TEST(DealSamplerTest, RealPositionsAdmitTheRealDealAndEverySampleFitsThem) {
    engine::setLogLevel(engine::LogLevel::Warn);
    int positions = 0;
    for (const Mode& mode : kModes) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            for (const int played : {3, 17, 30}) {
                PlayedPosition position;
                if (!playPosition(seed * 31 + played, mode.contract, mode.partner, static_cast<int>(seed % 4),
                                  played, position))
                    continue;
                SCOPED_TRACE("contract " + std::to_string(mode.contract) + " seed " + std::to_string(seed) +
                             " after " + std::to_string(played));
                const DealSampler sampler(position.knowledge);
                ASSERT_TRUE(sampler.consistent());
                // The real deal is one of the deals the seat thinks possible.
                for (int s = 0; s < 4; ++s) {
                    if (s == position.knowledge.seat) continue;
                    const CardSet real = position.now[static_cast<std::size_t>(s)];
                    EXPECT_EQ(real & sampler.excluded(s), 0U) << "seat " << s;
                    EXPECT_EQ(sampler.required(s) & ~real, 0U) << "seat " << s;
                }
                SampleRandom random(seed);
                for (int i = 0; i < 20; ++i)
                    expectFits(sampler, position.knowledge, sampler.sample(random), position.now);
                ++positions;
            }
        }
    }
    EXPECT_GT(positions, 150);
}

TEST(DealSamplerTest, WhatTheTableShowedBecomesWhatASeatCannotOrMustHold) {
    struct Case {
        const char* name;
        DealKnowledge knowledge;
        int seat;
        const char* excluded;  // cards the seat cannot hold, among others
        const char* possible;  // cards the seat may still hold
        const char* required;  // cards the seat surely holds
    };
    DealKnowledge discard =
        knowledgeOf(0, kBidLotosh, 1, "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", "1:9C 2:KC 3:2S 0:AH");
    DealKnowledge doubled = knowledgeOf(0, kBidQueens, 0, "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH", "");
    doubled.doubled[2] = kSpades | kClubs;
    DealKnowledge king = knowledgeOf(1, kBidKing, 0, "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC", "");
    king.doubled[3] = 1;
    // Trix: seat 0 holds the other Jacks. Seats 2 and 3 passed with only the Jack of Hearts down (so no
    // 10 or Queen of Hearts), and again once the 10 and Queen were down (so no 9 or King of Hearts).
    DealKnowledge layout = knowledgeOf(0, kBidTrix, 1, "JC JD JS 2H 3H 4H 5H 6H 7H 8H 2C 3C",
                                       "1:JH 2:-- 3:-- 0:TH 1:QH 2:-- 3:--");
    DealKnowledge twosShown = knowledgeOf(0, kBidTrix, 1, "3H 4H 5H 6H 7H 8H 9H TH 3C 4C 5C 6C 7C", "", true);
    twosShown.doubled[1] = 32 | 256;  // seat 1 showed the 2s of Hearts and Spades
    twosShown.doubled[3] = 64 | 128;

    const Case cases[] = {
        {"a seat that did not follow holds none of the led suit", discard, 3,
         "2C 3C 4C 5C 6C 7C 8C TC JC QC AC", "AS", ""},
        {"a seat that followed may hold more of the suit", discard, 2, "", "2C AC", ""},
        {"doubled queens are held by their doubler", doubled, 2, "", "", "QS QC"},
        {"a doubled King is held by its doubler", king, 3, "", "", "KH"},
        {"passes in Trix: none of the cards that could be laid", layout, 2, "TH QH 9H KH", "AH 4C", ""},
        {"passes in Trix, for the other seat too", layout, 3, "TH QH 9H KH", "AH 4C", ""},
        {"a seat that laid cards may hold the next ones", layout, 1, "", "9H KH", ""},
        {"shown 2s are held by who showed them", twosShown, 1, "", "", "2H 2S"},
        {"shown 2s are held by who showed them, again", twosShown, 3, "", "", "2C 2D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DealSampler sampler(c.knowledge);
        const CardSet excluded = setFrom(c.excluded);
        EXPECT_EQ(sampler.excluded(c.seat) & excluded, excluded)
            << "missing " << toString(excluded & ~sampler.excluded(c.seat));
        EXPECT_EQ(sampler.excluded(c.seat) & setFrom(c.possible), 0U);
        EXPECT_EQ(sampler.required(c.seat), setFrom(c.required));
    }
}

TEST(DealSamplerTest, HiddenTwosOfPartnerTrixLieWithOneTeam) {
    // Partner Trix without marks: one team holds all four 2s. Seat 0 holds none, so either its partner
    // (seat 2) holds all four or the opponents (seats 1 and 3) hold them between them.
    DealKnowledge k = knowledgeOf(0, kBidTrix, 0, "3H 4H 5H 6H 7H 8H 9H TH 3C 4C 5C 6C 7C", "", true);
    k.twosHiddenByOneTeam = true;
    const DealSampler sampler(k);
    const CardSet twos = setFrom("2H 2C 2D 2S");
    SampleRandom random(7);
    int partnerHoldsAll = 0;
    const int samples = 400;
    for (int i = 0; i < samples; ++i) {
        const SampledDeal deal = sampler.sample(random);
        const CardSet partner = deal.hands[2] & twos;
        const CardSet opponents = (deal.hands[1] | deal.hands[3]) & twos;
        ASSERT_TRUE(partner == twos || opponents == twos)
            << toString(partner) << " / " << toString(opponents);
        partnerHoldsAll += partner == twos ? 1 : 0;
    }
    // Holding all four among 13 cards is rarer than among 26: C(13,4) against C(26,4), about 1 in 22.
    EXPECT_GT(partnerHoldsAll, 0);
    EXPECT_LT(partnerHoldsAll, samples / 6);

    // A 2 in the seat's own hand names its team: the partner holds the other three.
    DealKnowledge own = knowledgeOf(0, kBidTrix, 0, "2H 4H 5H 6H 7H 8H 9H TH 3C 4C 5C 6C 7C", "", true);
    own.twosHiddenByOneTeam = true;
    EXPECT_EQ(DealSampler(own).required(2), setFrom("2C 2D 2S"));
}

TEST(DealSamplerTest, FreeCardsAreDealtInProportionToTheRoomLeft) {
    // After one card each of a trick, seat 0 (to play) sees 13 + 3 cards; the 36 unseen ones go to seats
    // holding 12 cards each. The 9 of Clubs led by seat 1 makes no void.
    const DealKnowledge k =
        knowledgeOf(0, kBidLotosh, 1, "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH", "1:9C 2:KC 3:2C");
    const DealSampler sampler(k);
    SampleRandom random(3);
    std::array<int, 4> aceOfSpades{};
    const int samples = 3000;
    for (int i = 0; i < samples; ++i) {
        const SampledDeal deal = sampler.sample(random);
        for (int s = 1; s < 4; ++s)
            aceOfSpades[static_cast<std::size_t>(s)] +=
                (deal.hands[static_cast<std::size_t>(s)] & setFrom("AS")) != 0;
    }
    for (int s = 1; s < 4; ++s) {
        EXPECT_NEAR(aceOfSpades[static_cast<std::size_t>(s)], samples / 3, samples / 20) << "seat " << s;
    }
}

TEST(DealSamplerTest, KnowledgeThatCannotBeStillGivesDealsOfTheRightSize) {
    engine::setLogLevel(engine::LogLevel::Error);
    // Seat 1 showed a void in Clubs, but every club is unseen and seats 2 and 3 have no room for them.
    DealKnowledge k = knowledgeOf(0, kBidLotosh, 0, "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH", "");
    k.voidMarks[1][1] = true;
    k.voidMarks[2][1] = true;
    k.voidMarks[3][1] = true;
    const DealSampler sampler(k);
    EXPECT_FALSE(sampler.consistent());
    SampleRandom random(1);
    const SampledDeal deal = sampler.sample(random);
    for (int s = 1; s < 4; ++s) EXPECT_EQ(cardCount(deal.hands[static_cast<std::size_t>(s)]), 13);
    engine::setLogLevel(engine::LogLevel::Warn);
}

TEST(DealSamplerTest, TheSameSeedGivesTheSameDeals) {
    PlayedPosition position;
    ASSERT_TRUE(playPosition(99, kBidComplex, false, 2, 9, position));
    const DealSampler sampler(position.knowledge);
    SampleRandom a(5);
    SampleRandom b(5);
    SampleRandom c(6);
    int differ = 0;
    for (int i = 0; i < 10; ++i) {
        const SampledDeal x = sampler.sample(a);
        EXPECT_EQ(x.hands, sampler.sample(b).hands);
        differ += x.hands != sampler.sample(c).hands ? 1 : 0;
    }
    EXPECT_GT(differ, 5);
}

}  // namespace

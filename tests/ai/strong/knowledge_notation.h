#pragma once
// Knowledge of a seat written the way a test reads it: the seat's hand in card notation and what the
// table saw as "seat:card" tokens ("1:9C" seat 1 played the 9 of Clubs, "2:--" seat 2 passed).
//
//   DealKnowledge k = knowledgeOf(2, kBidQueens, /*leader=*/1, "QC 4C 9H", "1:9C");

#include <string>
#include <string_view>

#include "ai/strong/card_set.h"
#include "ai/strong/deal_knowledge.h"
#include "support/cards.h"

inline std::vector<SeenEvent> eventsFrom(std::string_view text) {
    std::vector<SeenEvent> events;
    for (const std::string_view token : notation_detail::tokens(text)) {
        if (token.size() != 4 || token[1] != ':' || token[0] < '0' || token[0] > '3') {
            ADD_FAILURE() << "not a seat and card: \"" << token << "\"";
            continue;
        }
        events.push_back(SeenEvent{token[0] - '0', cardFrom(token.substr(2))});
    }
    return events;
}

inline DealKnowledge knowledgeOf(int seat, BidType contract, int leader, std::string_view hand,
                                 std::string_view events, bool partner = false) {
    DealKnowledge k;
    k.kind = DecisionKind::Card;
    k.seat = seat;
    k.contract = contract;
    k.leader = leader;
    k.partnerMode = partner;
    const std::vector<Card> cards = cardsFrom(hand);
    for (std::size_t i = 0; i < 13; ++i) k.hand[i] = i < cards.size() ? cards[i] : kBlankCard;
    k.events = eventsFrom(events);
    k.dealSeed = 12345;
    return k;
}

inline CardSet setFrom(std::string_view text) {
    CardSet set = 0;
    for (const Card& card : cardsFrom(text)) set |= cardBit(card);
    return set;
}

inline std::string toString(CardSet set) {
    std::vector<Card> cards;
    for (int i = 0; i < 52; ++i) {
        if ((set >> i & 1) != 0) cards.push_back(cardOfIndex(i));
    }
    return toString(cards);
}

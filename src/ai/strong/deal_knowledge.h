#pragma once
// What one seat knows at a decision of the strong computer player: its own cards and what the whole
// table has seen (the cards played by each seat in order, the passes in Trix, the doublings declared,
// the 2s shown in partner Trix). Nothing here may come from another seat's hand: the strong player
// is handed only this, so whatever it decides cannot depend on the cards it has not seen.
//
//   DealKnowledge k;
//   k.kind = DecisionKind::Card;
//   k.seat = 2;  k.contract = kBidQueens;  k.leader = 1;
//   k.hand = ...;                          // seat 2's cards now
//   k.events = {{1, Card{kClubs, 9}}};    // seat 1 led the 9 of Clubs
//   const StrongChoice choice = StrongPlayer().decide(k);

#include <array>
#include <cstdint>
#include <vector>

#include "model/card.h"

enum class DecisionKind { Contract, Doubling, Card };

// One thing every seat saw: a card laid or played by a seat, or (card blank) a pass in Trix.
struct SeenEvent {
    int seat = 0;
    Card card = kBlankCard;

    [[nodiscard]] bool isPass() const { return card.suit == kNoSuit; }
    friend bool operator==(const SeenEvent&, const SeenEvent&) = default;
};

struct DealKnowledge {
    DecisionKind kind = DecisionKind::Card;
    int seat = 0;  // the seat that decides
    bool partnerMode = false;
    bool complexMode = false;
    // The contract being played; for a contract decision, not yet chosen (kNoBid).
    BidType contract = kNoBid;
    // A contract decision: the contracts the seat may still choose (a mask of BidTypes).
    int bidsLeft = 0;
    // The kingdom owner: chooses the contract and plays first.
    int leader = 0;
    // The seat's own cards now; blanks where it has played.
    std::array<Card, 13> hand{};
    // Cards played and passes, in order, since the first card of the deal.
    std::vector<SeenEvent> events;
    // Doubling masks declared, by seat (King, Queens, Complex). In Trix: the 2s shown, by seat.
    std::array<int, 4> doubled{};
    // A doubling decision: the seats that have already declared theirs (the others decide after).
    std::array<bool, 4> declared{};
    // A doubling decision: the cards the seat may double (a doubling mask).
    int doublingList = 0;
    // Partner Trix: no marks were shown because one team holds all four 2s.
    bool twosHiddenByOneTeam = false;
    // The void marks the computer players keep (a seat failed to follow), by seat and suit index.
    std::array<std::array<bool, 4>, 4> voidMarks{};
    // Seeds the sampler together with the decision's place in the deal.
    std::uint32_t dealSeed = 0;

    friend bool operator==(const DealKnowledge&, const DealKnowledge&) = default;
};

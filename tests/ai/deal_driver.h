#pragma once
// A small loop of our own that plays one whole deal of a contract through its strategy, every seat a
// computer player: doubling, then trick by trick (card by card in Trix) as the game does, checking
// each chosen card against the seat's real hand and the rules of play.

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ai/level_factory.h"
#include "ai/trix_level.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"
#include "model/trix_table.h"
#include "support/cards.h"

using DealHands = std::array<std::vector<Card>, 4>;

// The 52 cards shuffled by a seeded generator, 13 to a seat.
inline DealHands shuffledHands(unsigned seed) {
    std::vector<Card> deck;
    for (const Suit s : {kHearts, kClubs, kDiamonds, kSpades}) {
        for (int v = 2; v <= 14; ++v) deck.push_back(Card{s, v});
    }
    std::mt19937 rng(seed);
    std::shuffle(deck.begin(), deck.end(), rng);
    DealHands hands;
    for (int i = 0; i < 52; ++i) hands[i % 4].push_back(deck[i]);
    return hands;
}

// A deal that can be worked out by hand: seat 0 holds every heart, seat 1 every club, seat 2 every
// diamond and seat 3 every spade.
inline constexpr std::array<std::string_view, 4> kOneSuitEach = {
    "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH", "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC",
    "2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD AD", "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS"};

class DealDriver {
  public:
    DealDriver(BidType contract, bool partner) : contract_(contract) {
        for (int s = 0; s < 4; ++s) {
            seats_[s] = std::make_unique<Player>();
            seatPointers_[s] = seats_[s].get();
        }
        if (contract == kBidTrix) {
            table_ = std::make_unique<TrixTable>();
        } else {
            table_ = std::make_unique<MainTable>();
        }
        level_ = makeLevel(contract, partner);
        level_->setTable(table_.get());
        level_->setPlayers(seatPointers_.data());
    }

    // Seat s receives the cards of hands[s], in card notation.
    void deal(const std::array<std::string_view, 4>& hands) {
        for (int s = 0; s < 4; ++s) {
            fillHand(*seats_[s]->hand, hands[s]);
            seats_[s]->hand->organizeHand();
        }
    }

    void deal(const DealHands& hands) {
        for (int s = 0; s < 4; ++s) {
            Hand& hand = *seats_[s]->hand;
            if (!hand.setCards(hands[s])) ADD_FAILURE() << "seat " << s << " is dealt a card twice";
            hand.organizeHand();
        }
    }

    // Every seat, seat 0 included, takes the computer's doubling decision (in Trix: marks its 2s).
    void doubling() {
        for (int s = 0; s < 4; ++s) {
            int mask = 0;
            if (level_->thinkDuplicate(s, mask)) {
                seats_[s]->duplicate = mask;
                level_->setDuplicate(s, mask);
            }
        }
    }

    // Plays until the strategy ends the contract or the table is full; owner leads first.
    void play(int owner) {
        if (contract_ == kBidTrix) {
            playLayout(owner);
        } else {
            playTricks(owner);
        }
    }

    Player& seat(int s) { return *seats_[s]; }
    Level& level() { return *level_; }
    Table& table() { return *table_; }
    [[nodiscard]] int scoreSum() const {
        int sum = 0;
        for (const auto& p : seats_) sum += p->score;
        return sum;
    }
    [[nodiscard]] int tricksPlayed() const { return tricks_; }
    [[nodiscard]] int cardsPlayed() const { return cardsPlayed_; }
    [[nodiscard]] bool endedByStrategy() const { return over_; }
    // Index (from 0) of the trick in which the King of Hearts fell; -1 when it never did.
    [[nodiscard]] int kingTrick() const { return kingTrick_; }
    [[nodiscard]] const std::vector<std::string>& faults() const { return faults_; }
    [[nodiscard]] bool cardsLeft() const {
        for (const auto& p : seats_) {
            if (!p->hand->empty()) return true;
        }
        return false;
    }

  private:
    void fault(const std::string& what) { faults_.push_back(what); }

    // Commits the seat's card; false (and a fault) when the seat does not hold it.
    bool commit(int s, const Card& card) {
        if (seats_[s]->hand->findCard(card.suit, card.value) < 0) {
            fault("seat " + std::to_string(s) + " played " + toString(card) + " which it does not hold");
            return false;
        }
        table_->addCardPlayed(card.suit, card.value);
        seats_[s]->hand->removeCard(card.suit, card.value);
        ++cardsPlayed_;
        return true;
    }

    void playTricks(int owner) {
        auto& trickTable = static_cast<MainTable&>(*table_);
        int leader = owner;
        Hand scratch;
        while (!table_->isAllPlayed()) {
            level_->ledSuit = kNoSuit;
            for (int p = 0; p < 4; ++p) {
                const int s = (leader + p) % 4;
                const Suit led = level_->ledSuit;
                scratch.setHand(seats_[s]->hand.get());
                scratch.applyRule(led);
                const Card card = level_->thinkCard(&scratch, s);
                if (p == 0 && level_->ledSuit != card.suit) fault("leading did not set the led suit");
                if (led != kNoSuit && seats_[s]->hand->hasSuit(led) && card.suit != led) {
                    fault("seat " + std::to_string(s) + " did not follow with " + toString(card));
                }
                if (!commit(s, card)) return;
            }
            if (trickTable.findCardInTrick(kHearts, kKing)) kingTrick_ = tricks_;
            over_ = level_->evaluateScore(leader);
            leader = trickTable.evaluateTrickWin(leader);
            table_->nextTrick();
            ++tricks_;
            if (over_) return;
        }
    }

    void playLayout(int owner) {
        auto* trix = static_cast<TrixLevel*>(level_.get());
        int turn = owner;
        Hand scratch;
        // Every round gives every seat with cards a turn; 52 cards need at most a few hundred turns.
        for (int guard = 0; guard < 1000 && !table_->isAllPlayed(); ++guard) {
            Player& player = *seats_[turn];
            if (!player.hand->empty()) {
                Card enabled[TrixLevel::kMaxEnabledCards];
                int count = 0;
                trix->getEnabledCards(player.hand.get(), enabled, count);
                scratch.setHand(player.hand.get());
                const Card card = level_->thinkCard(&scratch, turn);
                if (card.suit == kNoSuit) {
                    if (count != 0) fault("seat " + std::to_string(turn) + " passed with a card to lay");
                } else {
                    if (std::find(enabled, enabled + count, card) == enabled + count) {
                        fault("seat " + std::to_string(turn) + " laid " + toString(card) +
                              " which is not playable");
                    }
                    if (!commit(turn, card)) return;
                    over_ = level_->evaluateScore(turn);
                    if (over_) return;
                }
            }
            turn = (turn + 1) % 4;
        }
    }

    BidType contract_;
    std::array<std::unique_ptr<Player>, 4> seats_;
    std::array<Player*, 4> seatPointers_{};
    std::unique_ptr<Table> table_;
    std::unique_ptr<Level> level_;
    std::vector<std::string> faults_;
    int tricks_ = 0;
    int cardsPlayed_ = 0;
    int kingTrick_ = -1;
    bool over_ = false;
};

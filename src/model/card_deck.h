#pragma once
// The 52 cards of a game, mixed before every deal.
//
// A fresh deck lies in card-index order (2..A of Hearts, then Clubs, Diamonds, Spades); every shuffle
// starts from whatever order the previous one left. shuffle() seeds the C library generator with the
// clock in whole seconds and makes 100 random transpositions drawn with rand().
//
// The clock is injectable so that tests and the game's --seed can replay a deal:
//
//   CardDeck::setClock([] { return std::time_t{1700000000}; });  // every shuffle seeds with this
//   deck.shuffle();
//   CardDeck::setClock({});                                      // back to std::time(nullptr)
//
// The clock and the C library generator belong to the whole process. A deck given its own seed
// sequence (seedFrom) touches neither: it seeds its own copy of the same generator, so decks on
// different threads deal independently, each the deals srand and rand would give with those seeds.
//
//   deck.seedFrom(41);  // the shuffles seed with 41, 42, 43, ...

#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>

#include "model/card.h"
#include "model/glibc_rand.h"

using ShuffleClock = std::function<std::time_t()>;

class CardDeck {
  public:
    static constexpr int kCardCount = 52;
    // shuffle() seeds srand, which takes an unsigned int: the clock values from 0 to kLargestSeed
    // are every shuffle there is, and the largest seed the programs accept.
    static constexpr std::int64_t kLargestSeed = std::numeric_limits<unsigned>::max();

    CardDeck();
    virtual ~CardDeck() = default;
    CardDeck(const CardDeck&) = default;
    CardDeck& operator=(const CardDeck&) = default;

    void shuffle();

    [[nodiscard]] Suit cardSuit(int position) const;  // kNoSuit outside 0..51
    [[nodiscard]] int cardValue(int position) const;  // 0 outside 0..51

    // From now on shuffle n (counted from 0) seeds with first + n (modulo 2^32, as srand takes it),
    // drawing from the deck's own generator instead of the clock and the process's srand and rand.
    void seedFrom(std::int64_t first);
    // The seed of this deck's last shuffle; 0 before the first.
    [[nodiscard]] unsigned seed() const { return seed_; }

    // Replaces the clock read by shuffle(); an empty function restores std::time(nullptr).
    static void setClock(ShuffleClock clock);
    // The clock installed now (empty: std::time); a replay installs its own and puts this one back.
    [[nodiscard]] static ShuffleClock clock();
    // The seed given to srand by the last shuffle of a deck without its own seed sequence; 0 before the
    // first.
    [[nodiscard]] static unsigned lastSeed();

    Card cards[kCardCount];

  private:
    template <class Draw>
    void transpose(Draw draw);

    bool ownSeeds_ = false;
    std::uint32_t nextSeed_ = 0;
    unsigned seed_ = 0;
    GlibcRand rand_;
};

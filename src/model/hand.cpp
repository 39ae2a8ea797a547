/*
 * Holds a hand twice over, as slots and as lookup data derived from them: value sets per suit, a
 * card-to-slot table and a blank count. Bulk loads write the slots and then rebuild the derived
 * data through index(), while removing, sorting and filtering update it in step. Queries mask a
 * suit's value set and take its lowest or highest bit, so they are right only while both views
 * agree.
 */
#include "model/hand.h"

#include <bit>

#include "engine/base/log.h"
#include "model/card_deck.h"

namespace {

constexpr int kLowest = 2;
constexpr int kHighest = 14;
constexpr int kSuits = 4;
constexpr int kCards = 52;

bool isBlank(const Card& card) {
    return card.suit == kNoSuit;
}

// Value sets as bit masks (bit v for value v); every set below lies within bits 2..14.
constexpr unsigned valueBit(int v) {
    // The range check lets callers pass 0 or a neighbour such as 15 and get an empty set, so
    // excluding x = 0 excludes nothing.
    return v >= kLowest && v <= kHighest ? 1U << v : 0U;
}
constexpr unsigned valuesAbove(int v) {
    // A negative v is answered before the shift, whose count must not be negative. For v = 12 the
    // shift leaves bits 13 and up.
    if (v < 0) return ~0U;
    return v > kHighest ? 0U : ~0U << (v + 1);
}
constexpr unsigned valuesBelow(int v) {
    if (v <= 0) return 0U;
    // v = 15 still goes through the shift and gives bits 0..14, Ace included, which countLow(14)
    // needs.
    return v > kHighest + 1 ? ~0U : (1U << v) - 1U;
}
// The card index of a playing card (the caller has checked it is one).
std::size_t indexOfCard(const Card& card) {
    // Value 3 in suit index 1 gives 3 - 2 + 13 = 14.
    const int index = card.value - kLowest + 13 * suit_index(card.suit);
    return static_cast<std::size_t>(index);
}

constexpr int lowestValue(unsigned values) {
    // The empty set needs its own answer: countr_zero(0) is the full width of the type, not the 0
    // that means none.
    return values == 0 ? 0 : std::countr_zero(values);
}
constexpr int highestValue(unsigned values) {
    return values == 0 ? 0 : static_cast<int>(std::bit_width(values)) - 1;
}

}  // namespace

Hand::Hand() {
    for (Card& card : cards_) card = kBlankCard;
    for (std::int8_t& slot : slotOfCard_) slot = kNoSlot;
}

void Hand::index() {
    for (std::uint16_t& values : values_) values = 0;
    for (std::int8_t& slot : slotOfCard_) slot = kNoSlot;
    int blanks = 0;
    for (int k = 0; k < kSlotCount; ++k) {
        Card& card = cards_[k];
        if (!isBlank(card) && !is_playing_card(card)) {
            ENGINE_LOG_WARN("Hand: (%d, %d) in slot %d is not a card, the slot is left blank", card.suit,
                            card.value, k);
            card = kBlankCard;
        }
        if (isBlank(card)) {
            // A card counts as blank by its suit alone, so any stray value is cleared here;
            // cardValue and findBlank rely on blanks having value 0.
            card = kBlankCard;
            ++blanks;
            continue;
        }
        const std::size_t cardIndex = indexOfCard(card);
        // The first slot holding a card keeps it; a later duplicate becomes a blank, so set sizes
        // and blanks still add up to 13.
        if (slotOfCard_[cardIndex] != kNoSlot) {
            ENGINE_LOG_WARN("Hand: (%d, %d) is held twice, slot %d is left blank", card.suit, card.value, k);
            card = kBlankCard;
            ++blanks;
            continue;
        }
        slotOfCard_[cardIndex] = static_cast<std::int8_t>(k);
        values_[suit_index(card.suit)] |= static_cast<std::uint16_t>(1U << card.value);
    }
    blanks_ = static_cast<std::int8_t>(blanks);
}

void Hand::blankSlot(int slot) {
    // The slot must hold a playing card. It is copied first because the table and value set are
    // cleared by the card's identity, which the next line overwrites.
    const Card card = cards_[slot];
    cards_[slot] = kBlankCard;
    slotOfCard_[indexOfCard(card)] = kNoSlot;
    values_[suit_index(card.suit)] &= static_cast<std::uint16_t>(~(1U << card.value));
    ++blanks_;
}

void Hand::setHand(const CardDeck* deck, int start) {
    ENGINE_LOG_DEBUG("Call Hand::setHand()");
    if (deck == nullptr || start < 0 || start > 3) {
        ENGINE_LOG_WARN("Hand::setHand: no deck or start %d outside 0..3, hand unchanged", start);
        return;
    }
    // Seat 1 takes positions 1, 5, ..., 49; the largest position reached is 3 + 48 = 51.
    for (int k = 0; k < kSlotCount; ++k) cards_[k] = deck->cards[start + 4 * k];
    index();
}

void Hand::setHand(const Hand* other) {
    if (other == nullptr) {
        ENGINE_LOG_WARN("Hand::setHand: no hand to copy, hand unchanged");
        return;
    }
    if (other != this) *this = *other;
}

bool Hand::setCards(std::span<const Card> cards) {
    if (cards.size() > static_cast<std::size_t>(kSlotCount)) {
        ENGINE_LOG_WARN("Hand::setCards: %zu cards do not fit in 13 slots, hand unchanged", cards.size());
        return false;
    }
    bool given[kCards] = {};
    // Everything is checked before any slot is written, so a refusal leaves the hand as it was.
    // Blanks may repeat.
    for (const Card& card : cards) {
        if (isBlank(card)) continue;
        if (!is_playing_card(card) || given[indexOfCard(card)]) {
            ENGINE_LOG_WARN("Hand::setCards: (%d, %d) is not a card or is given twice, hand unchanged",
                            card.suit, card.value);
            return false;
        }
        given[indexOfCard(card)] = true;
    }
    for (int k = 0; k < kSlotCount; ++k)
        cards_[k] =
            static_cast<std::size_t>(k) < cards.size() ? cards[static_cast<std::size_t>(k)] : kBlankCard;
    index();
    return true;
}

// The order a bubble sort on the sort key gives (blanks first, then Hearts, Clubs, Diamonds, Spades,
// each ascending), written straight from the value sets: the keys of distinct cards differ.
void Hand::organizeHand() {
    ENGINE_LOG_DEBUG("Call Hand::organizeHand()");
    int k = 0;
    for (; k < blanks_; ++k) cards_[k] = kBlankCard;
    for (int suit = 0; suit < kSuits; ++suit) {
        // Clearing the lowest set bit walks the values upward: {2, 4} yields 2, then 4. The slots
        // can be overwritten freely because the sets already hold every card, and k ends at 13.
        for (unsigned values = values_[suit]; values != 0; values &= values - 1) {
            const int v = std::countr_zero(values);
            cards_[k] = Card{get_suit(suit), v};
            slotOfCard_[v - kLowest + 13 * suit] = static_cast<std::int8_t>(k);
            ++k;
        }
    }
}

void Hand::applyRule(Suit led) {
    if (led == kNoSuit || !hasSuit(led)) return;
    // The slots without a branch per card (which suit a slot holds is a coin toss); the table of
    // slots forgets the other suits' cards through their value sets.
    for (Card& card : cards_) card = card.suit == led ? card : kBlankCard;
    const int kept = suit_index(led);
    for (int suit = 0; suit < kSuits; ++suit) {
        if (suit == kept) continue;
        // The table entries must go before the set is zeroed, since the set tells which entries to
        // clear. findCard reads the table directly, so a stale entry would report a card that is
        // gone.
        for (unsigned values = values_[suit]; values != 0; values &= values - 1)
            slotOfCard_[std::countr_zero(values) - kLowest + 13 * suit] = kNoSlot;
        values_[suit] = 0;
    }
    blanks_ = static_cast<std::int8_t>(kSlotCount - countValues(values_[kept]));
}

int Hand::removeCard(Suit s, int v) {
    // The playing-card test comes first because findCard answers (kNoSuit, 0) with a blank slot,
    // which blankSlot cannot take.
    const int slot = is_playing_card(Card{s, v}) ? findCard(s, v) : -1;
    if (slot < 0) {
        ENGINE_LOG_WARN("Hand::removeCard: card (%d, %d) is not in the hand, hand unchanged", s, v);
        return -1;
    }
    blankSlot(slot);
    return slot;
}

int Hand::cardIndex(int slot) const {
    return isSlot(slot) ? get_card_index(cards_[slot]) : -1;
}

int Hand::findBlank(Suit s, int v) const {
    if (s != kNoSuit || v != 0 || blanks_ == 0) return -1;
    for (int k = 0; k < kSlotCount; ++k) {
        if (isBlank(cards_[k])) return k;
    }
    return -1;
}

int Hand::highestCard(Suit s) const {
    return highestValue(valuesHeld(s));
}

int Hand::lowestCard(Suit s) const {
    return lowestValue(valuesHeld(s));
}

int Hand::highCard(Suit s, int v) const {
    // The bound is strict: with 5, 9 and 13 held, highCard for 9 gives 13 and lowCard gives 5.
    return lowestValue(valuesHeld(s) & valuesAbove(v));
}

int Hand::lowCard(Suit s, int v) const {
    return highestValue(valuesHeld(s) & valuesBelow(v));
}

int Hand::nearestCard(Suit s, int v) const {
    const int low = lowCard(s, v);
    return low != 0 ? low : highCard(s, v);
}

int Hand::highCardExcept(Suit s, int v, int x) const {
    const unsigned values = valuesHeld(s) & valuesAbove(v) & ~valueBit(x);
    // x comes back as the fallback without a check that it is held or lies above v. With 9 and 12
    // held, v = 8 and x = 9 give 12; with only 9 held they give 9.
    return values != 0 ? lowestValue(values) : x;
}

int Hand::lowCardExcept(Suit s, int v, int x) const {
    return highestValue(valuesHeld(s) & valuesBelow(v) & ~valueBit(x));
}

int Hand::highestCardExcept(Suit s, int x) const {
    const unsigned values = valuesHeld(s) & ~valueBit(x);
    return values != 0 ? highestValue(values) : x;
}

bool Hand::hasConsecutiveCard(Suit s, int v) const {
    // At the ends one neighbour does not exist: for 2 and for the Ace valueBit returns an empty
    // set on that side.
    return (valuesHeld(s) & (valueBit(v - 1) | valueBit(v + 1))) != 0;
}

int Hand::countHeld(unsigned values) const {
    return countValues(values_[0] & values) + countValues(values_[1] & values) +
           countValues(values_[2] & values) + countValues(values_[3] & values);
}

int Hand::countLow(int v) const {
    // The strict mask is shifted by one to include v itself: v = 5 asks for values below 6.
    return countHeld(valuesBelow(v + 1));
}

int Hand::countHigh(int v) const {
    return countHeld(valuesAbove(v - 1));
}

int Hand::countEqual(int v) const {
    return countHeld(valueBit(v));
}

bool Hand::highestCardOfAll(Suit* s, int* v) const {
    // Merging the suits gives the top value at once; only the suits holding it then compete, and
    // the lowest slot wins. At least one suit has that value, so bestSlot ends as a real slot.
    const unsigned any = values_[0] | values_[1] | values_[2] | values_[3];
    if (any == 0) return false;
    const int value = highestValue(any);
    int bestSlot = kSlotCount;
    for (int suit = 0; suit < kSuits; ++suit) {
        const int slot = slotOfCard_[value - kLowest + 13 * suit];
        if (slot != kNoSlot && slot < bestSlot) bestSlot = slot;
    }
    if (s != nullptr) *s = cards_[bestSlot].suit;
    if (v != nullptr) *v = value;
    return true;
}

/*
 * Routes a seat's turn to one of three choices, by the led suit and whether the hand can follow
 * it, and gives the contracts shared seat checks and a lowest-card search. The base versions of
 * the virtual methods choose no card, score nothing and double nothing, so a contract overrides
 * just what it needs. setPlayers has to run before thinkCard, since seatsReady turns a call down
 * while a seat is null.
 */
#include "ai/level.h"

#include "engine/base/log.h"
#include "model/hand.h"
#include "model/player.h"
#include "model/table.h"

Level::~Level() = default;

bool Level::seatsSet(int seat) const {
    if (seat < 0 || seat >= kSeatCount) return false;
    for (const Player* p : players) {
        if (p == nullptr) return false;
    }
    return true;
}

// Contracts index players by seat and also look at neighbours such as (seat + 1) % kSeatCount, so
// one missing seat is enough to refuse the call.
bool Level::seatsReady(int seat, const char* where) const {
    if (seat < 0 || seat >= kSeatCount) {
        ENGINE_LOG_ERROR("%s: seat %d is not a seat", where, seat);
        return false;
    }
    for (const Player* p : players) {
        if (p == nullptr) {
            ENGINE_LOG_ERROR("%s: the seats have not been set", where);
            return false;
        }
    }
    return true;
}

Card Level::thinkCard(Hand* hand, int seat) {
    ENGINE_LOG_DEBUG("Call Level::thinkCard start");
    Card result{kNoSuit, 0};
    if (hand == nullptr) {
        ENGINE_LOG_ERROR("Level::thinkCard: no hand given for seat %d", seat);
        return result;
    }
    if (!seatsReady(seat, "Level::thinkCard")) return result;
    if (suit_index(ledSuit) < 4) {
        if (hand->hasSuit(ledSuit)) {
            result = thinkCardInSuit(hand, ledSuit, seat);
        } else {
            // Noted before the choice is made; the leads for the King and the queens read these
            // voids to work out which hand holds the card.
            players[seat]->setEmptySuit(ledSuit);
            result = thinkCardOutSuit(hand, ledSuit, seat);
        }
    } else {
        result = thinkCardFirst(hand, seat);
        // The next seat then follows this suit. If the lead gave no card, ledSuit becomes kNoSuit
        // and the next call is treated as a lead again.
        ledSuit = result.suit;
    }
    ENGINE_LOG_DEBUG("Call Level::thinkCard end");
    return result;
}

bool Level::evaluateScore(int) {
    return false;
}

bool Level::getDuplicateList(int, int& list) {
    list = 0;
    return false;
}

void Level::setDuplicate(int, int) {}

bool Level::thinkDuplicate(int, int& mask) {
    mask = 0;
    return false;
}

void Level::setTable(Table*) {}

void Level::logWrongTable(const char* owner, const char* kindName) {
    ENGINE_LOG_ERROR("%s::setTable: not a %s", owner, kindName);
}

Card Level::thinkCardInSuit(Hand*, Suit, int) {
    ENGINE_LOG_DEBUG("Call Level::thinkCardInSuit");
    return Card{kNoSuit, 0};
}

Card Level::thinkCardOutSuit(Hand*, Suit, int) {
    ENGINE_LOG_DEBUG("Call Level::thinkCardOutSuit");
    return Card{kNoSuit, 0};
}

Card Level::thinkCardFirst(Hand*, int) {
    ENGINE_LOG_DEBUG("Call Level::thinkCardFirst");
    return Card{kNoSuit, 0};
}

Table* Level::getTable() {
    return nullptr;
}

void Level::setPlayers(Player** seats) {
    if (seats == nullptr) {
        ENGINE_LOG_ERROR("Level::setPlayers: no seats given");
        return;
    }
    for (int s = 0; s < kSeatCount; ++s) players[s] = seats[s];
}

bool Level::lowestCardOfAll(Hand* hand, Card* out) {
    if (out == nullptr) {
        ENGINE_LOG_ERROR("Level::lowestCardOfAll: no card to write to");
        return false;
    }
    *out = Card{kNoSuit, kAboveAnyValue};
    if (hand == nullptr) return false;
    // The base getTable returns null, and then no suit counts as finished.
    Table* t = getTable();
    bool taken = false;
    for (int i = 0; i < Hand::kSlotCount; ++i) {
        const Suit s = hand->cardSuit(i);
        if (s == kNoSuit) continue;
        if (t != nullptr && t->isFinishedSuit(hand, s)) continue;
        const int v = hand->cardValue(i);
        if (v < out->value) {
            *out = Card{s, v};
            taken = true;
        }
    }
    if (taken) return true;
    // Reached with finished suits only or with an empty hand; the latter runs through and returns
    // false.
    for (int i = 0; i < Hand::kSlotCount; ++i) {
        if (hand->cardSuit(i) != kNoSuit) {
            *out = Card{hand->cardSuit(i), hand->cardValue(i)};
            return true;
        }
    }
    return false;
}

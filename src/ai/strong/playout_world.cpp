/*
 * Plays one deal on real Player, Level and table objects. deal() resets the seats and creates the
 * level, doublings are declared next, and then cards go through commit(), which updates the table,
 * the hand, the turn and the score. play() checks a card before committing it, while playToEnd()
 * commits the strategy's card directly. rebuild() runs the same steps from a DealKnowledge to
 * reach the point of decision. Until deal() has made a level, over_ is true and no card can be
 * played.
 */
#include "ai/strong/playout_world.h"

#include "ai/level.h"
#include "ai/level_factory.h"
#include "ai/trix_level.h"

namespace {

void fill(Hand& hand, CardSet cards) {
    std::array<Card, Hand::kSlotCount> slots;
    std::size_t slot = 0;
    while (cards != 0 && slot < slots.size()) {
        // Takes the lowest set bit as the next card, and the line after clears it, so the hand is
        // filled in card index order.
        slots[slot++] = cardOfIndex(std::countr_zero(cards));
        cards &= cards - 1;
    }
    hand.setCards(std::span<const Card>(slots.data(), slot));
}

}  // namespace

PlayoutWorld::PlayoutWorld() {
    for (std::size_t s = 0; s < seats_.size(); ++s) {
        seats_[s] = std::make_unique<Player>();
        seatPointers_[s] = seats_[s].get();
    }
}

PlayoutWorld::~PlayoutWorld() {
    // The level was given pointers to the tables. Members are destroyed in reverse order of
    // declaration, so without this reset the tables would go before the level.
    level_.reset();
}

void PlayoutWorld::deal(BidType contract, bool partner, int leader, const std::array<CardSet, 4>& dealt) {
    contract_ = contract;
    trix_ = contract == kBidTrix;
    leader_ = leader & 3;
    turn_ = leader_;
    trickPosition_ = 0;
    for (std::size_t s = 0; s < seats_.size(); ++s) {
        seats_[s]->clear();
        fill(*seats_[s]->hand, dealt[s]);
    }
    level_ = makeLevel(contract, partner);
    // When no level is made for the contract, the world counts as over and the other methods do
    // nothing or return an empty result.
    over_ = level_ == nullptr;
    if (over_) return;
    if (trix_) {
        trixTable_ = TrixTable();
        level_->setTable(&trixTable_);
    } else {
        mainTable_ = MainTable();
        level_->setTable(&mainTable_);
    }
    level_->setPlayers(seatPointers_.data());
}

void PlayoutWorld::setVoidMarks(const std::array<std::array<bool, 4>, 4>& marks) {
    for (std::size_t s = 0; s < 4; ++s) {
        for (std::size_t i = 0; i < 4; ++i) seats_[s]->emptySuits[i] = marks[s][i];
    }
}

void PlayoutWorld::declare(int seat, int mask) {
    if (!level_) return;
    Player& player = *seats_[static_cast<std::size_t>(seat & 3)];
    player.duplicate = mask;
    level_->setDuplicate(seat & 3, mask);
}

int PlayoutWorld::doublingList(int seat) {
    int list = 0;
    if (level_) level_->getDuplicateList(seat & 3, list);
    return list;
}

int PlayoutWorld::standardDoublingOf(int seat) {
    int mask = 0;
    if (!level_ || !level_->thinkDuplicate(seat & 3, mask)) return 0;
    // Outside Trix the mask is cut down to the cards the seat may double; in Trix it is taken as
    // the strategy gives it.
    return trix_ ? mask : mask & doublingList(seat);
}

void PlayoutWorld::standardDoubling(int firstSeat) {
    if (!level_) return;
    for (int s = firstSeat; s < 4; ++s) {
        // The user is asked only when holding a card to double; the others decide in any case.
        if (!trix_ && s == 0 && doublingList(0) == 0) continue;
        const int mask = standardDoublingOf(s);
        // Each mask is declared before the next seat decides, so the order of the seats is part of
        // the result.
        if (mask != 0) declare(s, mask);
    }
}

CardSet PlayoutWorld::legalCards() const {
    if (over_ || !level_) return 0;
    const Hand& hand = *seats_[static_cast<std::size_t>(turn_)]->hand;
    if (trix_) {
        Card cards[12];
        int count = 0;
        Hand copy;
        copy.setHand(&hand);
        static_cast<TrixLevel&>(*level_).getEnabledCards(&copy, cards, count);
        CardSet set = 0;
        for (int i = 0; i < count; ++i) set |= cardBit(cards[i]);
        return set;
    }
    const CardSet held = cardSetOf(hand);
    const Suit led = level_->ledSuit;
    // A led suit with an index above 3 means that none is led yet. Then, or when the seat is void
    // in the led suit, the whole hand may be played.
    if (suit_index(led) > 3 || (held & suitCards(led)) == 0) return held;
    return held & suitCards(led);
}

Card PlayoutWorld::standardCard() {
    if (over_) return kBlankCard;
    Player& player = *seats_[static_cast<std::size_t>(turn_)];
    scratch_.setHand(player.hand.get());
    // Only the scratch hand is narrowed to the led suit before the strategy sees it. Trix has no
    // suit to follow, so its hand goes in as it is.
    if (!trix_) scratch_.applyRule(level_->ledSuit);
    return level_->thinkCard(&scratch_, turn_);
}

bool PlayoutWorld::play(const Card& card, bool markVoid) {
    if (over_) return false;
    const CardSet legal = legalCards();
    // A blank card is a pass, accepted only in Trix and only when nothing can be laid; any other
    // card must be among the legal ones.
    if (card.suit == kNoSuit ? (!trix_ || legal != 0) : (legal & cardBit(card)) == 0) return false;
    commit(card, markVoid);
    return true;
}

void PlayoutWorld::commit(const Card& card, bool markVoid) {
    Player& player = *seats_[static_cast<std::size_t>(turn_)];
    // Recorded first, because the steps below move turn_ on to another seat.
    if (trace_ != nullptr) trace_->push_back(SeenEvent{turn_, card});
    if (trix_) {
        if (card.suit == kNoSuit) {
            nextTrixTurn();
            return;
        }
        trixTable_.addCardPlayed(card.suit, card.value);
        player.hand->removeCard(card.suit, card.value);
        afterTrixCard();
        return;
    }
    if (trickPosition_ == 0) {
        level_->ledSuit = card.suit;
    } else if (markVoid && card.suit != level_->ledSuit) {
        player.setEmptySuit(level_->ledSuit);
    }
    mainTable_.addCardPlayed(card.suit, card.value);
    player.hand->removeCard(card.suit, card.value);
    player.played = true;
    if (++trickPosition_ == 4) {
        closeTrick();
    } else {
        turn_ = (turn_ + 1) % 4;
    }
}

void PlayoutWorld::closeTrick() {
    // As the game: the trick is scored with its leader while its four cards lie on the table.
    const bool ended = level_->evaluateScore(leader_);
    // The winner must be read before nextTrick() moves the table on, and with the old leader_,
    // which is replaced only afterwards.
    const int winner = mainTable_.evaluateTrickWin(leader_);
    level_->ledSuit = kNoSuit;
    mainTable_.nextTrick();
    for (auto& seat : seats_) seat->played = false;
    leader_ = winner;
    turn_ = winner;
    trickPosition_ = 0;
    over_ = ended || mainTable_.isAllPlayed();
}

void PlayoutWorld::afterTrixCard() {
    // Scored while turn_ still names the seat that laid the card; the turn moves on only if the
    // deal continues.
    const bool ended = level_->evaluateScore(turn_);
    if (ended || trixTable_.isAllPlayed()) {
        over_ = true;
        return;
    }
    nextTrixTurn();
}

void PlayoutWorld::nextTrixTurn() {
    turn_ = (turn_ + 1) % 4;
    // Passes over seats with no cards left. The limit of four ends the search when all hands are
    // empty.
    for (int skipped = 0; skipped < 4 && seats_[static_cast<std::size_t>(turn_)]->hand->empty(); ++skipped)
        turn_ = (turn_ + 1) % 4;
}

bool PlayoutWorld::rebuild(const DealKnowledge& k, const std::array<CardSet, 4>& dealt) {
    deal(k.contract, k.partnerMode, k.leader, dealt);
    if (over_) return false;
    if (trix_) {
        // In Trix the marks are worked out again from the dealt hands, and the masks in k.doubled
        // are not used.
        standardDoubling(0);
    } else {
        for (int s = 0; s < 4; ++s) {
            const int mask = k.doubled[static_cast<std::size_t>(s)];
            if (mask != 0) declare(s, mask);
        }
    }
    // The marks are set as a whole here, which is why replay() calls play() with markVoid false.
    setVoidMarks(k.voidMarks);
    for (const SeenEvent& event : k.events) {
        if (!replay(event)) return false;
    }
    // Replaying may end the deal or leave the turn with another seat; either way the hands do not
    // lead to this decision.
    return !over_ && turn_ == (k.seat & 3);
}

bool PlayoutWorld::replay(const SeenEvent& event) {
    // The turn already skips seats that are out of cards, so an event from any seat but turn_
    // shows that these hands do not fit.
    if (over_ || (event.seat & 3) != turn_) return false;
    return play(event.card, false);
}

void PlayoutWorld::playToEnd() {
    // A Trix deal lays one card at least every four turns; 52 cards and the passes between them are
    // far below this bound, which only guards against a strategy that passes forever.
    // The standard strategies only ever choose a card the seat may play (the property tests hold them
    // to it), so their cards are committed without a second check.
    for (int guard = 0; guard < 1000 && !over_; ++guard) commit(standardCard(), false);
}

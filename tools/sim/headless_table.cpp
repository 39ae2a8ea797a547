/*
 * Stands in for the table screen and drives the controller through a game. Each tick first
 * delivers the actions queued since the last delivery, then steps the controller, whose callbacks
 * update hands_, ask the policy for seat 0's answers and queue new actions. Bids and doublings are
 * answered inside the callback, while cards and new rounds wait in pending_. Observers must be
 * added before play() to see the game from its start.
 */
#include "sim/headless_table.h"

#include "model/card_deck.h"
#include "model/hand.h"
#include "model/player.h"

namespace sim {

// policy is held by reference and must outlive the table.
HeadlessTable::HeadlessTable(const GameSetup& setup, UserPolicy& policy, SeatThinker* strong)
    : setup_(setup), policy_(policy), services_(setup.training), controller_(GameController::create()) {
    // A seed fixes the whole game: deal d is shuffled as by srand(seed + d), on the deck's own
    // generator, so tables on different threads do not share one.
    controller_->getDeck()->seedFrom(setup.seed);
    controller_->setScreen(this);
    controller_->setServices(&services_);
    controller_->setPlayMode(setup.partner, setup.complex);
    controller_->setThinker(strong);
    // strongSeats is read bit by bit: 10 (binary 1010) makes seats 1 and 3 strong and leaves seat
    // 2 standard.
    for (int seat = 1; seat < 4; ++seat) {
        controller_->setSeatLevel(
            seat, (setup.strongSeats >> seat & 1) != 0 ? LevelKind::Strong : LevelKind::Standard);
    }
}

HeadlessTable::~HeadlessTable() {
    // The controller is reference counted and may outlive this table, so it must not keep the
    // pointer set in the constructor.
    controller_->setScreen(nullptr);
}

// maxTicks bounds all the ticks of the game, so a stalled game uses them up and returns with
// finished still false.
GameOutcome HeadlessTable::play(long maxTicks) {
    notify([&](GameObserver& o) { o.onGame(setup_); });
    for (long tick = 0; tick < maxTicks && !outcome_.finished; ++tick) {
        deliverPending();
        controller_->step();
        reportNewKingdoms();
        outcome_.ticks = tick + 1;
    }
    return outcome_;
}

void HeadlessTable::deliverPending() {
    if (pending_.empty()) return;
    // Callbacks made during delivery may queue more actions; the swap lets them go into pending_
    // for the next tick without disturbing the vector being walked.
    delivering_.swap(pending_);
    for (const Pending& action : delivering_) {
        if (action.kind == Pending::Kind::NewRound) {
            controller_->newRound();
            continue;
        }
        // Seat 0's card leaves hands_ and is reported only as it lands, ahead of setCardPlayed, so
        // observers see the play before any event that call sets off.
        if (action.seat == 0) {
            const Card card = hands_[0][static_cast<std::size_t>(action.slot)];
            hands_[0][static_cast<std::size_t>(action.slot)] = Card{32, 0};
            notify([&](GameObserver& o) { o.onPlay(0, card); });
        }
        controller_->setCardPlayed(action.seat, action.slot);
    }
    delivering_.clear();
}

// kingdomsReported_ counts the kingdoms already told, so repeated calls report each one once. The
// bid callbacks call this too, which puts a kingdom's owner ahead of its contract.
void HeadlessTable::reportNewKingdoms() {
    const GameResult* sheet = controller_->getGameResult();
    while (kingdomsReported_ < sheet->getKingdomCount()) {
        const int owner = sheet->getKingdom(kingdomsReported_++);
        notify([&](GameObserver& o) { o.onKingdom(owner); });
    }
}

void HeadlessTable::onSetHand(int seat, Hand* hand) {
    auto& cards = hands_[static_cast<std::size_t>(seat)];
    for (int slot = 0; slot < 13; ++slot)
        cards[static_cast<std::size_t>(slot)] = Card{hand->cardSuit(slot), hand->cardValue(slot)};
    if (++handsReported_ == 4) {
        handsReported_ = 0;
        trickLeader_ = -1;
        const std::int64_t srandValue = controller_->getDeck()->seed();
        notify([&](GameObserver& o) { o.onDeal(dealIndex_, srandValue, hands_); });
        ++dealIndex_;
    }
}

void HeadlessTable::onWantBid(int bids) {
    reportNewKingdoms();
    controller_->setUserBid(policy_.chooseBid(*controller_, bids));
}

void HeadlessTable::onShowBid(int seat, BidType bid) {
    reportNewKingdoms();
    notify([&](GameObserver& o) { o.onBid(seat, bid); });
}

void HeadlessTable::onWantDuplicate(int list) {
    controller_->setUserDuplicate(policy_.chooseDoubling(*controller_, list));
}

void HeadlessTable::onShowDuplicate(int seat, int mask) {
    notify([&](GameObserver& o) { o.onDouble(seat, mask); });
}

void HeadlessTable::onPlayTurn(int seat, bool pass) {
    if (pass) notify([&](GameObserver& o) { o.onPass(seat); });
}

void HeadlessTable::onTouchEnable(bool /*enable*/) {}

// Suits are single bits: mask 18 (16 + 2) enables spades and hearts. Suit 32 marks an empty slot
// and is skipped even if the mask has that bit.
void HeadlessTable::onTouchEnable(int suitMask, bool /*enable*/) {
    std::array<int, 13> slots{};
    std::size_t count = 0;
    const Hand* hand = controller_->getPlayer(0)->hand.get();
    for (int slot = 0; slot < 13; ++slot) {
        const Suit suit = hand->cardSuit(slot);
        if (suit != 32 && (suit & suitMask) != 0) slots[count++] = slot;
    }
    chooseUserCard(std::span<const int>(slots.data(), count));
}

void HeadlessTable::onTouchEnable(Card* cards, int count) {
    std::array<int, 13> slots{};
    std::size_t found = 0;
    Hand* hand = controller_->getPlayer(0)->hand.get();
    for (int i = 0; i < count; ++i) {
        const int slot = hand->getCardIndex(cards[i]);
        if (slot != -1) slots[found++] = slot;
    }
    chooseUserCard(std::span<const int>(slots.data(), found));
}

void HeadlessTable::chooseUserCard(std::span<const int> enabledSlots) {
    if (enabledSlots.empty()) return;  // nothing to touch: the game stalls, and play() reports it
    if (trickLeader_ == -1) trickLeader_ = 0;
    pending_.push_back(Pending{Pending::Kind::LandCard, 0, policy_.chooseCard(*controller_, enabledSlots)});
}

// The card is copied before its slot is blanked, and reported now though it lands on the next
// tick.
void HeadlessTable::onPlayCard(int seat, int slot) {
    auto& cell = hands_[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)];
    const Card card = cell;
    cell = Card{32, 0};
    if (trickLeader_ == -1) trickLeader_ = seat;
    notify([&](GameObserver& o) { o.onPlay(seat, card); });
    pending_.push_back(Pending{Pending::Kind::LandCard, seat, slot});
}

void HeadlessTable::showLastCards() {}

void HeadlessTable::removePlayedCards(int winner) {
    notify([&](GameObserver& o) { o.onTrick(trickLeader_, winner); });
    trickLeader_ = -1;
}

void HeadlessTable::onShowScore(int seat, int score, int change) {
    notify([&](GameObserver& o) { o.onScore(seat, score, change); });
}

// Needs a finished round on the sheet: with 3 rounds the last line is index 2 and deals becomes 3.
void HeadlessTable::reportRound() {
    const GameResult* sheet = controller_->getGameResult();
    const RoundScore* line = sheet->getRoundScore(sheet->getRoundCount() - 1);
    SeatScores totals{};
    for (int s = 0; s < 4; ++s) totals[static_cast<std::size_t>(s)] = sheet->getTotalScore(s);
    outcome_.deals = sheet->getRoundCount();
    notify(
        [&](GameObserver& o) { o.onRound(sheet->getRoundCount() - 1, line->bidType, line->scores, totals); });
}

void HeadlessTable::onRoundFinished() {
    reportRound();
    pending_.push_back(Pending{Pending::Kind::NewRound, -1, -1});
}

// No new round is queued here, and finished ends the loop in play(); the last round is still
// reported before the end.
void HeadlessTable::onGameFinished(bool win) {
    reportRound();
    const GameResult* sheet = controller_->getGameResult();
    for (int s = 0; s < 4; ++s) outcome_.totals[static_cast<std::size_t>(s)] = sheet->getTotalScore(s);
    outcome_.win = win;
    outcome_.finished = true;
    notify([&](GameObserver& o) { o.onEnd(outcome_.totals, win); });
}

}  // namespace sim

/*
 * Runs the card game as a state machine: step() takes the current state, runs its handler, and the
 * handler names the next state or leaves the machine idle. While it is idle, awaiting says which
 * outside call (a bid, a doubling, a card, a landing or a new round) may set it going again, and a
 * call that does not match is logged and ignored. A deal goes from shuffle through bid and
 * doubling to play, and its scores are added up in endRound. Strong seats are asked through a
 * thinker that may have no answer yet, in which case the handler restores its own state and asks
 * again on the next step. The hands, the table and the record of the deal change together with
 * each card, and events and screen are told afterwards if they are set.
 */
#include "flow/game_controller.h"

#include <algorithm>

#include "ai/level_factory.h"
#include "ai/trix_level.h"
#include "engine/base/debug_check.h"
#include "engine/base/log.h"
#include "flow/game_events.h"
#include "flow/game_services.h"
#include "flow/game_view.h"
#include "flow/seat_thinker.h"
#include "model/card_census.h"
#include "model/card_deck.h"
#include "model/contract_scores.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"
#include "model/trix_table.h"

namespace {

// Steps that pass with nothing done after the deal: with 12, the next twelve calls of step() only
// count down and the thirteenth opens the bidding.
constexpr int kDealDelayTicks = 12;
constexpr int kTrickDelayTicks = 1;

// Compares with single contracts, so a mask that joins two of them, such as King and Queens
// together, is refused although it shares bits with a seat's list.
bool isContract(int bid) {
    return bid == kBidKing || bid == kBidQueens || bid == kBidDiamonds || bid == kBidLotosh ||
           bid == kBidTrix || bid == kBidComplex;
}

}  // namespace

GameController::GameController() = default;

GameController::~GameController() {
    // The strategy first: it borrows the table and the seats.
    level.reset();
    deck.reset();
    scratchHand.reset();
    table.reset();
    result.reset();
    for (auto& player : players) player.reset();
}

bool GameController::init() {
    // Puts a new game in place with fresh seats. seatPointers mirrors players as raw pointers for
    // the strategy, so both are filled in the same loop. The seats' levels are not touched here
    // and carry over from one game to the next.
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i] = std::make_unique<Player>();
        seatPointers[i] = players[i].get();
    }
    deck = std::make_unique<CardDeck>();
    scratchHand = std::make_unique<Hand>();
    result = std::make_unique<GameResult>();

    // The old strategy goes before the old table because it holds a pointer to it.
    level.reset();
    table.reset();
    partnerMode = false;
    complexMode = false;
    twosShown = false;
    kingdomsDone = 0;
    currentBid = kNoBid;
    turn = 0;
    kingdomOwner = -1;
    for (auto& player : players) player->clear();
    // The seats have just been cleared, so the first deal skips NewRound and starts with the
    // shuffle.
    state = Deal;
    return true;
}

// Needs the seats that init() creates. As init() also turns both modes off, the mode has to be set
// after it, and before the first bid, since createLevel picks the strategy by partnerMode.
void GameController::setPlayMode(bool partner, bool complex) {
    partnerMode = partner;
    complexMode = complex;
    for (auto& player : players) player->setMode(complex);
}

void GameController::step() {
    if (delay >= 1) {
        --delay;
        return;
    }
    const int current = state;
    // Cleared before the handler runs, so a handler that sets no state stops the machine until an
    // outside call sets one. Clearing it afterwards would wipe out the state the handler has just
    // chosen.
    state = Idle;
    switch (current) {
        case NewRound:
            initRound();
            break;
        case Deal:
            shuffle();
            state = Bid;
            delay = kDealDelayTicks;
            break;
        case Bid:
            processBid();
            break;
        case Double:
            processDuplicate();
            break;
        case StartPlay:
            preparePlay();
            break;
        case PlayCard:
            playCard();
            break;
        case EndTrick:
            nextTrick();
            break;
        case EndRound:
            endRound();
            break;
        default:
            break;  // Idle, or a value that names no state: nothing runs
    }
}

// Keeps kingdomOwner, which endRound has already settled, so processBid does not look for the 7 of
// Hearts again after the first deal.
void GameController::initRound() {
    turn = 0;
    currentBid = kNoBid;
    for (auto& player : players) player->clear();
    state = Deal;
}

void GameController::shuffle() {
    ENGINE_LOG_DEBUG("Call Controller::shuffle");
    deck->shuffle();
    // The record takes the seed after the shuffle, so that it belongs to the cards dealt below,
    // and the previous deal's plays are gone before the first question to a strong seat.
    record.clear(deck->seed());
    for (int s = 0; s < kSeatCount; ++s) {
        seat(s).hand->setHand(deck.get(), s);
        // The hands are put in order before events and screen see them, so the slots they are
        // given are the ones later plays refer to.
        seat(s).hand->organizeHand();
        TRIX_DCHECK(cardsHeld(*seat(s).hand) == Hand::kSlotCount, "seat %d was dealt %d cards", s,
                    cardsHeld(*seat(s).hand));
    }
    checkCards(nullptr);
    awaiting = Awaiting::Nothing;
    if (events) {
        DealtHands hands{};
        for (int s = 0; s < kSeatCount; ++s) {
            for (int slot = 0; slot < Hand::kSlotCount; ++slot)
                hands[static_cast<std::size_t>(s)][static_cast<std::size_t>(slot)] =
                    Card{seat(s).hand->cardSuit(slot), seat(s).hand->cardValue(slot)};
        }
        events->onDeal(result->getRoundCount(), deck->seed(), hands);
    }
    if (screen) {
        for (int s = 0; s < kSeatCount; ++s) screen->onSetHand(s, seat(s).hand.get());
    }
}

void GameController::processBid() {
    ENGINE_LOG_DEBUG("Call Controller::processBid");
    // Only the first deal of a game comes in with -1: the holder of the 7 of Hearts owns the first
    // kingdom. Since the owner is stored at once, asking a strong seat again on later steps does
    // not add the kingdom twice.
    if (kingdomOwner == -1) {
        for (int s = 0; s < kSeatCount; ++s) {
            if (seat(s).hand->findCard(kHearts, kSeven) != -1) {
                kingdomOwner = s;
                break;
            }
        }
        if (kingdomOwner == -1) {
            ENGINE_LOG_ERROR("Controller::processBid: no seat holds the 7 of Hearts; the deal is incomplete");
            return;
        }
        result->addKingdom(kingdomOwner);
        if (events) events->onKingdom(kingdomOwner);
    }

    BidType bid = kNoBid;
    // With a single contract set by the services nobody is asked, not even the user, and no seat's
    // list gets shorter. That is why endRound passes the kingdom on after each such deal instead
    // of waiting for an empty list.
    if (singleContract() != kNoBid) {
        bid = singleContract();
        if (!isContract(bid)) {
            ENGINE_LOG_ERROR("Controller::processBid: training contract %d is not a contract", bid);
            return;
        }
    } else if (kingdomOwner == 0) {
        // The state stays idle here: the bidding goes on in setUserBid, which does the rest of
        // this method's work for seat 0.
        awaiting = Awaiting::UserBid;
        if (screen) screen->onWantBid(seat(0).bids);
        return;
    } else if (isStrongSeat(kingdomOwner)) {
        const std::optional<int> answer = askStrongSeat(kingdomOwner, DecisionKind::Contract);
        if (!answer) {
            state = Bid;  // still thinking: ask again on the next tick
            return;
        }
        bid = *answer;
        // An answer must be one contract and still be on the seat's list; otherwise the standard
        // choice takes its place.
        if (!isContract(bid) || (seat(kingdomOwner).bids & bid) == 0) {
            ENGINE_LOG_WARN("Controller::processBid: strong seat %d chose %d, not one of its contracts",
                            kingdomOwner, bid);
            // thinkBid strikes its choice off the list itself, while a strong answer has to be
            // struck off in the other branch. Doing neither would let the seat bid the same
            // contract again and keep the kingdom too long.
            bid = seat(kingdomOwner).thinkBid();
        } else {
            seat(kingdomOwner).bids &= ~bid;
        }
        if (!isContract(bid)) {
            ENGINE_LOG_ERROR("Controller::processBid: seat %d has no contract left", kingdomOwner);
            return;
        }
    } else {
        bid = seat(kingdomOwner).thinkBid();
        if (!isContract(bid)) {
            ENGINE_LOG_ERROR("Controller::processBid: seat %d has no contract left", kingdomOwner);
            return;
        }
    }
    // createLevel reads currentBid to choose the strategy and the kind of table, so it is set
    // first. Level and table must both stand before the callbacks and the next state.
    currentBid = bid;
    createLevel();
    if (events) events->onBid(kingdomOwner, bid);
    if (screen) screen->onShowBid(kingdomOwner, bid);
    enterStateAfterBid(bid);
}

void GameController::setUserBid(BidType bid) {
    ENGINE_LOG_DEBUG("Call Controller::setBid");
    if (awaiting != Awaiting::UserBid) {
        ENGINE_LOG_WARN("Controller::setBid: no contract was asked for, %d ignored", bid);
        return;
    }
    // The user's choice is checked against the seat's list, so a repeated or made-up contract
    // leaves awaiting as it was and the user can still answer.
    if (!isContract(bid) || (seat(0).bids & bid) == 0) {
        ENGINE_LOG_WARN("Controller::setBid: contract %d is not among the offered %d, ignored", bid,
                        seat(0).bids);
        return;
    }
    awaiting = Awaiting::Nothing;
    currentBid = bid;
    seat(0).bids &= ~bid;
    createLevel();
    if (events) events->onBid(0, bid);
    if (screen) screen->onShowBid(0, bid);
    enterStateAfterBid(bid);
}

void GameController::enterStateAfterBid(BidType bid) {
    // Diamonds and Lotosh have no doubling and go straight to play. The other four contracts pass
    // through processDuplicate.
    state = (bid == kBidDiamonds || bid == kBidLotosh) ? StartPlay : Double;
}

void GameController::createLevel() {
    // Replaces strategy and table as a pair, the strategy first because it borrows the table. An
    // unknown contract leaves both null, which processDuplicate and playCard check for.
    level.reset();
    table.reset();
    level = makeLevel(currentBid, partnerMode);
    if (!level) {
        ENGINE_LOG_ERROR("Controller::createLevel: %d is not a contract", currentBid);
        return;
    }
    if (isTrix()) {
        table = std::make_unique<TrixTable>();
    } else {
        table = std::make_unique<MainTable>();
    }
    level->setTable(table.get());
    level->setPlayers(seatPointers.data());
    // Zero means that the doubling of this contract has not started, so the user may still be
    // asked first.
    doublingSeat = 0;
}

void GameController::processDuplicate() {
    if (!level) return;
    if (isTrix()) {
        // In Trix the declared cards are the 2s, and all four seats, the user's included, declare
        // in one step without being asked. The masks are collected first because whether they may
        // be shown depends on all of them.
        std::array<int, kSeatCount> masks{};
        for (int s = 0; s < kSeatCount; ++s) {
            int mask = 0;
            if (level->thinkDuplicate(s, mask)) {
                seat(s).duplicate = mask;
                level->setDuplicate(s, mask);
                masks[static_cast<std::size_t>(s)] = mask;
                record.declare(s, mask);
            }
        }
        if (partnerMode) {
            // Partners sit opposite each other: seats 0 and 2 against 1 and 3. If seat 0 holds
            // three of the 2s and seat 2 the fourth, their masks joined equal kAllTwosMask,
            // twosShown becomes false and no mask is shown.
            const bool oneTeamHoldsAll =
                (masks[0] | masks[2]) == kAllTwosMask || (masks[1] | masks[3]) == kAllTwosMask;
            twosShown = !oneTeamHoldsAll;
            if (twosShown) {
                for (int s = 0; s < kSeatCount; ++s) {
                    if (masks[static_cast<std::size_t>(s)] != 0)
                        showDouble(s, masks[static_cast<std::size_t>(s)]);
                }
            }
        }
        state = StartPlay;
        return;
    }

    // Past zero the user has already had a turn to double. Without this test, a strong seat that
    // needs several steps would make the user be asked again on each of them.
    if (doublingSeat > 0) {
        thinkDuplicate();  // a strong seat was still thinking: go on from it
        return;
    }
    int list = 0;
    if (level->getDuplicateList(0, list)) {
        // Kept so that setUserDuplicate can check the reply against exactly what was offered.
        offeredDoubling = list;
        awaiting = Awaiting::UserDuplicate;
        if (screen) screen->onWantDuplicate(list);
        return;
    }
    thinkDuplicate();
}

void GameController::thinkDuplicate() {
    // Computer seats declare in the order 1, 2, 3, and doublingSeat remembers how far that got. If
    // seat 2 has no answer yet, the method leaves with doublingSeat 2 and state Double; the next
    // step starts again at seat 2, so seat 1 does not declare a second time.
    for (int s = std::max(doublingSeat, 1); s < kSeatCount; ++s) {
        doublingSeat = s;
        int mask = 0;
        int list = 0;
        bool doubles = false;
        if (isStrongSeat(s) && level->getDuplicateList(s, list)) {
            const std::optional<int> answer = askStrongSeat(s, DecisionKind::Doubling);
            if (!answer) {
                state = Double;  // still thinking: ask again on the next tick
                return;
            }
            // Bits outside the seat's list are dropped, so a strong seat cannot double a card it
            // was not offered; if nothing remains it doubles nothing.
            mask = *answer & list;
            doubles = mask != 0;
        } else {
            // A strong seat with nothing to double comes here too, which spares the thinker a
            // question without a choice.
            doubles = level->thinkDuplicate(s, mask);
        }
        if (doubles) {
            seat(s).duplicate = mask;
            level->setDuplicate(s, mask);
            record.declare(s, mask);
            showDouble(s, mask);
        }
    }
    doublingSeat = kSeatCount;
    state = StartPlay;
}

void GameController::setUserDuplicate(int mask) {
    if (awaiting != Awaiting::UserDuplicate) {
        ENGINE_LOG_WARN("Controller::setUserDuplicate: no doubling was asked for, %d ignored", mask);
        return;
    }
    // Any bit outside the offer refuses the whole mask: with 5 offered, 4 passes because 4 & ~5 is
    // 0, while 6 leaves 2 and is ignored. Zero always passes and means no doubling.
    if ((mask & ~offeredDoubling) != 0) {
        ENGINE_LOG_WARN("Controller::setUserDuplicate: %d doubles cards outside the offered %d, ignored",
                        mask, offeredDoubling);
        return;
    }
    awaiting = Awaiting::Nothing;
    seat(0).duplicate = mask;
    level->setDuplicate(0, mask);
    record.declare(0, mask);
    showDouble(0, mask);
    // The computer seats follow at once, after the user's mask is recorded, since what a strong
    // seat is told includes the doublings declared before its own.
    thinkDuplicate();
}

void GameController::preparePlay() {
    // The owner of the kingdom leads the first card of each deal.
    turn = kingdomOwner;
    state = PlayCard;
}

void GameController::playCard() {
    ENGINE_LOG_DEBUG("Call Controller::playCard s");
    if (!level || !table) {
        ENGINE_LOG_ERROR("Controller::playCard: no contract is being played");
        return;
    }
    if (turn == 0) {
        prepareUserCard();
        ENGINE_LOG_DEBUG("Call Controller::playCard e");
        return;
    }
    Player& player = seat(turn);
    std::optional<int> strongAnswer;
    // The strong seat is asked before the standard strategy runs. The void marks that strategy may
    // leave are part of the question, so running it first could change the question from one step
    // to the next, and a thinker that answers later matches questions by equality.
    if (isStrongSeat(turn)) {
        strongAnswer = askStrongSeat(turn, DecisionKind::Card);
        if (!strongAnswer) {
            state = PlayCard;  // still thinking: ask again on the next tick
            ENGINE_LOG_DEBUG("Call Controller::playCard e");
            return;
        }
    }
    // The strategy works on a copy, because applyRule narrows the hand to what may be played while
    // the seat's own hand must stay whole.
    scratchHand->setHand(player.hand.get());
    Card card;
    // The suit as it stood before the strategy ran: strongCard checks against it, and it tells
    // below whether this seat is leading the trick.
    const Suit ledBefore = level->ledSuit;
    if (isTrix()) {
        card = level->thinkCard(scratchHand.get(), turn);
        if (strongAnswer) card = strongCard(turn, *strongAnswer, card, ledBefore);
        // A pass puts no card on its way, so there is no landing to wait for and the turn moves on
        // at once.
        if (card.suit == kNoSuit) {
            record.pass(turn);
            player.played = true;
            if (events) events->onPass(turn);
            if (screen) screen->onPlayTurn(turn, true);
            nextTurn();
            ENGINE_LOG_DEBUG("Call Controller::playCard e");
            return;
        }
    } else {
        scratchHand->applyRule(level->ledSuit);
        // The standard choice runs for a strong seat too: it records the seat's void as for any
        // computer seat; the strong card then replaces it, and leads its own suit.
        card = level->thinkCard(scratchHand.get(), turn);
        if (strongAnswer) {
            card = strongCard(turn, *strongAnswer, card, ledBefore);
            // When leading, the strong card decides the suit the others must follow, whatever the
            // standard choice was.
            if (ledBefore == kNoSuit) level->ledSuit = card.suit;
        }
    }

    // Looked up before the card is removed, because the screen needs the slot it came from. The
    // table and the hand then change together before checkCards, which expects each card to be in
    // exactly one of them.
    const int slot = player.hand->getCardIndex(card);
    if (slot == -1) {
        ENGINE_LOG_ERROR("Call Controller::playCard error detail card{%d, %d}", card.suit, card.value);
    } else {
        table->addCardPlayed(card.suit, card.value);
        player.hand->removeCard(card.suit, card.value);
        checkCards(table.get());
        record.play(turn, card);
        player.played = true;
        // The state stays idle while the card travels; setCardPlayed ends the wait and moves the
        // turn on.
        awaiting = Awaiting::Landing;
        if (events) events->onPlay(turn, card);
        if (screen) {
            screen->onPlayCard(turn, slot);
            screen->onPlayTurn(turn, false);
        }
    }
    ENGINE_LOG_DEBUG("Call Controller::playCard e");
}

// Reached from playCard and from nextTurn. It only offers what seat 0 may play; the card itself is
// played when setCardPlayed brings a slot.
void GameController::prepareUserCard() {
    ENGINE_LOG_DEBUG("Call Controller::prepareUserCard s");
    Hand* hand = seat(0).hand.get();
    if (isTrix()) {
        std::array<Card, TrixLevel::kMaxEnabledCards> list;
        list.fill(kBlankCard);
        int count = 0;
        static_cast<TrixLevel*>(level.get())->getEnabledCards(hand, list.data(), count);
        ENGINE_LOG_DEBUG("Call Controller::prepareUserCard count %d", count);
        // With no card to play in Trix the user passes without being asked, and no touch is
        // enabled.
        if (count == 0) {
            record.pass(0);
            seat(0).played = true;
            if (events) events->onPass(0);
            if (screen) screen->onPlayTurn(0, true);
            nextTurn();
            return;
        }
        awaiting = Awaiting::UserCard;
        if (screen) screen->onTouchEnable(list.data(), count);
    } else {
        scratchHand->setHand(hand);
        scratchHand->applyRule(level->ledSuit);
        // Suits are bits, so the mask joins the suits left after applyRule: just the led suit when
        // the user can follow it, each suit in hand when void in it or leading. The screen enables
        // by suit here, where Trix lists single cards.
        int suitMask = 0;
        for (int slot = 0; slot < Hand::kSlotCount; ++slot) {
            const Suit suit = scratchHand->cardSuit(slot);
            if (suit != kNoSuit) suitMask |= suit;
        }
        awaiting = Awaiting::UserCard;
        if (screen) screen->onTouchEnable(suitMask, true);
    }
    if (screen) screen->onPlayTurn(0, false);
}

// Checks the slot again by the rules prepareUserCard offered cards with, so the two have to change
// together. An emptied slot has no suit and is refused. It relies on a level being there, which
// holds while a user card is awaited.
bool GameController::isPlayableUserCard(int slot) const {
    if (slot < 0 || slot >= Hand::kSlotCount) return false;
    Hand* hand = seat(0).hand.get();
    const Suit suit = hand->cardSuit(slot);
    const int value = hand->cardValue(slot);
    if (suit == kNoSuit) return false;
    if (isTrix()) {
        std::array<Card, TrixLevel::kMaxEnabledCards> list;
        list.fill(kBlankCard);
        int count = 0;
        static_cast<TrixLevel*>(level.get())->getEnabledCards(hand, list.data(), count);
        for (int i = 0; i < count; ++i) {
            if (list[static_cast<std::size_t>(i)].suit == suit &&
                list[static_cast<std::size_t>(i)].value == value)
                return true;
        }
        return false;
    }
    const Suit led = level->ledSuit;
    return led == kNoSuit || suit == led || !hand->hasSuit(led);
}

void GameController::playUserCard(int slot) {
    ENGINE_LOG_DEBUG("Call Controller::playUserCard");
    Hand* hand = seat(0).hand.get();
    // Suit and value are read first, since the slot no longer holds the card once removeCard has
    // run.
    const Suit suit = hand->cardSuit(slot);
    const int value = hand->cardValue(slot);
    // The first card of a trick sets the suit to follow; later cards leave it alone.
    if (level->ledSuit == kNoSuit) level->ledSuit = suit;
    table->addCardPlayed(suit, value);
    hand->removeCard(suit, value);
    checkCards(table.get());
    record.play(0, Card{suit, value});
    seat(0).played = true;
    if (events) events->onPlay(0, Card{suit, value});
}

// Goes by turn, not by the seat passed in. For the user this call plays the card. For a computer
// seat playCard has already moved the card, so the call only reports that it has landed.
void GameController::setCardPlayed(int /*seat*/, int slot) {
    ENGINE_LOG_DEBUG("Call Controller::setCardPlayed");
    if (turn == 0) {
        if (awaiting != Awaiting::UserCard) {
            ENGINE_LOG_WARN("Controller::setCardPlayed: the user is not to play now, slot %d ignored", slot);
            return;
        }
        if (!isPlayableUserCard(slot)) {
            ENGINE_LOG_WARN("Controller::setCardPlayed: slot %d is not a playable card of the user, ignored",
                            slot);
            return;
        }
        awaiting = Awaiting::Nothing;
        if (screen) screen->onTouchEnable(false);
        playUserCard(slot);
    } else {
        if (awaiting != Awaiting::Landing) {
            ENGINE_LOG_WARN("Controller::setCardPlayed: no card of seat %d is on its way, ignored", turn);
            return;
        }
        awaiting = Awaiting::Nothing;
    }

    // Outside Trix, scores are counted when the trick closes, in nextTrick. Trix has no tricks, so
    // each card is scored here as it lands.
    if (!isTrix()) {
        nextTurn();
        return;
    }
    Player& player = seat(turn);
    // Score and mask are kept from before evaluateScore, so that only what this card changed is
    // shown: a score going from 50 to 250 is reported as 250 with a change of 200.
    const int oldScore = player.score;
    const int oldMask = player.duplicate;
    const bool over = level->evaluateScore(turn);
    if (player.score != oldScore) showScore(turn, player.score, player.score - oldScore);
    if (partnerMode && twosShown && player.duplicate != oldMask) showDouble(turn, player.duplicate);
    player.played = false;
    // The deal ends when the strategy says so or when the table has all the cards, whichever comes
    // first.
    if (over || table->isAllPlayed()) {
        state = EndRound;
    } else {
        nextTurn();
    }
}

void GameController::nextTurn() {
    ENGINE_LOG_DEBUG("Call Controller::nextTurn");
    // Wraps from seat 3 back to seat 0. If seat 2 led, the turns run 2, 3, 0, 1 and come back to
    // 2, so turn names the leader again when the trick is full, and nextTrick relies on that.
    turn = (turn + 1) % kSeatCount;
    if (isTrix()) {
        // Seats that are out are skipped without a callback (at most once round the table).
        for (int skipped = 0; skipped < kSeatCount && seat(turn).hand->empty(); ++skipped) {
            seat(turn).played = true;
            ENGINE_LOG_DEBUG("Call Controller::nextTurn");
            turn = (turn + 1) % kSeatCount;
        }
    } else {
        bool allPlayed = true;
        for (const auto& player : players) allPlayed = allPlayed && player->played;
        // The played flags, not the turn, tell that the trick is full; nextTrick clears them for
        // the next one.
        if (allPlayed) {
            state = EndTrick;
            delay = kTrickDelayTicks;
            return;
        }
    }
    // The user is prompted at once, while a computer seat waits for the next step.
    if (turn == 0) {
        prepareUserCard();
    } else {
        state = PlayCard;
    }
}

// Closes a full trick. turn is still its leader, and both the scoring and the search for the
// winner start from that seat.
void GameController::nextTrick() {
    ENGINE_LOG_DEBUG("Call Controller::nextTrick s");
    if (screen) screen->onPlayTurn(-1, false);
    std::array<int, kSeatCount> oldScores{};
    std::array<int, kSeatCount> oldMasks{};
    for (int s = 0; s < kSeatCount; ++s) {
        // Scores and masks from before the scoring, for each seat, since one trick can change more
        // than the winner's.
        oldScores[static_cast<std::size_t>(s)] = seat(s).score;
        oldMasks[static_cast<std::size_t>(s)] = seat(s).duplicate;
    }
    if (screen) screen->showLastCards();
    const int leader = turn;
    const bool over = level->evaluateScore(turn);
    // The winner is found before table->nextTrick() closes the trick and takes over the lead.
    // Clearing ledSuit then lets it open with any suit.
    const int winner = table->evaluateTrickWin(turn);
    turn = winner;
    level->ledSuit = kNoSuit;
    table->nextTrick();
    for (int s = 0; s < kSeatCount; ++s) {
        // Only closed tricks are on the table at this point, so its cards divide evenly by four:
        // 12 cards mean three tricks, and each hand must be three short of full.
        TRIX_DCHECK(cardsHeld(*seat(s).hand) == Hand::kSlotCount - cardsOnTable(*table) / kSeatCount,
                    "seat %d holds %d cards after %d closed tricks", s, cardsHeld(*seat(s).hand),
                    cardsOnTable(*table) / kSeatCount);
    }
    if (events) events->onTrick(leader, winner);
    if (screen) screen->removePlayedCards(winner);
    // Changes are shown after the cards are taken away, and only for the seats that have one. A
    // mask can change as well, when a doubled card falls in the trick.
    for (int s = 0; s < kSeatCount; ++s) {
        Player& player = seat(s);
        const int oldScore = oldScores[static_cast<std::size_t>(s)];
        if (player.score != oldScore) showScore(s, player.score, player.score - oldScore);
        if (player.duplicate != oldMasks[static_cast<std::size_t>(s)]) showDouble(s, player.duplicate);
        player.played = false;
    }
    state = (over || table->isAllPlayed()) ? EndRound : PlayCard;
    ENGINE_LOG_DEBUG("Call Controller::nextTrick e");
}

void GameController::endRound() {
    ENGINE_LOG_DEBUG("Call Controller::endRound s");
    TRIX_DCHECK(dealTotal() == contract_total(currentBid), "contract %d: the deal adds up to %d, not %d",
                currentBid, dealTotal(), contract_total(currentBid));
    // A Trix deal ends on a card, not on a trick: nobody's turn is shown from here on.
    if (screen) screen->onPlayTurn(-1, false);
    // Added before anything is reported, as the line read back below is the last one and the
    // totals must include this deal.
    result->addRoundScore(currentBid, seat(0).score, seat(1).score, seat(2).score, seat(3).score);
    if (events) {
        const RoundScore* line = result->getRoundScore(result->getRoundCount() - 1);
        SeatScores totals{};
        for (int s = 0; s < kSeatCount; ++s) totals[static_cast<std::size_t>(s)] = result->getTotalScore(s);
        events->onRound(result->getRoundCount() - 1, line->bidType, line->scores, totals);
    }
    // The kingdom passes on when its owner has no contract left, or after each deal when a single
    // contract is set. With seat 2 as first owner the kingdoms run 2, 3, 0, 1, and the fourth
    // change brings kingdomsDone to 4 and ends the game.
    const bool rotate = seat(kingdomOwner).noHaveBid() || singleContract() != kNoBid;
    if (rotate) {
        kingdomOwner = (kingdomOwner + 1) % kSeatCount;
        kingdomsDone += 1;
    }
    if (kingdomsDone < kSeatCount) {
        // The state stays idle until newRound() is called, so the results can be shown for as long
        // as needed.
        awaiting = Awaiting::NextRound;
        if (screen) screen->onRoundFinished();
        if (rotate) {
            // Added only if the game goes on; after the last kingdom the new owner number stands
            // for no real kingdom.
            result->addKingdom(kingdomOwner);
            if (events) events->onKingdom(kingdomOwner);
        }
    } else {
        const bool win = result->userWins(partnerMode);
        // Nothing is awaited after the last deal, so newRound() is refused and only init() starts
        // another game.
        awaiting = Awaiting::Nothing;
        if (events) {
            SeatScores totals{};
            for (int s = 0; s < kSeatCount; ++s)
                totals[static_cast<std::size_t>(s)] = result->getTotalScore(s);
            events->onEnd(totals, win);
        }
        if (screen) screen->onGameFinished(win);
    }
    ENGINE_LOG_DEBUG("Call Controller::endRound e");
}

// Checks that hands and table together hold each card once. Right after the deal there is no table
// yet, so null is passed and the hands alone must make up the deck.
void GameController::checkCards(const Table* played) const {
    std::array<const Hand*, kSeatCount> hands{};
    for (int s = 0; s < kSeatCount; ++s) hands[static_cast<std::size_t>(s)] = seat(s).hand.get();
    Card problem = kBlankCard;
    TRIX_DCHECK(
        everyCardOnce(hands, played, &problem),
        "card {%d, %d} is missing, doubled or not a card: the hands and the table do not hold the deck",
        problem.suit, problem.value);
}

int GameController::dealTotal() const {
    int total = 0;
    for (const auto& player : players) total += player->score;
    return total;
}

void GameController::newRound() {
    if (awaiting != Awaiting::NextRound) {
        ENGINE_LOG_WARN("Controller::newRound: the deal is not over, ignored");
        return;
    }
    awaiting = Awaiting::Nothing;
    if (services) services->showAdvertisement();
    ENGINE_LOG_DEBUG("Call Controller::newRound");
    // Only names the state: the next step() clears the seats and the one after it deals.
    state = NewRound;
}

void GameController::showDouble(int seatIndex, int mask) {
    if (events) events->onDouble(seatIndex, mask);
    if (screen) screen->onShowDuplicate(seatIndex, mask);
}

void GameController::showScore(int seatIndex, int score, int change) {
    if (events) events->onScore(seatIndex, score, change);
    if (screen) screen->onShowScore(seatIndex, score, change);
}

BidType GameController::singleContract() const {
    // Without services there is no single contract and the seats bid as usual.
    return services ? services->singleContract() : kNoBid;
}

int GameController::getPlayerScore(int seatIndex) const {
    if (seatIndex < 0 || seatIndex >= kSeatCount) return 0;
    return seat(seatIndex).score;
}

// The pointer is borrowed: the controller keeps the seat, and init() replaces it. A number outside
// 0 to 3 gives null.
Player* GameController::getPlayer(int seatIndex) const {
    if (seatIndex < 0 || seatIndex >= kSeatCount) return nullptr;
    return players[static_cast<std::size_t>(seatIndex)].get();
}

// Writes one entry for each seat, so out must have room for four.
void GameController::getEatCard(EatCard* out) const {
    for (int s = 0; s < kSeatCount; ++s) {
        const Player& player = seat(s);
        out[s] = EatCard{player.score, player.eatenCards, player.eatenDiamonds, player.eatenTricks};
    }
}

void GameController::setSeatLevel(int seatIndex, LevelKind kind) {
    // The user's seat decides for itself; only computer seats think through the strong player here.
    if (seatIndex < 1 || seatIndex >= kSeatCount) {
        ENGINE_LOG_WARN("Controller::setSeatLevel: seat %d is not a computer seat, ignored", seatIndex);
        return;
    }
    // One bit for each seat: with seats 1 and 3 strong the mask is 2 | 8 = 10, and setting seat 1
    // back to another level leaves 8.
    const int bit = 1 << seatIndex;
    strongSeatMask = kind == LevelKind::Strong ? (strongSeatMask | bit) : (strongSeatMask & ~bit);
}

bool GameController::isStrongSeat(int seatIndex) const {
    // With no thinker set, each seat plays by the standard strategy whatever the mask says. This
    // check is also what lets askStrongSeat use strongThinker without testing it.
    return strongThinker != nullptr && seatIndex >= 1 && seatIndex < kSeatCount &&
           (strongSeatMask >> seatIndex & 1) != 0;
}

// Builds the question anew on each call. While a seat is waiting nothing in the deal moves, so the
// repeated question equals the first and the thinker can recognise it.
std::optional<int> GameController::askStrongSeat(int seatIndex, DecisionKind kind) const {
    return strongThinker->think(knowledgeFor(seatIndex, kind));
}

// Turns the thinker's answer into a card only if the rules allow it and falls back to the standard
// card otherwise, so a wrong answer cannot break the deal. led is the suit from before the
// standard strategy ran.
Card GameController::strongCard(int seatIndex, int answer, const Card& standard, Suit led) const {
    if (answer < 0 && standard.suit == kNoSuit) return standard;  // a pass, the only move in Trix
    const Card card = card_at_index(answer);
    const Hand* hand = seat(seatIndex).hand.get();
    // A blank is no card, though a hand finds one in any emptied slot.
    bool legal =
        is_playing_card(card) && hand->findCard(card.suit, card.value) != -1 && standard.suit != kNoSuit;
    if (legal && isTrix()) {
        std::array<Card, TrixLevel::kMaxEnabledCards> list;
        int count = 0;
        Hand copy;
        // getEnabledCards is given a copy because the seat's own hand is read-only here.
        copy.setHand(hand);
        static_cast<TrixLevel*>(level.get())->getEnabledCards(&copy, list.data(), count);
        legal = false;
        for (int i = 0; i < count; ++i) legal = legal || list[static_cast<std::size_t>(i)] == card;
    } else if (legal) {
        legal = led == kNoSuit || card.suit == led || !hand->hasSuit(led);
    }
    if (!legal) {
        ENGINE_LOG_WARN("Controller: strong seat %d chose card{%d, %d}, which it may not play; standard card",
                        seatIndex, card.suit, card.value);
        return standard;
    }
    return card;
}

// Collects what a decision may depend on: the seat's own hand, the void marks of all seats, the
// events so far and the doublings it is entitled to know. The other seats' hands are not included.
DealKnowledge GameController::knowledgeFor(int seatIndex, DecisionKind kind) const {
    DealKnowledge k;
    k.kind = kind;
    k.seat = seatIndex & 3;
    k.partnerMode = partnerMode;
    k.complexMode = complexMode;
    k.contract = kind == DecisionKind::Contract ? kNoBid : currentBid;
    k.leader = kingdomOwner < 0 ? 0 : kingdomOwner;
    k.dealSeed = record.dealSeed();
    const Player& own = seat(k.seat);
    k.bidsLeft = own.bids;
    const std::span<const Card, Hand::kSlotCount> slots = own.hand->slots();
    std::copy(slots.begin(), slots.end(), k.hand.begin());
    for (int s = 0; s < kSeatCount; ++s) {
        for (int i = 0; i < 4; ++i)
            k.voidMarks[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] = seat(s).emptySuits[i];
    }
    // A contract is chosen before any card or doubling of the deal, so the rest stays at its
    // defaults.
    if (kind == DecisionKind::Contract) return k;
    k.events = record.events();
    const std::array<int, 4>& declared = record.declared();
    if (isTrix()) {
        // The 2s are shown to the table in partner games only, unless one team holds all four.
        const bool shown = partnerMode && twosShown;
        for (int s = 0; s < kSeatCount; ++s) {
            // A seat always knows its own 2s; those of the others are filled in only when the
            // table was shown them.
            if (shown || s == k.seat)
                k.doubled[static_cast<std::size_t>(s)] = declared[static_cast<std::size_t>(s)];
        }
        // That the 2s stayed hidden in a partner game is information too: it tells the seat that
        // one team holds all four.
        k.twosHiddenByOneTeam = partnerMode && !twosShown;
        return k;
    }
    k.doubled = declared;
    if (kind == DecisionKind::Doubling) {
        // The user declares first, then seats 1, 2 and 3: the seats before this one have declared.
        for (int s = 0; s < k.seat; ++s) k.declared[static_cast<std::size_t>(s)] = true;
        // Masks from this seat onwards are zeroed because those seats have not declared yet. For
        // seat 2, declared is true for seats 0 and 1, and the masks of 2 and 3 are 0.
        for (int s = k.seat; s < kSeatCount; ++s) k.doubled[static_cast<std::size_t>(s)] = 0;
        int list = 0;
        level->getDuplicateList(k.seat, list);
        k.doublingList = list;
    }
    return k;
}

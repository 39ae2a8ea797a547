/*
 * Replays a record by driving a real controller, standing in as its screen and listening to its
 * events. run steps the controller; the events it gives reach compare, which checks them against
 * the record and moves cursor_ on. When the controller asks seat 0 for a contract, a doubling or a
 * card, nextUserDecision looks up the recorded answer and the handler feeds it back. The run ends
 * at the first divergence, at the end of the game, or once the record is used up. run puts the
 * former screen, listener, thinker and clock back before it returns.
 */
#include "record/record_player.h"

#include <algorithm>

#include "ai/level.h"
#include "flow/computer_user.h"
#include "flow/game_controller.h"
#include "model/card_deck.h"
#include "model/hand.h"
#include "model/player.h"
#include "record/card_notation.h"
#include "record/record_format.h"

namespace {

// Far more steps than any game takes (a classic game runs a few thousand): a bound against a loop.
constexpr long kStepLimit = 1000000;

std::string quoted(const RecordEvent& event) {
    std::string text = formatEvent(event);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace

// stop is cut to the number of events. strongUser_ reads computerUser_, so computerUser_ has to
// stay declared before it in the class. The recorder's sink holds this, so the object must stay
// where it was built.
RecordPlayer::RecordPlayer(GameController& controller, const GameRecord& record, std::size_t stop)
    : controller_(controller),
      record_(record),
      stop_(std::min(stop, record.events.size())),
      computerUser_(record.setup.user == "ai" || record.setup.user == "autoplay"),
      strongUser_(computerUser_ && (record.setup.strongSeats & 1) != 0),
      recorder_([this](const RecordEvent& event) { compare(event); }) {}

ReplayOutcome RecordPlayer::play(GameController& controller, const GameRecord& record, std::size_t stop) {
    RecordPlayer player(controller, record, stop);
    return player.run(nullptr);
}

// Goes on from the outcome of an earlier play. The controller must still be in the state that play
// left it in, since the earlier events are not played again.
ReplayOutcome RecordPlayer::playOn(GameController& controller, const GameRecord& record,
                                   const ReplayOutcome& from, std::size_t stop) {
    RecordPlayer player(controller, record, stop);
    return player.run(&from);
}

ReplayOutcome RecordPlayer::run(const ReplayOutcome* from) {
    GameView* screen = controller_.getScreen();
    GameEvents* listener = controller_.getEvents();
    ShuffleClock clock = CardDeck::clock();
    SeatThinker* thinker = controller_.getThinker();
    const int strongSeats = record_.setup.strongSeats;
    // Seat 0 is left out: its decisions come from the record. strongSeats 5 makes seat 2 strong
    // here and, for a computer user, seat 0 strong through strongUser_.
    for (int seat = 1; seat < 4; ++seat)
        controller_.setSeatLevel(seat,
                                 (strongSeats >> seat & 1) != 0 ? LevelKind::Strong : LevelKind::Standard);
    if ((strongSeats & 0b1110) != 0) controller_.setThinker(&strong_);
    controller_.setScreen(this);
    controller_.setEvents(&recorder_);
    // The recorded srand takes the place of the time, so that a deal is shuffled as recorded.
    CardDeck::setClock([this] { return nextSrand(); });

    if (from) {
        // The events the earlier play produced past the record's end were the record's next ones.
        cursor_ = std::min(from->produced.size(), record_.events.size());
        // With 40 events consumed and 42 produced, a record now 50 long starts at cursor_ 42, and
        // events 40 and 41 are checked here.
        for (std::size_t i = from->consumed; i < cursor_; ++i) {
            if (!sameEvent(record_.events[i], from->produced[i])) {
                diverge(record_.events[i].line, "the record has " + quoted(record_.events[i]) +
                                                    " where the game gives " + quoted(from->produced[i]));
                break;
            }
        }
        outcome_.produced = from->produced;
        outcome_.produced.resize(cursor_);
        if (!outcome_.divergence) {
            // The controller asked its question during the earlier play, so it is put again from
            // the saved wait and offered. A card question saves no offer, so prepareUserCard has
            // to set it up anew.
            switch (from->wait) {
                case ReplayWait::UserBid:
                    onWantBid(from->offered);
                    break;
                case ReplayWait::UserDouble:
                    onWantDuplicate(from->offered);
                    break;
                case ReplayWait::UserCard:
                    controller_.prepareUserCard();
                    break;
                case ReplayWait::NextRound:
                    onRoundFinished();
                    break;
                case ReplayWait::Step:
                case ReplayWait::GameOver:
                    break;
            }
        }
    }

    for (long steps = 0; !outcome_.divergence; ++steps) {
        if (landing_) {
            // Copied and cleared before the call, as a callback during setCardPlayed may store the
            // next landing, which a later reset would lose.
            const Landing landing = *landing_;
            landing_.reset();
            controller_.setCardPlayed(landing.seat, landing.slot);
            // An accepted card gives a Play event, and compare then moves cursor_ past the
            // decision: asked at 12, it stands at 13 or more. If it has not moved, the controller
            // refused the card.
            if (landing.seat == 0 && cursor_ <= landing.decision && !outcome_.divergence) {
                const RecordEvent& card = record_.events[landing.decision];
                diverge(card.line, "the user may not play " + cardNotation(card.card) + " here");
            }
            continue;
        }
        if (roundOver_) {
            // Decided once the end of the deal has given all its events (the next kingdom's too).
            roundOver_ = false;
            if (recordUsedUp()) {
                waiting_ = true;
                outcome_.wait = ReplayWait::NextRound;
                break;
            }
            controller_.newRound();
            continue;
        }
        if (waiting_) break;
        // Past the record's end only the waiting ticks run out (the deal's, for its animation, which
        // a rebuilt table does not show): the next step of the game would be a new event.
        if (recordUsedUp() && controller_.getDelay() == 0) break;
        // Here lines are left or a delay is running. An idle controller with no delay will not
        // reach those lines, and the step limit ends a run that goes round in circles.
        if (steps >= kStepLimit ||
            (controller_.getState() == GameController::Idle && controller_.getDelay() == 0)) {
            diverge(currentLine(), "the game stops before this line");
            break;
        }
        controller_.step();
    }
    if (!waiting_ && !outcome_.divergence) outcome_.wait = ReplayWait::Step;
    outcome_.consumed = cursor_;

    // The recorder, the strong thinker and the clock's callback depend on this object, which play
    // and playOn drop on return, so none may stay hooked in. The seat levels stay as the record
    // set them.
    CardDeck::setClock(std::move(clock));
    controller_.setThinker(thinker);
    controller_.setEvents(listener);
    controller_.setScreen(screen);
    // outcome_ is a member and would be copied without the move; afterwards this object is spent,
    // so it serves one run.
    return std::move(outcome_);
}

// Looks without moving cursor_: the Deal event that follows does that in compare, where the hands
// are checked too.
std::time_t RecordPlayer::nextSrand() const {
    // The controller deals only while the record goes on, and its next line is then the deal.
    if (!recordUsedUp() && record_.events[cursor_].kind == RecordEvent::Kind::Deal)
        return static_cast<std::time_t>(record_.events[cursor_].srand);
    return 0;
}

// Past the last event it gives that event's line, and for a record without events the setup's.
int RecordPlayer::currentLine() const {
    if (cursor_ < record_.events.size()) return record_.events[cursor_].line;
    return record_.events.empty() ? record_.setup.line : record_.events.back().line;
}

void RecordPlayer::diverge(int line, std::string message) {
    if (!outcome_.divergence) outcome_.divergence = ReplayDivergence{line, std::move(message)};
}

void RecordPlayer::compare(const RecordEvent& produced) {
    if (outcome_.divergence) return;
    // Stored before the used-up test, so produced also holds events past the record's end, which
    // playOn compares once the record has grown.
    outcome_.produced.push_back(produced);
    if (recordUsedUp()) return;
    const RecordEvent& expected = record_.events[cursor_];
    if (!sameEvent(expected, produced)) {
        diverge(expected.line,
                "the record has " + quoted(expected) + " where the game gives " + quoted(produced));
        return;
    }
    ++cursor_;
}

// Gives the recorded answer to a question for seat 0. Null means the handler must stop: the replay
// has diverged, or the record is used up and wait and offered are kept for playOn. cursor_ is not
// moved; compare does that once the controller reports the decision.
const RecordEvent* RecordPlayer::nextUserDecision(RecordEvent::Kind kind, ReplayWait wait, int offered,
                                                  const char* asked) {
    if (outcome_.divergence) return nullptr;
    if (recordUsedUp()) {
        waiting_ = true;
        outcome_.wait = wait;
        outcome_.offered = offered;
        return nullptr;
    }
    const RecordEvent& next = record_.events[cursor_];
    if (next.kind != kind || next.seat != 0) {
        diverge(next.line,
                std::string("the game asks the user for ") + asked + " here, the record has " + quoted(next));
        return nullptr;
    }
    return &next;
}

void RecordPlayer::onWantBid(int bids) {
    const RecordEvent* bid =
        nextUserDecision(RecordEvent::Kind::Bid, ReplayWait::UserBid, bids, "a contract");
    if (!bid) return;
    if (computerUser_) {
        BidType mine = kNoBid;
        if (strongUser_)
            mine = strongUserPlayer_.decide(controller_.knowledgeFor(0, DecisionKind::Contract)).choice;
        // Used for a standard computer user, and for a strong one whose choice is not among the
        // offered bids.
        if ((mine & bids) == 0) mine = ComputerUser::chooseBid(controller_, bids);
        if (mine != bid->bid) {
            diverge(bid->line, "the computer deciding for the user chooses the contract " +
                                   std::to_string(mine) + " here, the record has " +
                                   std::to_string(bid->bid));
            return;
        }
    }
    const std::size_t decision = cursor_;
    controller_.setUserBid(bid->bid);
    // An accepted contract comes back as a Bid event, which moves cursor_ on; standing still means
    // it was refused. If compare found a mismatch instead, diverge keeps that first message.
    if (cursor_ <= decision)
        diverge(bid->line, "the user's contract " + std::to_string(bid->bid) + " is not among the offered " +
                               std::to_string(bids));
}

void RecordPlayer::onWantDuplicate(int list) {
    const RecordEvent* answer =
        nextUserDecision(RecordEvent::Kind::Double, ReplayWait::UserDouble, list, "a doubling answer");
    if (!answer) return;
    if (computerUser_) {
        // The strong choice is cut to the offered bits: list 6 and a choice of 12 give 4.
        const int mine =
            strongUser_
                ? strongUserPlayer_.decide(controller_.knowledgeFor(0, DecisionKind::Doubling)).choice & list
                : ComputerUser::chooseDoubling(controller_, list);
        if (mine != answer->mask) {
            diverge(answer->line, "the computer deciding for the user doubles " + std::to_string(mine) +
                                      " here, the record has " + std::to_string(answer->mask));
            return;
        }
    }
    const std::size_t decision = cursor_;
    controller_.setUserDuplicate(answer->mask);
    if (cursor_ <= decision)
        diverge(answer->line, "the user doubles " + std::to_string(answer->mask) + ", outside the offered " +
                                  std::to_string(list));
}

// Finds the recorded card in the hand and, for a computer user, checks that the computer would
// choose the same. firstEnabledSlot serves that check alone.
void RecordPlayer::userCard(int firstEnabledSlot) {
    const RecordEvent* card = nextUserDecision(RecordEvent::Kind::Play, ReplayWait::UserCard, 0, "a card");
    if (!card) return;
    const Hand& hand = *controller_.getPlayer(0)->hand;
    const int slot = hand.getCardIndex(card->card);
    if (slot == -1) {
        diverge(card->line, "the user does not hold " + cardNotation(card->card));
        return;
    }
    if (computerUser_) {
        const int chosen = computerUserSlot(firstEnabledSlot);
        if (chosen != slot) {
            diverge(card->line, "the computer deciding for the user plays " +
                                    cardNotation(Card{hand.cardSuit(chosen), hand.cardValue(chosen)}) +
                                    " here, the record has " + cardNotation(card->card));
            return;
        }
    }
    // Played by run's loop, not from inside this callback; cursor_ is kept to tell there whether
    // the card was accepted.
    landing_ = Landing{0, slot, cursor_};
}

int RecordPlayer::computerUserSlot(int firstEnabledSlot) {
    const Hand& hand = *controller_.getPlayer(0)->hand;
    auto standardSlot = [&] {
        // As the simulator does: the strategy's card, or the first card that may be played when the
        // strategy's may not.
        const int mine = hand.getCardIndex(ComputerUser::chooseCard(controller_));
        return controller_.isPlayableUserCard(mine) ? mine : firstEnabledSlot;
    };
    if (!strongUser_) return standardSlot();
    // As the simulator's strong seat 0: the standard choice runs first for the voids it records,
    // with the led suit kept as it was; then the strong level decides.
    const DealKnowledge knowledge = controller_.knowledgeFor(0, DecisionKind::Card);
    Level* level = controller_.getLevel();
    const Suit led = level->ledSuit;
    (void)ComputerUser::chooseCard(controller_);
    level->ledSuit = led;
    const int choice = strongUserPlayer_.decide(knowledge).choice;
    // choice counts 13 cards per suit from the 2: 23 gives get_suit(1) and 10 + 2 = 12, a queen. A
    // negative choice names no card.
    const int slot = choice >= 0 ? hand.getCardIndex(Card{get_suit(choice / 13), choice % 13 + 2}) : -1;
    return controller_.isPlayableUserCard(slot) ? slot : standardSlot();
}

void RecordPlayer::onTouchEnable(int suitMask, bool enable) {
    if (!enable) return;
    const Hand& hand = *controller_.getPlayer(0)->hand;
    int first = -1;
    // Suits are single bits (2, 4, 8, 16), so one mask can enable several: 6 covers hearts and
    // clubs. first stays -1 when no slot fits.
    for (int slot = 0; slot < 13 && first == -1; ++slot) {
        const Suit suit = hand.cardSuit(slot);
        if (suit != kNoSuit && (suit & suitMask) != 0) first = slot;
    }
    userCard(first);
}

void RecordPlayer::onTouchEnable(Card* cards, int count) {
    const Hand& hand = *controller_.getPlayer(0)->hand;
    int first = -1;
    // Takes the first listed card the hand holds, by the order of the list and not of the hand.
    for (int i = 0; i < count && first == -1; ++i) first = hand.getCardIndex(cards[i]);
    userCard(first);
}

void RecordPlayer::onPlayCard(int seat, int slot) {
    landing_ = Landing{seat, slot, 0};
}

void RecordPlayer::onRoundFinished() {
    // Just a flag, so that newRound is called from run's loop and not from inside this callback.
    roundOver_ = true;
}

void RecordPlayer::onGameFinished(bool /*win*/) {
    waiting_ = true;
    outcome_.wait = ReplayWait::GameOver;
    // A complete record passes if its End event was compared before this call, so that no line is
    // left.
    if (!recordUsedUp()) diverge(record_.events[cursor_].line, "the game is over before this line");
}

// These display calls ask for no answer, so the replay has nothing to do for them.
void RecordPlayer::onSetHand(int /*seat*/, Hand* /*hand*/) {}
void RecordPlayer::onShowBid(int /*seat*/, BidType /*bid*/) {}
void RecordPlayer::onShowDuplicate(int /*seat*/, int /*mask*/) {}
void RecordPlayer::onPlayTurn(int /*seat*/, bool /*pass*/) {}
void RecordPlayer::onTouchEnable(bool /*enable*/) {}
void RecordPlayer::showLastCards() {}
void RecordPlayer::removePlayedCards(int /*winner*/) {}
void RecordPlayer::onShowScore(int /*seat*/, int /*score*/, int /*change*/) {}

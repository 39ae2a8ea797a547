/*
 * Turns one seat's knowledge into random full deals of the cards it has not seen. The constructor
 * reduces the events, void marks and doublings to card sets per seat: played, excluded (cannot
 * hold) and required (must hold), plus the room in each hand; prepare() loosens these sets when
 * they contradict each other. sample() only reads that state, so one sampler can give many deals.
 * In both, a card's allowed seats are a three-bit set over others_, where bit j is the seat j + 1
 * places after the deciding one.
 */
#include "ai/strong/deal_sampler.h"

#include "ai/strong/sample_random.h"
#include "engine/base/log.h"

namespace {

// Bits 0, 1 and 2 set: any of the three other seats may hold the card.
constexpr int kAllOthers = 7;

// Hall's condition for three seats: for every group of seats, the cards that only that group may hold
// fit in its room. typeCount[t] counts the cards whose allowed seats are the bit set t.
bool placeable(const std::array<int, 8>& typeCount, const std::array<int, 3>& room) {
    // Type 0 is a card that no seat may hold, which makes the deal impossible whatever the room.
    if (typeCount[0] > 0) return false;
    for (int group = 1; group < 8; ++group) {
        int cards = 0;
        for (int t = 1; t < 8; ++t) {
            // Counts type t when all its seats lie inside the group. For group 3 (seats 0 and 1)
            // these are types 1, 2 and 3; five such cards against rooms of 2 and 2 give 5 > 4, so
            // the deal fails.
            if ((t & ~group) == 0) cards += typeCount[static_cast<std::size_t>(t)];
        }
        int space = 0;
        for (int j = 0; j < 3; ++j) {
            if ((group >> j & 1) != 0) space += room[static_cast<std::size_t>(j)];
        }
        if (cards > space) return false;
    }
    return true;
}

// A Fisher-Yates shuffle; an empty or one-item list draws nothing from the random source.
template <class T>
void shuffleInPlace(std::vector<T>& items, SampleRandom& random) {
    for (std::size_t i = items.size(); i > 1; --i) {
        const std::size_t j = random.below(static_cast<std::uint32_t>(i));
        std::swap(items[i - 1], items[j]);
    }
}

// The number of ways k given cards can all lie among `room` places, C(room, k): proportional to the
// chance that one side holds them all.
double waysToHoldAll(int room, int k) {
    // Multiplies C(room, k) up factor by factor, in doubles because the steps need not be whole:
    // room 5 and k 2 give 5/2 * 4/1 = 10. With k = 0 the result is 1.
    double ways = 1;
    for (int i = 0; i < k; ++i) ways *= static_cast<double>(room - i) / static_cast<double>(k - i);
    return room >= k ? ways : 0;
}

}  // namespace

// The order of the steps matters: readEvents() fills played_, from which unseen_ and room_ follow;
// readMarks() needs unseen_ to drop cards already placed; prepare() checks the finished sets
// against the room.
DealSampler::DealSampler(const DealKnowledge& knowledge) : seat_(knowledge.seat & 3) {
    for (int j = 0; j < 3; ++j) others_[static_cast<std::size_t>(j)] = (seat_ + 1 + j) % 4;
    partner_ = (seat_ + 2) % 4;
    for (const Card& card : knowledge.hand) own_ |= cardBit(card);
    readEvents(knowledge);
    CardSet seen = own_;
    for (const CardSet p : played_) seen |= p;
    unseen_ = kFullDeck & ~seen;
    for (int s = 0; s < 4; ++s) {
        room_[static_cast<std::size_t>(s)] = 13 - cardCount(played_[static_cast<std::size_t>(s)]);
    }
    // The deciding seat's room comes from the hand it was given, not from the count of its plays.
    room_[static_cast<std::size_t>(seat_)] = cardCount(own_);
    readMarks(knowledge);
    prepare();
}

// Walks the events once, in order, to fill played_ and excluded_. An exclusion drawn from an early
// event still holds at the decision, because hands only shrink during the deal.
void DealSampler::readEvents(const DealKnowledge& knowledge) {
    const bool trix = knowledge.contract == kBidTrix;
    // Trix layout bounds by suit index; -1 while the suit is not opened.
    std::array<int, 4> low{-1, -1, -1, -1};
    std::array<int, 4> high{-1, -1, -1, -1};
    Suit led = kNoSuit;
    int inTrick = 0;
    for (const SeenEvent& event : knowledge.events) {
        const auto s = static_cast<std::size_t>(event.seat & 3);
        if (event.isPass()) {
            if (!trix) continue;
            // A seat passes only when it holds none of the cards that may be laid.
            for (int i = 0; i < 4; ++i) {
                const Suit suit = kSuitsByIndex[i];
                const auto k = static_cast<std::size_t>(i);
                if (low[k] == -1) {
                    // An unopened suit can only be opened with its Jack, so a pass shows that the
                    // seat lacks it.
                    excluded_[s] |= cardBit(Card{suit, kJack});
                    continue;
                }
                // The playable cards are the ones next to the laid run. With 9 to 12 on the table,
                // a pass rules out the 8 and the 13. The bounds stop at 2 and 14, beyond which
                // there is no card.
                if (low[k] >= 3) excluded_[s] |= cardBit(Card{suit, low[k] - 1});
                if (high[k] <= 13) excluded_[s] |= cardBit(Card{suit, high[k] + 1});
            }
            continue;
        }
        played_[s] |= cardBit(event.card);
        if (trix) {
            const auto k = static_cast<std::size_t>(suit_index(event.card.suit) & 3);
            if (low[k] == -1 || event.card.value < low[k]) low[k] = event.card.value;
            if (high[k] == -1 || event.card.value > high[k]) high[k] = event.card.value;
            continue;
        }
        if (inTrick == 0) led = event.card.suit;
        // A seat that does not follow holds no card of the led suit.
        if (event.card.suit != led) excluded_[s] |= suitCards(led);
        // Tricks are found by counting four cards at a time, so the events must start at the first
        // card of the deal.
        inTrick = (inTrick + 1) % 4;
    }
    for (int s = 0; s < 4; ++s) {
        for (int i = 0; i < 4; ++i) {
            if (knowledge.voidMarks[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)])
                excluded_[static_cast<std::size_t>(s)] |= suitCards(kSuitsByIndex[i]);
        }
    }
}

// Turns the declared masks into cards that a seat must hold. In Trix the bits name 2s; otherwise
// they name the King of Hearts and, by suit, the Queens (value 12).
void DealSampler::readMarks(const DealKnowledge& knowledge) {
    const bool trix = knowledge.contract == kBidTrix;
    for (int s = 0; s < 4; ++s) {
        const int mask = knowledge.doubled[static_cast<std::size_t>(s)];
        CardSet marked = 0;
        if (trix) {
            for (int i = 0; i < 4; ++i) {
                if ((mask & trix_two_bit(i)) != 0) marked |= cardBit(Card{kSuitsByIndex[i], kTwo});
            }
        } else {
            if ((mask & kKingOfHeartsBit) != 0) marked |= cardBit(Card{kHearts, kKing});
            for (const Suit suit : kSuitsByIndex) {
                if ((mask & suit) != 0) marked |= cardBit(Card{suit, 12});
            }
        }
        // A marked card that has since been played, or lies in the deciding seat's own hand, needs
        // no placing.
        required_[static_cast<std::size_t>(s)] |= marked & unseen_;
    }
    if (!trix || !knowledge.partnerMode || !knowledge.twosHiddenByOneTeam) return;
    // One team holds all four 2s. A 2 in the seat's hand or laid by its side names the team; a 2 laid
    // by an opponent names the other; otherwise each sample chooses.
    CardSet twos = 0;
    for (const Suit suit : kSuitsByIndex) twos |= cardBit(Card{suit, kTwo});
    const CardSet ownSide =
        own_ | played_[static_cast<std::size_t>(seat_)] | played_[static_cast<std::size_t>(partner_)];
    const CardSet otherSide = played_[static_cast<std::size_t>((seat_ + 1) % 4)] |
                              played_[static_cast<std::size_t>((seat_ + 3) % 4)];
    const CardSet unseenTwos = twos & unseen_;
    if ((ownSide & twos) != 0) {
        // The seat's own side has shown a 2, so those still unseen can only be with the partner.
        required_[static_cast<std::size_t>(partner_)] |= unseenTwos;
    } else if ((otherSide & twos) != 0) {
        excluded_[static_cast<std::size_t>(partner_)] |= unseenTwos;
    } else {
        hiddenTwos_ = unseenTwos;
    }
}

// Tries the sets as read, then once more without the exclusions and the open 2s. If the second try
// fails too, the required cards are dropped as well, and sample() is left with the room counts
// alone.
void DealSampler::prepare() {
    // Checks that the deal is possible at all, with the hidden 2s on either team.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::array<int, 8> typeCount{};
        std::array<int, 3> room{};
        for (int j = 0; j < 3; ++j)
            room[static_cast<std::size_t>(j)] =
                room_[static_cast<std::size_t>(others_[static_cast<std::size_t>(j)])];
        for (int card = 0; card < 52; ++card) {
            const CardSet bit = CardSet{1} << card;
            if ((unseen_ & bit) == 0) continue;
            int allowed = 0;
            for (int j = 0; j < 3; ++j) {
                const auto s = static_cast<std::size_t>(others_[static_cast<std::size_t>(j)]);
                if ((excluded_[s] & bit) == 0) allowed |= 1 << j;
            }
            for (int j = 0; j < 3; ++j) {
                const auto s = static_cast<std::size_t>(others_[static_cast<std::size_t>(j)]);
                // Intersecting, not assigning, brings contradictions to light: a card that is both
                // required of a seat and excluded from it, or required of two seats, ends as type
                // 0 and fails placeable().
                if ((required_[s] & bit) != 0) allowed &= 1 << j;
            }
            ++typeCount[static_cast<std::size_t>(allowed)];
        }
        int total = 0;
        for (const int r : room) total += r;
        // The hands must take exactly the unseen cards; too many or too few places also count as a
        // contradiction.
        if (total == cardCount(unseen_) && placeable(typeCount, room)) return;
        if (attempt == 0) {
            ENGINE_LOG_WARN("DealSampler: seat %d saw a deal that cannot be; voids and passes ignored",
                            seat_);
            consistent_ = false;
            for (CardSet& e : excluded_) e = 0;
            hiddenTwos_ = 0;
        }
    }
    for (CardSet& r : required_) r = 0;
}

SampledDeal DealSampler::sample(SampleRandom& random) const {
    SampledDeal deal;
    deal.hands[static_cast<std::size_t>(seat_)] = own_;
    // The hidden 2s: on the seat's own side (its partner) or on the opponents' side.
    CardSet twosToPartner = 0;
    CardSet twosToOpponents = 0;
    if (hiddenTwos_ != 0) {
        const int k = cardCount(hiddenTwos_);
        const double partnerWays = waysToHoldAll(room_[static_cast<std::size_t>(partner_)], k);
        const double opponentWays = waysToHoldAll(room_[static_cast<std::size_t>((seat_ + 1) % 4)] +
                                                      room_[static_cast<std::size_t>((seat_ + 3) % 4)],
                                                  k);
        const double draw = static_cast<double>(random.below(1U << 30)) / static_cast<double>(1U << 30);
        // Picks the side in proportion to its ways of holding all the 2s. With two 2s open, 5
        // places at the partner and 10 at the opponents, the ways are 10 and 45, so the partner
        // gets them in 10 of 55 draws.
        if (draw * (partnerWays + opponentWays) < partnerWays) {
            twosToPartner = hiddenTwos_;
        } else {
            twosToOpponents = hiddenTwos_;
        }
    }

    std::array<int, 3> room{};
    for (int j = 0; j < 3; ++j)
        room[static_cast<std::size_t>(j)] =
            room_[static_cast<std::size_t>(others_[static_cast<std::size_t>(j)])];
    std::vector<Placement> constrained;
    std::vector<int> free;
    constrained.reserve(39);
    free.reserve(39);
    std::array<int, 8> typeCount{};
    for (int card = 0; card < 52; ++card) {
        const CardSet bit = CardSet{1} << card;
        if ((unseen_ & bit) == 0) continue;
        int allowed = 0;
        for (int j = 0; j < 3; ++j) {
            const int s = others_[static_cast<std::size_t>(j)];
            const auto k = static_cast<std::size_t>(s);
            if ((excluded_[k] & bit) != 0) continue;
            if ((twosToPartner & bit) != 0 && s != partner_) continue;
            if ((twosToOpponents & bit) != 0 && s == partner_) continue;
            allowed |= 1 << j;
        }
        for (int j = 0; j < 3; ++j) {
            // A required card has one possible seat, and this overrides the tests above.
            if ((required_[static_cast<std::size_t>(others_[static_cast<std::size_t>(j)])] & bit) != 0)
                allowed = 1 << j;
        }
        // Free cards stay out of typeCount, as they can fill whatever places remain; without
        // constraints the placement loop below has nothing to do.
        if (allowed == kAllOthers) {
            free.push_back(card);
        } else {
            constrained.push_back(Placement{card, allowed});
            ++typeCount[static_cast<std::size_t>(allowed)];
        }
    }

    shuffleInPlace(constrained, random);
    for (const Placement& p : constrained) {
        // The card leaves the counts before the trials, so that placeable() judges only the cards
        // still to come after it.
        --typeCount[static_cast<std::size_t>(p.allowed)];
        std::array<int, 3> weight{};
        int total = 0;
        for (int j = 0; j < 3; ++j) {
            const auto k = static_cast<std::size_t>(j);
            if ((p.allowed >> j & 1) == 0 || room[k] == 0) continue;
            // Takes a place on trial and gives it back below. The weight is the room before the
            // trial: if seats with 3 and 1 places both work, their chances are 3 in 4 and 1 in 4.
            // A seat that would strand later cards keeps weight 0.
            --room[k];
            // The constrained cards still to place must fit; the free ones fit anywhere.
            if (placeable(typeCount, room)) weight[k] = room[k] + 1;
            ++room[k];
            total += weight[k];
        }
        int chosen = -1;
        if (total > 0) {
            int draw = static_cast<int>(random.below(static_cast<std::uint32_t>(total)));
            for (int j = 0; j < 3 && chosen < 0; ++j) {
                // Walks the draw through the weights. With weights 3, 0 and 1, draws 0 to 2 choose
                // seat 0 and draw 3 chooses seat 2; a weight of 0 cannot be chosen.
                draw -= weight[static_cast<std::size_t>(j)];
                if (draw < 0) chosen = j;
            }
        } else {
            // Cannot happen for a consistent deal; keep the counts right all the same.
            for (int j = 0; j < 3 && chosen < 0; ++j) {
                if (room[static_cast<std::size_t>(j)] > 0) chosen = j;
            }
        }
        if (chosen < 0) break;
        --room[static_cast<std::size_t>(chosen)];
        deal.hands[static_cast<std::size_t>(others_[static_cast<std::size_t>(chosen)])] |= CardSet{1}
                                                                                           << p.card;
    }

    // The constrained cards have already reduced room, so cutting the shuffled free cards into
    // runs of the remaining sizes fills each hand to its count.
    shuffleInPlace(free, random);
    std::size_t next = 0;
    for (int j = 0; j < 3; ++j) {
        const auto s = static_cast<std::size_t>(others_[static_cast<std::size_t>(j)]);
        for (int n = 0; n < room[static_cast<std::size_t>(j)] && next < free.size(); ++n)
            deal.hands[s] |= CardSet{1} << free[next++];
    }
    return deal;
}

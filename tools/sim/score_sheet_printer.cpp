/*
 * Writes the table as the events arrive, keeping only what a later line needs: onGame stores
 * whether teams play, for onEnd, and onBid stores the chooser, for onRound. The heading, deal and
 * total lines share the same column widths, so a width must be changed in all three formats
 * together.
 */
#include "sim/score_sheet_printer.h"

namespace sim {
namespace {

const char* contractName(BidType bid) {
    switch (bid) {
        case 1:
            return "King";
        case 2:
            return "Queens";
        case 4:
            return "Diamonds";
        case 8:
            return "Lotosh";
        case 16:
            return "Trix";
        case 32:
            return "Complex";
        default:
            return "?";
    }
}

// Indexed by seat, so the order must stay that of seats 0 to 3.
constexpr const char* kSeatNames[] = {"You", "Left", "Top", "Right"};

}  // namespace

void ScoreSheetPrinter::onGame(const GameSetup& setup) {
    partner_ = setup.partner;
    std::fprintf(out_, "Game %d (seed %lld, %s%s%s)\n", setup.game, static_cast<long long>(setup.seed),
                 setup.complex ? "complex" : "classic", setup.partner ? ", partners" : ", solo",
                 setup.training ? ", training one contract" : "");
    std::fprintf(out_, "%4s  %-9s %-6s %7s %7s %7s %7s\n", "deal", "contract", "by", kSeatNames[0],
                 kSeatNames[1], kSeatNames[2], kSeatNames[3]);
}

void ScoreSheetPrinter::onBid(int seat, BidType /*bid*/) {
    owner_ = seat;
}

void ScoreSheetPrinter::onRound(int deal, BidType bid, const SeatScores& scores,
                                const SeatScores& /*totals*/) {
    // Deals count from 0 but are printed from 1. Without an earlier onBid the chooser is shown as
    // "?".
    std::fprintf(out_, "%4d  %-9s %-6s %7d %7d %7d %7d\n", deal + 1, contractName(bid),
                 owner_ >= 0 ? kSeatNames[owner_] : "?", scores[0], scores[1], scores[2], scores[3]);
}

void ScoreSheetPrinter::onEnd(const SeatScores& totals, bool win) {
    std::fprintf(out_, "%4s  %-9s %-6s %7d %7d %7d %7d\n", "", "total", "", totals[0], totals[1], totals[2],
                 totals[3]);
    // Seats 0 and 2 form one team, 1 and 3 the other; the result itself comes from the caller.
    if (partner_) {
        std::fprintf(out_, "Teams: you and top %d, left and right %d. ", totals[0] + totals[2],
                     totals[1] + totals[3]);
    }
    std::fprintf(out_, "%s\n", win ? "You win." : "You lose.");
}

}  // namespace sim

/*
 * Gathers one deal's events in order, a pass being an entry with a blank card.
 */
#include "flow/deal_record.h"

void DealRecord::clear(std::uint32_t dealSeed) {
    events_.clear();
    events_.reserve(80);
    declared_.fill(0);
    dealSeed_ = dealSeed;
}

void DealRecord::play(int seat, const Card& card) {
    events_.push_back(SeenEvent{seat, card});
}

void DealRecord::pass(int seat) {
    events_.push_back(SeenEvent{seat, kBlankCard});
}

void DealRecord::declare(int seat, int mask) {
    // Any other seat number is ignored; a second mask replaces the first.
    if (seat >= 0 && seat < 4) declared_[static_cast<std::size_t>(seat)] = mask;
}

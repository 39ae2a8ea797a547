#pragma once
// What a contract is worth to the kingdom owner (or the owner's team) on an average hand, with the
// standard computer players at every seat. Each contract of a kingdom is played once, so the strong
// player chooses the contract whose worth with the hand it holds beats this figure by the most.
//
// The figures were measured with measureContractBaseline over 200,000 random deals each (seed 1);
// a change to the standard players changes them, and they are to be measured again then.

#include <cstdint>

#include "model/card.h"

// The owner's mean result in the contract; 0 for a value that is not a contract.
double contractBaseline(BidType contract, bool partner);

// Plays `deals` random deals of the contract, seat 0 the owner and leading, every seat doubling and
// playing as the standard computer players do, and returns seat 0's (or its team's) mean result.
double measureContractBaseline(BidType contract, bool partner, int deals, std::uint64_t seed);

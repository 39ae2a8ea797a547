#pragma once

#include <array>
#include <string>

#include "assetgen/colour.h"

namespace assetgen {

enum class Contract { King, Queens, Diamonds, Lotosh, Trix, Complex };

inline constexpr std::array<Contract, 6> kAllContracts = {Contract::King,     Contract::Queens,
                                                          Contract::Diamonds, Contract::Lotosh,
                                                          Contract::Trix,     Contract::Complex};

// What the pictures need to know of a contract: its letter, its word in file names, its names in
// English and Arabic and its badge colour.
struct ContractInfo {
    char letter;           // K, Q, D, L, T, C
    const char* fileWord;  // king, queen, diamond, lotosh, trix, complex
    const char* english;
    const char* arabic;
    Colour colour;

    static const ContractInfo& of(Contract contract);
};

}  // namespace assetgen

/*
 * Holds the fixed table that describes the contracts and hands out references into it, which stay
 * valid until the program ends.
 */
#include "assetgen/contract.h"

namespace assetgen {

const ContractInfo& ContractInfo::of(Contract contract) {
    static const std::array<ContractInfo, 6> kInfos = {{
        {'K', "king", "King", "شيخ الكبة", Colour::rgb(200, 28, 40)},
        {'Q', "queen", "Queens", "البنات", Colour::rgb(128, 64, 170)},
        {'D', "diamond", "Diamonds", "الديناري", Colour::rgb(226, 112, 20)},
        {'L', "lotosh", "Lotosh", "اللطوش", Colour::rgb(15, 115, 195)},
        {'T', "trix", "Trix", "تركس", Colour::rgb(30, 140, 70)},
        {'C', "complex", "Complex", "كومبلكس", Colour::rgb(52, 56, 80)},
    }};
    // The enumerator's value is the index, so the rows must follow the order of Contract.
    return kInfos[static_cast<std::size_t>(contract)];
}

}  // namespace assetgen

/*
 * Copies a UTF-8 name byte by byte, counting only the bytes that start a character.
 */
#include "services/display_name.h"

namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool isContinuationByte(unsigned char byte) {
    // Continuation bytes have 10 as their top bits: 0xA9 gives 0x80, while the lead byte 0xC3
    // gives 0xC0.
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string displayName(std::string_view name) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (!isContinuationByte(byte)) {
            // A new character starts here: the cut falls between two characters.
            if (characters == kDisplayNameMaxCharacters) {
                shown += kEllipsis;
                return shown;
            }
            ++characters;
        }
        shown.push_back(byte < 0x20 || byte == 0x7F ? ' ' : name[i]);
    }
    return shown;
}

#pragma once
// The names of the card pictures: one letter a suit ("h", "c", "d", "s"), the value after it, in a
// folder a size. The table, the last-trick box and the replay viewer all name cards this way.
//
//   CardPictures::name(kHearts, kQueen, CardPictures::Size::Normal)  // "cards/normal/h12.png"

#include <array>
#include <string>

#include "model/card.h"

class CardPictures {
  public:
    CardPictures() = delete;

    enum class Size { Normal, Small };
    struct SuitLetter {
        Suit suit;
        const char* letter;
    };
    // The four suits in the order the deck's pictures are loaded.
    static constexpr std::array<SuitLetter, 4> kSuits = {SuitLetter{kHearts, "h"}, SuitLetter{kClubs, "c"},
                                                         SuitLetter{kDiamonds, "d"},
                                                         SuitLetter{kSpades, "s"}};

    // The suit's letter, or null for a suit that is none of the four.
    static const char* suitLetter(Suit suit) {
        for (const SuitLetter& entry : kSuits) {
            if (entry.suit == suit) return entry.letter;
        }
        return nullptr;
    }
    // The picture of the card, or "" for a suit that is none of the four.
    static std::string name(Suit suit, int value, Size size) {
        const char* letter = suitLetter(suit);
        if (!letter) return {};
        return std::string(size == Size::Small ? "cards/small/" : "cards/normal/") + letter +
               std::to_string(value) + ".png";
    }
};

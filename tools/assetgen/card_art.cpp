/*
 * Queues the card faces of two decks, each in two sizes, and a single back that does not depend on
 * the deck. The standard deck's folders lie directly under cards/, the other's one level deeper.
 */
#include "assetgen/card_art.h"

#include <string>

#include "assetgen/card_painter.h"

namespace assetgen {

void CardArt::write(AssetWriter& writer) {
    for (Deck deck : {Deck::Standard, Deck::FourColour}) {
        const std::string folder = deck == Deck::Standard ? "cards/" : "cards/four_colour/";
        for (Suit suit : kAllSuits) {
            // Thirteen values in two sizes make 26 files per suit and deck.
            for (int value = 2; value <= 14; ++value) {
                const std::string name =
                    std::string(1, SuitShape::letter(suit)) + std::to_string(value) + ".png";
                writer.png(folder + "normal/" + name, CardPainter::face(suit, value, deck));
                writer.png(folder + "small/" + name, CardPainter::small(suit, value, 36, 50, deck));
            }
        }
    }
    writer.png("cards/card_back.png", CardPainter::back());
}

}  // namespace assetgen

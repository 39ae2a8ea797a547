#include "assetgen/card_art.h"

#include <string>

#include "assetgen/card_painter.h"

namespace assetgen {

void CardArt::write(AssetWriter& writer) {
    for (Suit suit : kAllSuits) {
        for (int value = 2; value <= 14; ++value) {
            const std::string name = std::string(1, SuitShape::letter(suit)) + std::to_string(value) + ".png";
            writer.png("cards/normal/" + name, CardPainter::face(suit, value));
            writer.png("cards/small/" + name, CardPainter::small(suit, value, 36, 50));
        }
    }
    writer.png("cards/card_back.png", CardPainter::back());
}

}  // namespace assetgen

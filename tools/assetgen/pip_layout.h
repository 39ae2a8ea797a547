#pragma once

#include <vector>

namespace assetgen {

// Where the pips of a number card lie, as on a printed deck: three columns (left, centre, right) and
// rows from the top (0) to the bottom (1) of the pip area. Pips in the lower half stand upside down,
// so that the card reads the same both ways up.
class PipLayout {
  public:
    struct Pip {
        double x = 0;  // 0 left column, 0.5 centre, 1 right
        double y = 0;  // 0 top row, 1 bottom row
        bool upsideDown = false;
    };

    // The pips of a card of value 2..10; empty for any other value (the Ace and the court cards
    // have pictures of their own).
    static std::vector<Pip> forValue(int value);
};

}  // namespace assetgen

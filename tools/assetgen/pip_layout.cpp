/*
 * Builds the pip positions for a number card from two helpers, one adding a single pip and one
 * adding a left and right pair per row. The turned flag is derived from the row alone, so the
 * table of values lists positions only.
 */
#include "assetgen/pip_layout.h"

#include <initializer_list>

namespace assetgen {
namespace {

constexpr double kLeft = 0;
constexpr double kCentre = 0.5;
constexpr double kRight = 1;

// The small margin keeps a row at 0.5 upright even with a rounding error; a row at 2/3 is turned.
void add(std::vector<PipLayout::Pip>& pips, double x, double y) {
    // The middle row stays upright; everything below it is turned.
    pips.push_back({x, y, y > 0.5 + 1e-9});
}

void sides(std::vector<PipLayout::Pip>& pips, std::initializer_list<double> rows) {
    for (double y : rows) {
        add(pips, kLeft, y);
        add(pips, kRight, y);
    }
}

}  // namespace

std::vector<PipLayout::Pip> PipLayout::forValue(int value) {
    std::vector<Pip> pips;
    constexpr double kThird = 1.0 / 3.0;
    switch (value) {
        case 2:
            add(pips, kCentre, 0);
            add(pips, kCentre, 1);
            break;
        case 3:
            add(pips, kCentre, 0);
            add(pips, kCentre, 0.5);
            add(pips, kCentre, 1);
            break;
        case 4:
            sides(pips, {0, 1});
            break;
        case 5:
            sides(pips, {0, 1});
            add(pips, kCentre, 0.5);
            break;
        case 6:
            sides(pips, {0, 0.5, 1});
            break;
        case 7:
            sides(pips, {0, 0.5, 1});
            // Halfway between the rows at 0 and 0.5. The seven has no partner at 0.75, so its two
            // halves differ.
            add(pips, kCentre, 0.25);
            break;
        case 8:
            sides(pips, {0, 0.5, 1});
            add(pips, kCentre, 0.25);
            add(pips, kCentre, 0.75);
            break;
        case 9:
            // Four rows give eight pips, and the centre one makes nine.
            sides(pips, {0, kThird, 2 * kThird, 1});
            add(pips, kCentre, 0.5);
            break;
        case 10:
            sides(pips, {0, kThird, 2 * kThird, 1});
            // The centre pips sit at 1/6 and 5/6, midway between the first two and the last two
            // side rows.
            add(pips, kCentre, kThird / 2);
            add(pips, kCentre, 1 - kThird / 2);
            break;
        default:
            break;
    }
    return pips;
}

}  // namespace assetgen

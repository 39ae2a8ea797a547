// The card faces must read as real playing cards at their size: an index in both corners, the right
// number of pips, suits told apart by colour and by shape, distinct court pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "pixel_view.h"

namespace {

using asset_tests::PixelView;
using asset_tests::Rgba;

constexpr std::array<char, 4> kSuits = {'h', 'c', 'd', 's'};

struct Box {
    int x0, y0, x1, y1;  // half-open
};

// The pip area of a 100 x 140 face, clear of both corner indices.
constexpr Box kPipArea{27, 10, 73, 130};
constexpr Box kTopLeftIndex{0, 0, 28, 50};
// What the table leaves in sight of a card under its neighbours: the fan of the hand shows a strip
// down the left of every card, the Trix piles the top of the cards below the one on top. The index
// must lie in the corner where the two meet (the table's tests check the table leaves it open).
constexpr double kSightWidth = 0.3;
constexpr double kSightHeight = 0.35;

PixelView loadCard(const std::string& folder, char suit, int value) {
    const std::string name = "cards/" + folder + "/" + suit + std::to_string(value) + ".png";
    auto view = PixelView::load(asset_tests::assetPath(name));
    if (!view) ADD_FAILURE() << "cannot load " << name;
    return view ? std::move(*view) : PixelView(assetgen::Canvas(1, 1));
}

// Ink: an opaque pixel far from the cream of the card, so not the paper and not a faint ornament.
bool isInk(const Rgba& p) {
    if (p.a < 200) return false;
    return std::abs(p.r - 252) + std::abs(p.g - 248) + std::abs(p.b - 236) > 200;
}

// Solid ink, leaving out the anti-aliased rims where a shape blends into the paper.
bool isSolidInk(const Rgba& p) {
    return p.a > 200 && std::abs(p.r - 252) + std::abs(p.g - 248) + std::abs(p.b - 236) > 350;
}
bool isRedInk(const Rgba& p) {
    return isInk(p) && p.r > p.g + 90 && p.r > p.b + 90;
}
bool isDarkInk(const Rgba& p) {
    return isInk(p) && p.r < 90 && p.g < 90 && p.b < 100;
}

std::vector<bool> inkMask(const PixelView& view, Box box) {
    std::vector<bool> mask;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) mask.push_back(isInk(view.at(x, y)));
    }
    return mask;
}

int countInk(const std::vector<bool>& mask) {
    int count = 0;
    for (bool ink : mask) count += ink;
    return count;
}

// Separate blobs of ink in the box (8-connected): on a number card, one per pip.
int countBlobs(const PixelView& view, Box box) {
    const int w = box.x1 - box.x0;
    const int h = box.y1 - box.y0;
    std::vector<bool> ink = inkMask(view, box);
    std::vector<bool> seen(ink.size(), false);
    int blobs = 0;
    for (int start = 0; start < w * h; ++start) {
        if (!ink[start] || seen[start]) continue;
        int size = 0;
        std::vector<int> stack = {start};
        seen[start] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++size;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % w + dx;
                    const int y = at / w + dy;
                    if (x < 0 || y < 0 || x >= w || y >= h) continue;
                    const int next = y * w + x;
                    if (ink[next] && !seen[next]) {
                        seen[next] = true;
                        stack.push_back(next);
                    }
                }
            }
        }
        // Specks of anti-aliasing do not count as pips.
        if (size >= 12) ++blobs;
    }
    return blobs;
}

double maskDifference(const std::vector<bool>& a, const std::vector<bool>& b) {
    int differ = 0;
    int either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        differ += a[i] != b[i];
        either += a[i] || b[i];
    }
    return either == 0 ? 0 : static_cast<double>(differ) / either;
}

TEST(CardFaces, NumberCardsShowOnePipPerValueInThePipArea) {
    for (char suit : kSuits) {
        for (int value = 2; value <= 10; ++value) {
            EXPECT_EQ(countBlobs(loadCard("normal", suit, value), kPipArea), value) << suit << value;
        }
        EXPECT_EQ(countBlobs(loadCard("normal", suit, 14), kPipArea), 1) << "the Ace of " << suit;
    }
}

TEST(CardFaces, BottomRightIndexIsTheTopLeftOneTurnedAround) {
    for (char suit : kSuits) {
        for (int value = 2; value <= 14; ++value) {
            const PixelView card = loadCard("normal", suit, value);
            const std::vector<bool> topLeft = inkMask(card, kTopLeftIndex);
            std::vector<bool> bottomRight;
            // Walk the top-left box and read the pixel that a half turn about the centre lands on.
            for (int y = kTopLeftIndex.y0; y < kTopLeftIndex.y1; ++y) {
                for (int x = kTopLeftIndex.x0; x < kTopLeftIndex.x1; ++x) {
                    bottomRight.push_back(isInk(card.at(card.width() - 1 - x, card.height() - 1 - y)));
                }
            }
            EXPECT_GT(countInk(topLeft), 60) << suit << value << " has no readable index";
            EXPECT_LT(maskDifference(topLeft, bottomRight), 0.08) << suit << value;
        }
    }
}

TEST(CardFaces, RedSuitsAreRedAndBlackSuitsNearBlack) {
    for (const std::string folder : {"normal", "small"}) {
        for (char suit : kSuits) {
            const bool red = suit == 'h' || suit == 'd';
            for (int value = 2; value <= 10; ++value) {
                const PixelView card = loadCard(folder, suit, value);
                int ink = 0;
                int inSuitColour = 0;
                int inOtherColour = 0;
                // Inside the card's edge line, which is neither colour.
                for (int y = 3; y < card.height() - 3; ++y) {
                    for (int x = 3; x < card.width() - 3; ++x) {
                        const Rgba p = card.at(x, y);
                        if (!isSolidInk(p)) continue;
                        ++ink;
                        inSuitColour += red ? isRedInk(p) : isDarkInk(p);
                        inOtherColour += red ? isDarkInk(p) : isRedInk(p);
                    }
                }
                EXPECT_GT(ink, 100) << folder << " " << suit << value;
                EXPECT_GE(inSuitColour, ink * 17 / 20) << folder << " " << suit << value;
                EXPECT_EQ(inOtherColour, 0) << folder << " " << suit << value;
            }
        }
    }
}

TEST(CardFaces, SuitsDifferInOutlineNotOnlyInColour) {
    // Colour-blind players tell the suits apart by shape: compare the ink outlines of the fives.
    std::array<std::vector<bool>, 4> masks;
    for (std::size_t i = 0; i < kSuits.size(); ++i)
        masks[i] = inkMask(loadCard("normal", kSuits[i], 5), kPipArea);
    for (std::size_t a = 0; a < masks.size(); ++a) {
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            // Clubs and spades, the closest pair, differ in about a fifth of their ink at this size.
            EXPECT_GT(maskDifference(masks[a], masks[b]), 0.15) << kSuits[a] << " and " << kSuits[b];
        }
    }
}

TEST(CardFaces, CourtCardsHaveDistinctColouredPictures) {
    constexpr Box kFrame{30, 11, 70, 129};
    for (char suit : kSuits) {
        std::array<std::vector<bool>, 3> masks;
        for (int value = 11; value <= 13; ++value) {
            const PixelView card = loadCard("normal", suit, value);
            masks[value - 11] = inkMask(card, kFrame);
            int gold = 0;
            int skin = 0;
            for (int y = kFrame.y0; y < kFrame.y1; ++y) {
                for (int x = kFrame.x0; x < kFrame.x1; ++x) {
                    const Rgba p = card.at(x, y);
                    gold += p.r > 200 && p.g > 150 && p.g < 210 && p.b < 90;
                    skin += p.r > 230 && p.g > 195 && p.g < 225 && p.b > 160 && p.b < 195;
                }
            }
            // A figure, not a letter: a face and gold trim are drawn.
            EXPECT_GT(gold, 50) << suit << value;
            EXPECT_GT(skin, 50) << suit << value;
        }
        EXPECT_GT(maskDifference(masks[0], masks[1]), 0.1) << "Jack and Queen of " << suit;
        EXPECT_GT(maskDifference(masks[1], masks[2]), 0.1) << "Queen and King of " << suit;
        EXPECT_GT(maskDifference(masks[0], masks[2]), 0.1) << "Jack and King of " << suit;
    }
}

TEST(CardFaces, CardsHaveRoundedTransparentCornersAndOpaqueFaces) {
    std::vector<PixelView> cards;
    for (char suit : kSuits) {
        cards.push_back(loadCard("normal", suit, 7));
        cards.push_back(loadCard("small", suit, 7));
    }
    auto back = PixelView::load(asset_tests::assetPath("cards/card_back.png"));
    ASSERT_TRUE(back);
    cards.push_back(std::move(*back));
    for (const PixelView& card : cards) {
        const int w = card.width();
        const int h = card.height();
        EXPECT_EQ(card.at(0, 0).a, 0);
        EXPECT_EQ(card.at(w - 1, h - 1).a, 0);
        EXPECT_EQ(card.at(w / 2, h / 2).a, 255);
        EXPECT_EQ(card.at(w / 2, 2).a, 255);
    }
}

TEST(CardFaces, SmallCardsShowATallRankOverTheirSuit) {
    for (char suit : kSuits) {
        for (int value = 2; value <= 14; ++value) {
            const PixelView card = loadCard("small", suit, value);
            const int middle = card.height() / 2;
            int top = card.height();
            int bottom = -1;
            for (int y = 0; y < middle; ++y) {
                for (int x = 0; x < card.width(); ++x) {
                    if (!isInk(card.at(x, y))) continue;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            EXPECT_GE(bottom - top + 1, 13) << "rank of the small " << suit << value;
            EXPECT_GT(countInk(inkMask(card, {0, middle, card.width(), card.height()})), 100)
                << "suit of the small " << suit << value;
        }
    }
}

// The corner index as the ink shows it: the columns from the left edge up to the first gap of
// two clear columns (over the top of the card), the rank (the first run of inked rows in those
// columns) and the suit mark (the second run).
struct CornerIndex {
    int left = -1, right = -1;          // columns, half-open
    int rankTop = -1, rankBottom = -1;  // rows, half-open
    int suitTop = -1, suitBottom = -1;
    int nextInkColumn = -1;  // the first inked column right of the gap
};

// The card's own outline, a rounded line along its edge, is not part of what is drawn on it.
bool onOutline(const PixelView& card, int x, int y) {
    constexpr double kRadius = 7.5;
    constexpr double kMargin = 2.5;
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double w = card.width();
    const double h = card.height();
    const double cx = std::clamp(px, kRadius, w - kRadius);
    const double cy = std::clamp(py, kRadius, h - kRadius);
    return kRadius - std::hypot(px - cx, py - cy) < kMargin;
}

bool isDrawnInk(const PixelView& card, int x, int y) {
    return !onOutline(card, x, y) && isInk(card.at(x, y));
}

CornerIndex findCornerIndex(const PixelView& card) {
    const int rows = card.height() / 2;
    auto columnHasInk = [&](int x, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            if (isDrawnInk(card, x, y)) return true;
        return false;
    };
    CornerIndex index;
    int x = 0;
    while (x < card.width() && !columnHasInk(x, 0, rows)) ++x;
    index.left = x;
    int clear = 0;
    for (; x < card.width() && clear < 2; ++x) clear = columnHasInk(x, 0, rows) ? 0 : clear + 1;
    index.right = x - clear;
    while (x < card.width() && !columnHasInk(x, 0, rows)) ++x;
    index.nextInkColumn = x;
    auto rowHasInk = [&](int y) {
        for (int column = index.left; column < index.right; ++column)
            if (isDrawnInk(card, column, y)) return true;
        return false;
    };
    int y = 0;
    auto run = [&](int& top, int& bottom) {
        while (y < rows && !rowHasInk(y)) ++y;
        top = y;
        while (y < rows && rowHasInk(y)) ++y;
        bottom = y;
    };
    run(index.rankTop, index.rankBottom);
    run(index.suitTop, index.suitBottom);
    return index;
}

TEST(CardFaces, IndexIsLargeAndAloneInTheCornerInSight) {
    for (char suit : kSuits) {
        for (int value = 2; value <= 14; ++value) {
            const PixelView card = loadCard("normal", suit, value);
            const CornerIndex index = findCornerIndex(card);
            const int h = card.height();
            // The rank reads at a glance: a fifth of the card, near enough.
            EXPECT_GE(index.rankBottom - index.rankTop, 0.18 * h) << suit << value;
            EXPECT_GE(index.suitBottom - index.suitTop, 0.08 * h) << suit << value << " has no suit mark";
            // Rank and suit mark both lie in the corner that the table leaves in sight...
            EXPECT_LE(index.right, kSightWidth * card.width()) << suit << value;
            EXPECT_LE(index.suitBottom, kSightHeight * h) << suit << value;
            // ...and nothing else is drawn there: no pip, picture or ring touches the index, which
            // would make the column of ink run on past it.
            EXPECT_GE(index.nextInkColumn - index.right, 2) << suit << value;
            for (int y = index.suitBottom + 1; y < h / 2; ++y) {
                for (int x = index.left; x < index.right; ++x)
                    EXPECT_FALSE(isDrawnInk(card, x, y))
                        << suit << value << " ink under the index at " << x << "," << y;
            }
        }
    }
}

// Ink of the box, by colour class: 0 paper, 1 a red ink, 2 any other.
std::vector<int> colouredInk(const PixelView& card, Box box) {
    std::vector<int> marks;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const Rgba p = card.at(x, y);
            marks.push_back(!isDrawnInk(card, x, y) ? 0 : p.r > p.b + 60 ? 1 : 2);
        }
    }
    return marks;
}

double inkDifference(const std::vector<int>& a, const std::vector<int>& b) {
    int differ = 0;
    int either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        differ += a[i] != b[i];
        either += a[i] != 0 || b[i] != 0;
    }
    return either == 0 ? 0 : static_cast<double>(differ) / either;
}

TEST(CardFaces, EveryCornerInSightTellsItsRankAndSuitFromAllOthers) {
    // In the hand only the corner shows: two ranks or two suits that look alike there could not be
    // told apart. The closest are clubs and spades in the standard deck, told by outline alone.
    struct Corner {
        std::string name;
        char suit;
        int value;
        std::vector<int> rank, suitMark;
    };
    std::vector<Corner> corners;
    // One box for every card, the union of all the indices, so that the pictures are compared at
    // the same place.
    const PixelView reference = loadCard("normal", 'h', 10);
    const CornerIndex at = findCornerIndex(reference);
    const Box rankBox{0, 0, at.right + 1, at.suitTop};
    const Box suitBox{0, at.suitTop - 1, at.right + 1, at.suitBottom + 1};
    for (char suit : kSuits) {
        for (int value = 2; value <= 14; ++value) {
            const PixelView card = loadCard("normal", suit, value);
            corners.push_back({suit + std::to_string(value), suit, value, colouredInk(card, rankBox),
                               colouredInk(card, suitBox)});
        }
    }
    for (std::size_t a = 0; a < corners.size(); ++a) {
        for (std::size_t b = a + 1; b < corners.size(); ++b) {
            const Corner& one = corners[a];
            const Corner& other = corners[b];
            if (one.suit != other.suit) {
                EXPECT_GT(inkDifference(one.suitMark, other.suitMark), 0.18)
                    << one.name << " and " << other.name;
            }
            if (one.value != other.value) {
                EXPECT_GT(inkDifference(one.rank, other.rank), 0.2) << one.name << " and " << other.name;
            }
        }
    }
}

TEST(CardFaces, CourtCardsReadTheSameEitherWayUp) {
    // The lower figure is the upper one turned about the card's centre, index and all.
    for (char suit : kSuits) {
        for (int value = 11; value <= 13; ++value) {
            const PixelView card = loadCard("normal", suit, value);
            const Box whole{0, 0, card.width(), card.height()};
            const std::vector<bool> upright = inkMask(card, whole);
            std::vector<bool> turned;
            for (int y = 0; y < card.height(); ++y) {
                for (int x = 0; x < card.width(); ++x)
                    turned.push_back(isInk(card.at(card.width() - 1 - x, card.height() - 1 - y)));
            }
            EXPECT_LT(maskDifference(upright, turned), 0.04) << suit << value;
            // Not a mirror image top to bottom: the figure is turned, not flipped, so it keeps its
            // sides (the King's sword stays in his right hand both ways up).
            std::vector<bool> flipped;
            for (int y = 0; y < card.height(); ++y) {
                for (int x = 0; x < card.width(); ++x)
                    flipped.push_back(isInk(card.at(x, card.height() - 1 - y)));
            }
            EXPECT_GT(maskDifference(upright, flipped), 0.1) << suit << value;
        }
    }
}

}  // namespace

// The card faces must read as real playing cards at their size: an index in both corners, the right
// number of pips, suits told apart by colour and by shape, distinct court pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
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

// --- colour as an eye sees it, for the four-colour deck -------------------------------------------

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const Rgba& p) {
    return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
}

double contrastRatio(const Rgba& a, const Rgba& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using Matrix = std::array<std::array<double, 3>, 3>;

// How a colour looks to an eye without one kind of cone: the simulation of Machado, Oliveira and
// Fernandes (2009) at full severity, in linear RGB.
struct Vision {
    const char* name;
    Matrix m;
};
constexpr std::array<Vision, 4> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"red-blind",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"green-blind",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"blue-blind",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

// CIE L*a*b* of the colour as the vision sees it.
std::array<double, 3> seenLab(const Rgba& p, const Matrix& m) {
    const std::array<double, 3> rgb = {linear(p.r), linear(p.g), linear(p.b)};
    std::array<double, 3> seen{};
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.9505;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.089;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The colour the pips of a card are filled with: the commonest colour of its solid ink.
Rgba pipColour(const PixelView& card) {
    std::map<std::array<int, 3>, int> counts;
    for (int y = kPipArea.y0; y < kPipArea.y1; ++y) {
        for (int x = kPipArea.x0; x < kPipArea.x1; ++x) {
            const Rgba p = card.at(x, y);
            if (isSolidInk(p)) ++counts[{p.r, p.g, p.b}];
        }
    }
    if (counts.empty()) return {};
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return {most->first[0], most->first[1], most->first[2], 255};
}

TEST(CardFaces, FourColourSuitsReadOnTheCardAndStayApartForColourBlindEyes) {
    std::array<Rgba, 4> colours;
    for (std::size_t i = 0; i < kSuits.size(); ++i) {
        const char suit = kSuits[i];
        const PixelView card = loadCard("four_colour/normal", suit, 5);
        colours[i] = pipColour(card);
        // The paper at its darkest, at the foot of the card between the pips.
        const Rgba paper = card.at(card.width() / 2, card.height() - 8);
        EXPECT_GE(contrastRatio(colours[i], paper), 4.5) << suit;
        // The same colour on every card of the suit, index and pips alike.
        for (int value = 2; value <= 10; ++value) {
            const Rgba other = pipColour(loadCard("four_colour/normal", suit, value));
            EXPECT_TRUE(other.r == colours[i].r && other.g == colours[i].g && other.b == colours[i].b)
                << suit << value;
        }
    }
    const auto [hearts, clubs, diamonds, spades] = colours;
    EXPECT_TRUE(hearts.r > hearts.g + 100 && hearts.r > hearts.b + 100) << "hearts are red";
    EXPECT_TRUE(clubs.g > clubs.r + 60 && clubs.g > clubs.b) << "clubs are green";
    EXPECT_TRUE(diamonds.b > diamonds.r + 100 && diamonds.b > diamonds.g + 100) << "diamonds are blue";
    EXPECT_TRUE(spades.r < 60 && spades.g < 60 && spades.b < 60) << "spades are black";
    // Any two suits differ by a colour difference (CIE76) a glance tells, for every vision.
    for (const Vision& vision : kVisions) {
        for (std::size_t a = 0; a < colours.size(); ++a) {
            for (std::size_t b = a + 1; b < colours.size(); ++b) {
                const auto one = seenLab(colours[a], vision.m);
                const auto other = seenLab(colours[b], vision.m);
                const double difference = std::hypot(one[0] - other[0], one[1] - other[1], one[2] - other[2]);
                EXPECT_GE(difference, 20)
                    << kSuits[a] << " and " << kSuits[b] << " for " << vision.name << " eyes";
            }
        }
    }
}

TEST(CardFaces, FourColourDeckDiffersFromTheStandardOnlyInColour) {
    // The same drawing in other inks: the ink's outline is the standard card's.
    for (char suit : kSuits) {
        for (int value = 2; value <= 14; ++value) {
            const PixelView standard = loadCard("normal", suit, value);
            const PixelView four = loadCard("four_colour/normal", suit, value);
            const Box whole{0, 0, standard.width(), standard.height()};
            EXPECT_LT(maskDifference(inkMask(standard, whole), inkMask(four, whole)), 0.05) << suit << value;
        }
    }
}

// Both decks are drawn alike but for the colours: the checks of the pictures hold for each.
class CardFacesOfDeck : public testing::TestWithParam<std::string> {
  protected:
    // The folders of the deck's faces and small cards, under cards/.
    std::string faces() const { return GetParam() + "normal"; }
    std::string smallCards() const { return GetParam() + "small"; }
};

TEST_P(CardFacesOfDeck, NumberCardsShowOnePipPerValueInThePipArea) {
    for (char suit : kSuits) {
        for (int value = 2; value <= 10; ++value) {
            EXPECT_EQ(countBlobs(loadCard(faces(), suit, value), kPipArea), value) << suit << value;
        }
        EXPECT_EQ(countBlobs(loadCard(faces(), suit, 14), kPipArea), 1) << "the Ace of " << suit;
    }
}

TEST_P(CardFacesOfDeck, BottomRightIndexIsTheTopLeftOneTurnedAround) {
    for (char suit : kSuits) {
        for (int value = 2; value <= 14; ++value) {
            const PixelView card = loadCard(faces(), suit, value);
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

TEST_P(CardFacesOfDeck, CourtCardsHaveDistinctColouredPictures) {
    constexpr Box kFrame{30, 11, 70, 129};
    for (char suit : kSuits) {
        std::array<std::vector<bool>, 3> masks;
        for (int value = 11; value <= 13; ++value) {
            const PixelView card = loadCard(faces(), suit, value);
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

TEST_P(CardFacesOfDeck, SmallCardsShowATallRankOverTheirSuit) {
    for (char suit : kSuits) {
        for (int value = 2; value <= 14; ++value) {
            const PixelView card = loadCard(smallCards(), suit, value);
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

TEST_P(CardFacesOfDeck, IndexIsLargeAndAloneInTheCornerInSight) {
    for (char suit : kSuits) {
        for (int value = 2; value <= 14; ++value) {
            const PixelView card = loadCard(faces(), suit, value);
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

// Ink of the box, by colour class: 0 paper, 1 dark, then by the strongest of red, green and blue.
std::vector<int> colouredInk(const PixelView& card, Box box) {
    std::vector<int> marks;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const Rgba p = card.at(x, y);
            if (!isDrawnInk(card, x, y)) {
                marks.push_back(0);
            } else if (std::max({p.r, p.g, p.b}) < 100) {
                marks.push_back(1);
            } else {
                marks.push_back(p.r >= p.g && p.r >= p.b ? 2 : p.g >= p.b ? 3 : 4);
            }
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

TEST_P(CardFacesOfDeck, EveryCornerInSightTellsItsRankAndSuitFromAllOthers) {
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
    const PixelView reference = loadCard(faces(), 'h', 10);
    const CornerIndex at = findCornerIndex(reference);
    const Box rankBox{0, 0, at.right + 1, at.suitTop};
    const Box suitBox{0, at.suitTop - 1, at.right + 1, at.suitBottom + 1};
    for (char suit : kSuits) {
        for (int value = 2; value <= 14; ++value) {
            const PixelView card = loadCard(faces(), suit, value);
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

TEST_P(CardFacesOfDeck, CourtCardsReadTheSameEitherWayUp) {
    // The lower figure is the upper one turned about the card's centre, index and all.
    for (char suit : kSuits) {
        for (int value = 11; value <= 13; ++value) {
            const PixelView card = loadCard(faces(), suit, value);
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

INSTANTIATE_TEST_SUITE_P(Decks, CardFacesOfDeck, testing::Values("", "four_colour/"),
                         [](const testing::TestParamInfo<std::string>& deck) {
                             return deck.param.empty() ? std::string("Standard") : std::string("FourColour");
                         });

}  // namespace

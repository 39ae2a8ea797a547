// The card faces must read as real playing cards at their size: an index in both corners, the right
// number of pips, suits told apart by colour and by shape, distinct court pictures.
#include <gtest/gtest.h>

#include <array>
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
constexpr Box kPipArea{21, 10, 79, 130};
constexpr Box kTopLeftIndex{0, 0, 22, 42};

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
                EXPECT_GE(inSuitColour, ink * 9 / 10) << folder << " " << suit << value;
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
    constexpr Box kFrame{23, 17, 77, 123};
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
            EXPECT_GT(gold, 80) << suit << value;
            EXPECT_GT(skin, 80) << suit << value;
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

}  // namespace

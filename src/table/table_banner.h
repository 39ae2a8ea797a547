#pragma once
// The banner at the top of the table that says what is being played: the contract by its name and
// icon, whose kingdom it is and which deal of the game ("Queens — Player 2's kingdom — deal 7 of
// 20"). Before the contract is chosen it names the kingdom and the deal only. In Arabic the text
// reads right to left and the icon stands at its right, where the line begins.
//
//   auto* banner = TableBanner::create(560);
//   banner->show(kBidQueens, 2, 7, 20);

#include <string>

#include "engine/gfx/node.h"
#include "model/card.h"

namespace engine {
class DrawNode;
class Label;
class Sprite;
}  // namespace engine

class TableBanner : public engine::Node {
  public:
    // A hidden banner at most maxWidth wide; its text shrinks to fit when it would be wider.
    static TableBanner* create(float maxWidth);
    bool init() override;

    // Shows the banner of deal `deal` of `deals` in the kingdom of `owner` (seat 0..3), playing
    // `contract` (kNoBid: not chosen yet).
    void show(BidType contract, int owner, int deal, int deals);

    [[nodiscard]] static std::string textFor(BidType contract, int owner, int deal, int deals);
    [[nodiscard]] const std::string& getText() const { return text; }
    [[nodiscard]] engine::Label* getLabel() const { return label; }
    [[nodiscard]] engine::Sprite* getIcon() const { return icon; }
    [[nodiscard]] BidType getContract() const { return contract; }

    static constexpr float kHeight = 46;

    explicit TableBanner(float width) : maxWidth(width) {}

  protected:
    ~TableBanner() override = default;

  private:
    float maxWidth;
    std::string text;
    BidType contract = kNoBid;
    engine::DrawNode* plate = nullptr;  // children; borrowed
    engine::Label* label = nullptr;
    engine::Sprite* icon = nullptr;
};

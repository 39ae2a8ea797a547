#pragma once
// Trix for partners: the 2s held by the seat and its partner steer the play. While the pair can move
// down a suit whose 2 it holds, the seat plays for the pair's 2s; otherwise it lays a card next to one
// it holds, or a high card, and failing that plays against the other pair's 2s, favouring the suits of
// whichever of the two partners holds more 2s.

#include "ai/trix_level.h"

class TrixPartnerLevel : public TrixLevel {
  public:
    TrixPartnerLevel() = default;
    ~TrixPartnerLevel() override;

    Card thinkCardInAvailableCards(Card* cards, int n, Hand* hand, int seat) override;
    // The choice steered by the 2s held by seat s and its partner (s + 2) mod 4.
    Card thinkCardInDues(Card* cards, int n, Hand* hand, int s);
};

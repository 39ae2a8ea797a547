#pragma once
// What a seat view asks of the table screen it sits on: the kind of contract (Trix lays the played
// cards out in rows), room on the table for a card in flight, and word when a played card has
// arrived. GameScene implements it; the seat keeps a borrowed pointer set by the screen as it
// places the seat, so the seat view never depends on the screen's own header.

class CardSprite;

class SeatHost {
  public:
    virtual ~SeatHost() = default;

    [[nodiscard]] virtual bool isTrixBid() const = 0;
    // Takes a card leaving a hand onto the table, drawn at depth baseZ above the cards already
    // played this trick.
    virtual void placePlayedCard(CardSprite* card, int baseZ) = 0;
    // The card the seat played has reached its place on the table.
    virtual void onPlayed(int seat, CardSprite* card) = 0;
};

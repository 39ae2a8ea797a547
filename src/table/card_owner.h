#pragma once
// What a card view asks of the seat that holds it: a tap on a face-up card of the hand goes to the
// seat, which decides whether the card may be chosen and plays it. PlayerObject implements it; the
// card view keeps a borrowed pointer set as the card is dealt into a slot.

class CardSprite;

class CardOwner {
  public:
    virtual ~CardOwner() = default;

    // The card was tapped to be chosen (select) or lowered again; answers whether the seat takes the
    // choice (a card the controller does not allow stays down).
    virtual bool onTouchedCard(CardSprite* card, bool select) = 0;
    // Plays the chosen card, if any, to the table.
    virtual void onTouchedTable() = 0;
};

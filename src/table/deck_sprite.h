#pragma once
// A picture in the colours of the deck the player chose: a card face, a small card of the last-trick
// box, a doubling mark, a last-suit mark. It is made from the standard picture's name and shows the
// four-colour picture of that name while the four-colour deck is on; when the setting changes it
// follows on the next frame it is drawn, wherever the setting was changed from.
//
//   auto* face = DeckSprite::create("cards/normal/h12.png");
//   // with the four-colour deck on, it shows cards/four_colour/normal/h12.png

#include <string>

#include "engine/gfx/sprite.h"

class DeckSprite : public engine::Sprite {
  public:
    // Null, with a log line, when the picture is missing.
    static DeckSprite* create(const std::string& standardName);

    // The picture shown for a standard picture's name: the name itself for the standard deck and
    // for pictures without suit colours; else the same name in its group's four_colour folder
    // ("cards/normal/h2.png" -> "cards/four_colour/normal/h2.png").
    [[nodiscard]] static std::string pictureFor(const std::string& standardName, bool fourColour);
    // As above, for the deck chosen now.
    [[nodiscard]] static std::string pictureFor(const std::string& standardName);

    // Shows another standard picture, in the chosen deck's colours.
    bool setStandardPicture(const std::string& standardName);
    [[nodiscard]] const std::string& getStandardName() const { return standardName; }
    [[nodiscard]] bool showsFourColour() const { return fourColour; }
    // Takes up the deck chosen now; draw() calls it before every frame.
    void followDeck();

    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

  protected:
    ~DeckSprite() override;

  private:
    std::string standardName;
    bool fourColour = false;
};

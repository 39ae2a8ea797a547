#pragma once

#include "assetgen/asset_writer.h"

namespace assetgen {

// Writes every button picture with its pressed, selected or disabled variant: the round buttons of
// the table screen, the dialog buttons, the main menu's game buttons in English and Arabic, the
// arrows and items of the menu, the contract buttons and the training picker's tiles.
class ButtonArt {
  public:
    static void write(AssetWriter& writer);

  private:
    static void tableButtons(AssetWriter& writer);
    static void dialogButtons(AssetWriter& writer);
    static void menuButtons(AssetWriter& writer);
    static void contractButtons(AssetWriter& writer);
};

}  // namespace assetgen

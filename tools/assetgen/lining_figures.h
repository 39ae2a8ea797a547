#pragma once

#include <string>

namespace assetgen {

// Makes a font whose digits are its lining figures. Text faces such as Vollkorn draw old-style
// figures by default (a 0 like an o, a 1 like a small I, descending 3, 4, 5, 7 and 9) and keep the
// lining ones behind the OpenType feature `lnum`, which the game's text renderer cannot ask for. The
// new font is the same font with its character map sending '0'..'9' to the glyphs `lnum` gives
// them, so every text set in it shows lining figures.
//
//   std::string error;
//   const std::string lining = assetgen::LiningFigures::make(fontBytes, error);  // empty on error
class LiningFigures {
  public:
    // The font file with the new character map; empty, with the reason in error, when the bytes
    // are not a font or the font has no lining figures of its own.
    static std::string make(const std::string& fontFile, std::string& error);
};

}  // namespace assetgen

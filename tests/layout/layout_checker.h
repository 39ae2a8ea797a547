#pragma once
// Checks the running scene as a player sees it, from the engine's node tree and the drawn frame:
//
//   inside-screen  every control a tap can reach, and every label drawn, lies inside the design area
//                  (a node wholly outside it is parked, not shown)
//   overlap        no two buttons the player can press overlap; a card of a fan keeps the spot it is
//                  tapped at clear of the cards above it
//   inside-plate   the ink of a label on the top layer lies inside the plate, pill or button under
//                  its centre, and its text inside its own box
//   contrast       a label on the top layer stands at least 4.5 : 1 against the frame around its ink
//   arabic-align   Arabic text in a box wider than itself is right-aligned (or centred on one line)
//   blank-label    no label draws letters its fonts lack (they show as nothing)
//   covered        no picture drawn later (an icon, a mark, a card) lies over a label's letters
//   dialog-on-top  nothing of the screen under an open dialog draws over the dialog's layer
//
// The top layer is what lies above the last full-screen dialog layer (or the whole screen when none
// is open): what lies under a dialog's veil is neither pressed nor read.
//
//   std::vector<LayoutFault> faults = checkLayout(director.captureFrame());

#include <string>
#include <vector>

#include "engine/gfx/frame_image.h"

struct LayoutFault {
    std::string check;  // one of the names above
    std::string what;   // the node or nodes, described for a reader
};

// The faults of the running scene against the frame captured from it.
std::vector<LayoutFault> checkLayout(const engine::FrameImage& frame);

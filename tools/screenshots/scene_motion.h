#pragma once
// Whether the running scene has come to rest: a shot must show a settled state, no card in flight
// and no half-faded bubble. The scene's visible nodes are compared between frames by where they
// are on the screen, their size and their opacity (a turn alone, like the busy wheel's, does not
// count as motion).
//
//   settleScene();                           // steps 1/60 s frames until nothing moves
//   const std::string moving = motionInNextFrame();   // "" when nothing moves

#include <string>

// Steps frames of 1/60 s until the scene has stayed the same for a fifth of a second, at most
// maxSeconds of game time; true when it came to rest.
bool settleScene(double maxSeconds = 4.0);

// Steps one frame of 1/60 s and names the first node that moved, appeared, went or changed its
// opacity in it; empty when none did.
std::string motionInNextFrame();

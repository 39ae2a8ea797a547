#pragma once
// A player's name as the screens show it. Names come from outside (the sign-in service, and in the
// top ten from other players), so one may be of any length: it is cut to kDisplayNameMaxCharacters
// characters (code points, never inside a UTF-8 sequence) and ends with an ellipsis when cut. Line
// breaks and other control characters become spaces, so a name is always one line.
//
//   label->setString(displayName(Game::getUserName()));

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kDisplayNameMaxCharacters = 32;

std::string displayName(std::string_view name);

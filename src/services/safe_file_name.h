#pragma once
// Turns a text from outside the library (a user id) into one file name component that stays inside
// its folder: letters, digits, '-' and '_' are kept, every other byte becomes %XX ('%' too), so there
// is no separator, no dot (hence no ".."), and the name is a one-to-one function of the text: two
// texts never share a name. A text with no name of its own is refused (nullopt): the empty text, and
// one whose name would be longer than kSafeFileNameMaxLength (it is never cut).
//
//   if (auto name = safeFileName(Game::userId)) path = FileUtils::getWritablePath() + *name + ".png";

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Longest name returned, leaving room for an extension within the usual 255-byte limit.
inline constexpr std::size_t kSafeFileNameMaxLength = 200;

[[nodiscard]] std::optional<std::string> safeFileName(std::string_view text);

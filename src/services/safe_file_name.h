#pragma once
// Turns a text from outside the library (a user id) into one file name component that stays inside
// its folder: letters, digits, '-' and '_' are kept, every other byte becomes %XX, so there is no
// separator, no dot (hence no ".."), and distinct texts give distinct names. A very long text is cut
// and completed by a hash of the whole text; an empty one gives "_".
//
//   FileUtils::getWritablePath() + safeFileName(Game::userId) + ".png"

#include <cstddef>
#include <string>
#include <string_view>

// Longest name returned, leaving room for an extension within the usual 255-byte limit.
inline constexpr std::size_t kSafeFileNameMaxLength = 200;

std::string safeFileName(std::string_view text);

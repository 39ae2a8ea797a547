#pragma once
// Which user ids the library takes from outside (the Java side's sign-in answer, the stored
// "userid"). An id is stored in the settings, sent with every saved record and names the user's
// picture file, so it must come through each of them whole and stay someone's alone: it is
// non-empty UTF-8 without control characters (so a NUL cannot cut it short anywhere), and short
// enough that safeFileName gives it a file name of its own. Any other id is refused, never repaired.
//
//   if (!isStorableUserId(id)) { ENGINE_LOG_ERROR("... refused"); return; }

#include <string_view>

[[nodiscard]] bool isStorableUserId(std::string_view id);

#pragma once
// Whether bytes are well-formed UTF-8: no stray continuation byte, no truncated sequence, no
// overlong form, no encoded surrogate, nothing past U+10FFFF. What is stored or handed on as text
// is checked with it, so that whoever reads it back takes it the same way.
//
//   if (!engine::isValidUtf8(value)) ENGINE_LOG_ERROR("... is not UTF-8, not saved");

#include <string_view>

namespace engine {

[[nodiscard]] bool isValidUtf8(std::string_view text);

}  // namespace engine

#pragma once
// Finds a picture, font or sound by name through the file search paths without logging, so that the
// loader that fails can write the one line that names the file.
//
//   const std::string path = engine::findResource("cards/card_back.png");   // empty when missing

#include <string>
#include <string_view>

namespace engine {

[[nodiscard]] std::string findResource(std::string_view name);

}  // namespace engine

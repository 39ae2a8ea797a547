/*
 * Passes an id only when all four tests hold.
 */
#include "services/user_id.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "services/safe_file_name.h"

bool isStorableUserId(std::string_view id) {
    const bool hasControl = std::any_of(id.begin(), id.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    return !id.empty() && !hasControl && engine::isValidUtf8(id) && safeFileName(id).has_value();
}

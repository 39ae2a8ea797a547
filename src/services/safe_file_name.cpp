/*
 * Builds the name byte by byte, copying what keptAsIs() accepts and escaping the rest, and gives
 * up once it outgrows the limit.
 */
#include "services/safe_file_name.h"

namespace {

bool keptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::optional<std::string> safeFileName(std::string_view text) {
    if (text.empty()) return std::nullopt;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    name.reserve(text.size());
    for (const unsigned char c : text) {
        if (keptAsIs(c)) {
            name.push_back(static_cast<char>(c));
        } else {
            // High four bits first: a space, 0x20, becomes %20.
            name.push_back('%');
            name.push_back(kHex[c >> 4]);
            name.push_back(kHex[c & 0x0F]);
        }
        if (name.size() > kSafeFileNameMaxLength) return std::nullopt;
    }
    return name;
}

#include "services/safe_file_name.h"

#include <cstdint>
#include <cstdio>

namespace {

bool keptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::string safeFileName(std::string_view text) {
    if (text.empty()) return "_";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    name.reserve(text.size());
    for (const unsigned char c : text) {
        if (keptAsIs(c)) {
            name.push_back(static_cast<char>(c));
        } else {
            name.push_back('%');
            name.push_back(kHex[c >> 4]);
            name.push_back(kHex[c & 0x0F]);
        }
    }
    if (name.size() <= kSafeFileNameMaxLength) return name;
    // Keep a readable prefix and make the name depend on the whole text.
    char suffix[18];
    std::snprintf(suffix, sizeof suffix, "-%016llx", static_cast<unsigned long long>(fnv1a(text)));
    name.resize(kSafeFileNameMaxLength - (sizeof suffix - 1));
    return name + suffix;
}

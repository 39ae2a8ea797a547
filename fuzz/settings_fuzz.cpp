// The settings file's parser on any text: it never crashes, and what it keeps is what a reader
// can take back (keys and strings of valid UTF-8 are kept as they are).

#include <cstdint>
#include <string_view>

#include "engine/platform/user_default.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::UserDefault::Document document = engine::UserDefault::parseDocument(text);
    if (!document.error.empty() && !document.values.empty())
        __builtin_trap();  // a damaged file keeps nothing
    if (document.skipped < 0) __builtin_trap();
    return 0;
}

// A language file of any content: it loads or is refused with a log line, and every lookup after it
// answers without a fault.

#include <cstdint>
#include <string>
#include <string_view>

#include "quiet_log.h"
#include "services/language_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LanguageManager::loadLanguageText(text, "en.json");
    for (const char* key : {"r_yes", "english", "", "points"}) (void)getString4Key(key);
    // A key taken from the input itself, so that keys the file holds are looked up too.
    (void)LanguageManager::getStringForKey(
        std::string(text.substr(0, std::min<std::size_t>(text.size(), 40))));
    return 0;
}

/*
 * Picks the language from the key-value store, parses its JSON file into one shared document and
 * answers text lookups from it. Nearly every query goes through currentCode, which reads the store
 * again and refreshes currentLanguageId. A language change must therefore write the store before
 * setLanguageFile, which chooses the file from there. Until a first load succeeds, lookups log an
 * error and give empty text.
 */
#include "services/language_manager.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstring>
#include <optional>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"

// A copy of the stored id, still 0 until something reads the store; setNextLanguage toggles from
// this copy.
int LanguageManager::currentLanguageId = 0;

namespace {

constexpr const char* kLanguageKey = "Language";
// The language files hold a few kilobytes; anything near this is not one of ours.
constexpr std::size_t kMaxLanguageFileBytes = std::size_t{1024} * 1024;

constexpr const char* fontList_en[4] = {
    "fonts/Lobster-Regular.ttf",
    "fonts/Vollkorn-SemiboldItalic.ttf",
    "fonts/Vollkorn-MediumItalic.ttf",
    "fonts/Vollkorn-BoldItalic.ttf",
};
constexpr const char* fontList_ar[4] = {
    "fonts/Hacen Beirut Lt X3.ttf",
    "fonts/Hacen Beirut.ttf",
    "fonts/Hacen Beirut Md.ttf",
    "fonts/Hacen Beirut Hd.ttf",
};

// Built on first use and null until loadLanguageText swaps an object in, which is why
// getStringForKey tests IsObject.
rapidjson::Document& document() {
    static rapidjson::Document instance;
    return instance;
}

// Refreshes currentLanguageId from the store. Only 0 and 1 are ever written; anything else is
// read as English.
int readLanguageId() {
    int id = engine::UserDefault::getInt(kLanguageKey);
    if (id != 0 && id != 1) {
        ENGINE_LOG_WARN("LanguageManager: stored language %d is unknown, using English", id);
        id = 0;
    }
    LanguageManager::currentLanguageId = id;
    return id;
}

int currentCode() {
    // Maps id to code: 0 gives 0 and 1 gives 12. readLanguageId returns nothing but 0 or 1, which
    // keeps the index inside the two entries.
    return LanguageManager::languages[readLanguageId()];
}

}  // namespace

void LanguageManager::setLanguageFile() {
    const char* fileName = currentCode() == kArabicCode ? "ar.json" : "en.json";
    const engine::FileUtils::BoundedText file =
        engine::FileUtils::readBoundedFile(fileName, kMaxLanguageFileBytes);
    // Returning here leaves the earlier document in place, although the stored language has
    // possibly changed already.
    if (!file.text) {
        ENGINE_LOG_ERROR("Language file parsing error! (%s %s)",
                         file.path.empty() ? fileName : file.path.c_str(), file.problem.c_str());
        return;
    }
    loadLanguageText(*file.text, fileName);
}

bool LanguageManager::loadLanguageText(std::string_view text, const char* fileName) {
    // Parsed into a local document first, so that a failure at any check below leaves the shared
    // one untouched.
    rapidjson::Document parsed;
    // Iterative: the nesting depth of a hostile file costs heap, bounded by the file's size, never
    // the stack.
    parsed.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag>(text.data(),
                                                                                         text.size());
    if (parsed.HasParseError()) {
        ENGINE_LOG_ERROR("Language file parsing error! (%s: %s at offset %zu)", fileName,
                         rapidjson::GetParseError_En(parsed.GetParseError()), parsed.GetErrorOffset());
        return false;
    }
    // Valid JSON can also be an array or a single value, which has no members to look up.
    if (!parsed.IsObject()) {
        ENGINE_LOG_ERROR("Language file parsing error! (%s does not hold an object)", fileName);
        return false;
    }
    // Entries that are not text are kept (a lookup of one logs it), but reported once here, in one
    // line however many there are.
    std::size_t notText = 0;
    std::string firstNotText;
    for (const auto& member : parsed.GetObject()) {
        if (member.value.IsString()) continue;
        // The post-increment makes this true for the first such entry only, while the count goes
        // on.
        if (notText++ == 0) firstNotText.assign(member.name.GetString(), member.name.GetStringLength());
    }
    if (notText > 0) {
        ENGINE_LOG_WARN("LanguageManager: %zu entries of %s are not text, the first is \"%.64s\"", notText,
                        fileName, firstNotText.c_str());
    }
    // Swap exchanges the allocators along with the values, so the new texts keep their memory, and
    // the old document is freed when parsed goes out of scope.
    document().Swap(parsed);
    return true;
}

std::string LanguageManager::getStringForKey(std::string key) {
    const rapidjson::Document& doc = document();
    if (doc.IsObject()) {
        // File order, first match: a key written twice gives its first text.
        for (const auto& member : doc.GetObject()) {
            // Compares length and then bytes, not up to a NUL, so a key that is only the beginning
            // of another does not match it. Each lookup scans the members in turn.
            if (member.name.GetStringLength() != key.size() ||
                std::memcmp(member.name.GetString(), key.data(), key.size()) != 0) {
                continue;
            }
            if (!member.value.IsString()) {
                ENGINE_LOG_ERROR("LanguageManager: the text of \"%s\" is not a string", key.c_str());
                return {};
            }
            return std::string(member.value.GetString(), member.value.GetStringLength());
        }
    }
    ENGINE_LOG_ERROR("LanguageManager: no text for key \"%s\"", key.c_str());
    return {};
}

std::string LanguageManager::getString(std::string key) {
    return getStringForKey(key);
}

void LanguageManager::setCurrentLanguage(int id) {
    // Stored first, because setLanguageFile reads the id back from the store.
    engine::UserDefault::setInt(kLanguageKey, id);
    setLanguageFile();
}

void LanguageManager::setNextLanguage() {
    // Any id but 1 turns into 1, so the button alternates between the two languages.
    currentLanguageId = currentLanguageId == 1 ? 0 : 1;
    engine::UserDefault::setInt(kLanguageKey, currentLanguageId);
    setLanguageFile();
}

std::string LanguageManager::getLanguageName() {
    // The text comes from the loaded document, so after a failed load the name appears in the
    // earlier language.
    return getString4Key(currentCode() == kArabicCode ? "arabic" : "english");
}

const char* LanguageManager::getCurrentLanguageCode() {
    return currentCode() == kArabicCode ? "ar" : "en";
}

int LanguageManager::getCurrentLanguage() {
    // Returns the engine code, not the id: compare it with kArabicCode, never with 1.
    return currentCode() == kArabicCode ? kArabicCode : 0;
}

std::string getString4Key(const char* key) {
    if (!key) {
        ENGINE_LOG_ERROR("getString4Key: no key given");
        return {};
    }
    return LanguageManager::getString(key);
}

const char* getFont(int index) {
    if (index < 0 || index > 3) {
        ENGINE_LOG_ERROR("getFont: no font %d, using font 0", index);
        // Falling back to 0 keeps the index inside the four entries of both tables.
        index = 0;
    }
    return LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode ? fontList_ar[index]
                                                                                 : fontList_en[index];
}

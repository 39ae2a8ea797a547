#pragma once
// Every text the app shows, in English or Arabic. The language id (0 English, 1 Arabic) is kept
// under "Language" in the key-value store; the file of that language ("en.json" or "ar.json", found
// through the resource search paths) is parsed into one process-wide document, and labels ask for
// their text by key through getString4Key(). Fonts follow the same setting through getFont().
//
//   LanguageManager::setLanguageFile();                    // once at launch
//   label->setString(getString4Key("r_continue"));
//   LanguageManager::setNextLanguage();                    // the language button

#include <string>
#include <string_view>

class LanguageManager {
  public:
    LanguageManager() = delete;

    // The engine's language codes by language id: 0 English, 12 Arabic.
    static constexpr int languages[2] = {0, 12};
    static constexpr int kArabicCode = 12;

    static int currentLanguageId;

    // Reads "Language" and parses the file of that language. A file that is missing or does not
    // parse is logged and the document parsed before stays in use.
    static void setLanguageFile();
    // The parsing half of setLanguageFile: the text of a language file replaces the document when
    // it is a JSON object; false, with a log line naming fileName, when it is not (the document
    // parsed before stays in use).
    static bool loadLanguageText(std::string_view text, const char* fileName);
    // The text stored under key in the current document; empty, with a log line, when the document
    // has no such key or its value is not a string. Duplicated keys give their first text.
    static std::string getStringForKey(std::string key);
    static std::string getString(std::string key);

    static void setCurrentLanguage(int id);
    // Switches to the other language, stores it and reloads at once.
    static void setNextLanguage();
    // The name of the stored language, in the language now in effect.
    static std::string getLanguageName();
    static const char* getCurrentLanguageCode();
    // 12 for Arabic, 0 otherwise.
    static int getCurrentLanguage();
};

// The text of key in the current language.
std::string getString4Key(const char* key);
// Font index 0..3 of the current language's table; an index outside it gives font 0.
const char* getFont(int index);

/*
 * Checks how safeFileName turns any text into a file name: letters, digits, "_" and "-" stay,
 * other bytes become "%" and two uppercase hex digits. The first test compares exact spellings;
 * the second checks that no two texts share a name and that a text without a fitting name gets no
 * value.
 */
#include "services/safe_file_name.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(SafeFileName, KeepsOrdinaryIdsAndEscapesEverythingElse) {
    // Escaping works on bytes, so "Ü", two bytes in UTF-8, becomes %C3%9C. The NUL case needs its
    // explicit length of 8, or the string would end at "nul".
    const struct {
        std::string id;
        std::string name;
    } cases[] = {
        {"1234567890", "1234567890"},
        {"user_A-9", "user_A-9"},
        {"_", "_"},
        {"a/b", "a%2Fb"},
        {"..", "%2E%2E"},
        {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"},
        {"a\\b", "a%5Cb"},
        {"50%", "50%25"},
        {std::string("nul\0byte", 8), "nul%00byte"},
        {"Ünï", "%C3%9Cn%C3%AF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(safeFileName(c.id), c.name);
    }
}

TEST(SafeFileName, EveryNameBelongsToOneTextOnly) {
    // Each pair once mapped to one name: the empty text and "_"; a long text cut and completed by a
    // hash, and the short text that spells that very name.
    const std::string longText(300, '/');
    // Entries must differ from each other, or a repeat would count as a clash. "a/b" gives a%2Fb
    // while "a%2Fb" gives a%252Fb, because the percent sign is escaped too.
    const std::string texts[] = {"",
                                 "_",
                                 longText,
                                 std::string(66, '/'),
                                 std::string(67, '/'),
                                 "a/b",
                                 "a%2Fb",
                                 "a_b",
                                 "A/B",
                                 std::string("a\0b", 3),
                                 "a"};
    std::map<std::string, std::string> owners;
    for (const std::string& text : texts) {
        const std::optional<std::string> name = safeFileName(text);
        if (!name) continue;
        EXPECT_LE(name->size(), kSafeFileNameMaxLength);
        // emplace keeps the first owner, so on a clash the message can show both texts.
        const auto [where, fresh] = owners.emplace(*name, text);
        EXPECT_TRUE(fresh) << "\"" << text << "\" and \"" << where->second << "\" share " << *name;
    }
    EXPECT_FALSE(safeFileName("").has_value()) << "the empty text has no name of its own";
    EXPECT_FALSE(safeFileName(longText).has_value()) << "a text too long for a name is refused, not cut";
    // Each slash takes three characters: 66 make 198, 67 make 201.
    EXPECT_TRUE(safeFileName(std::string(66, '/')).has_value()) << "66 escaped bytes still fit";
    EXPECT_FALSE(safeFileName(std::string(67, '/')).has_value());
}

}  // namespace

#include "services/safe_file_name.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SafeFileName, KeepsOrdinaryIdsAndEscapesEverythingElse) {
    const struct {
        std::string id;
        std::string name;
    } cases[] = {
        {"1234567890", "1234567890"},
        {"user_A-9", "user_A-9"},
        {"a/b", "a%2Fb"},
        {"..", "%2E%2E"},
        {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"},
        {"a\\b", "a%5Cb"},
        {"50%", "50%25"},
        {std::string("nul\0byte", 8), "nul%00byte"},
        {"Ünï", "%C3%9Cn%C3%AF"},
        {"", "_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(safeFileName(c.id), c.name);
    }
}

TEST(SafeFileName, DistinctIdsGiveDistinctNames) {
    const std::string ids[] = {"a/b", "a_b", "a%2Fb", "a.b", "a-b", "A/B", "_", ""};
    std::set<std::string> names;
    for (const std::string& id : ids) names.insert(safeFileName(id));
    // "" and "_" both map to "_": the only collision, and both are ids no sign-in gives.
    EXPECT_EQ(names.size(), std::size(ids) - 1);
}

TEST(SafeFileName, VeryLongIdsAreCutButStayDistinct) {
    const std::string a(1000, '/');
    std::string b = a;
    b.back() = 'x';
    const std::string nameA = safeFileName(a);
    const std::string nameB = safeFileName(b);
    EXPECT_LE(nameA.size(), kSafeFileNameMaxLength);
    EXPECT_LE(nameB.size(), kSafeFileNameMaxLength);
    EXPECT_NE(nameA, nameB);
    EXPECT_EQ(nameA.find('/'), std::string::npos);
    EXPECT_EQ(nameA.find('.'), std::string::npos);
}

}  // namespace

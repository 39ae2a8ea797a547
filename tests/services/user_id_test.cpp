#include "services/user_id.h"

#include <gtest/gtest.h>

#include <map>

#include "services/safe_file_name.h"

namespace {

// Ids as the Java side or the settings file may hand them in. Every id accepted has a picture file
// name of its own; every other one is refused before it reaches the store, the record or a file.
TEST(UserId, OnlyIdsThatCanBeStoredWholeAreTaken) {
    const struct {
        const char* what;
        std::string id;
        bool storable;
    } cases[] = {
        {"a Google id", "110248495921238986420", true},
        {"a local profile", "local-0a1b2c3d4e5f6789", true},
        {"a Firebase uid", "Xk9fQ2mW7bTq3LsZpR8vNc1YdE42", true},
        {"letters of other scripts", "معرّف 😀", true},
        {"path characters", "../../outside/evil", true},
        {"an underscore", "_", true},
        {"the longest", std::string(200, 'a'), true},
        {"the longest escaped", std::string(66, '/'), true},
        {"empty", "", false},
        {"too long for a file name", std::string(201, 'a'), false},
        {"too long once escaped", std::string(67, '/'), false},
        {"an embedded NUL", std::string("a\0b", 3), false},
        {"a line break", "a\nb", false},
        {"a DEL", "a\x7f", false},
        {"Latin-1", "caf\xe9", false},
        {"an encoded lone surrogate", "a\xed\xa0\x80", false},
    };
    std::map<std::string, std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isStorableUserId(c.id), c.storable);
        if (!c.storable) continue;
        const std::optional<std::string> name = safeFileName(c.id);
        ASSERT_TRUE(name.has_value());
        EXPECT_TRUE(names.emplace(*name, c.id).second) << "two ids share the file name " << *name;
    }
}

}  // namespace

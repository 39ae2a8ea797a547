// The JSON-lines log of a whole game: every line parses, carries a known event with its fields,
// and the log's own numbers agree with each other.

#include "sim/json_log_writer.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "sim/headless_table.h"
#include "sim/user_policy.h"

namespace {

// Plays one game with the log writer attached and returns the log's lines, each with its line
// break. The log goes to a temporary file that is removed when it is closed.
std::vector<std::string> logOfOneGame(const sim::GameSetup& setup) {
    std::FILE* file = std::tmpfile();
    {
        // The inner scope destroys the table, the policy and the writer before the file is rewound
        // and read. The writer is declared first and so outlives the table that observes through
        // it.
        sim::JsonLogWriter writer(file);
        auto policy = sim::makePolicy(setup.randomUser, static_cast<std::uint64_t>(setup.seed));
        sim::HeadlessTable table(setup, *policy);
        table.addObserver(&writer);
        EXPECT_TRUE(table.play().finished);
    }
    // Drained after the table is gone, so that objects the game left to the pool are not carried
    // into later tests.
    engine::AutoreleasePool::drain();
    std::rewind(file);
    std::vector<std::string> lines;
    // A line of 8192 characters or more would be split into two entries, and the first part would
    // then fail to parse.
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, file)) lines.emplace_back(buffer);
    std::fclose(file);
    return lines;
}

// A card is a rank followed by a suit, two characters in all. Ten is written T, so "TH" passes and
// "10H" fails on its length.
bool isCardText(const rapidjson::Value& v) {
    if (!v.IsString() || v.GetStringLength() != 2) return false;
    const std::string text = v.GetString();
    return std::string("23456789TJQKA").find(text[0]) != std::string::npos &&
           std::string("HCDS").find(text[1]) != std::string::npos;
}

TEST(JsonLogWriterTest, AWholeGameIsOneValidEventPerLine) {
    engine::setLogLevel(engine::LogLevel::Error);
    sim::GameSetup setup;
    setup.seed = 21;
    setup.partner = true;
    const auto lines = logOfOneGame(setup);
    ASSERT_FALSE(lines.empty());

    // The fields that must be present for each event; further ones are allowed. An event missing
    // from this map fails the test, so a new kind of event has to be entered here.
    const std::map<std::string, std::vector<const char*>> fields = {
        {"game", {"game", "seed", "variant", "partner", "training", "user"}},
        {"deal", {"deal", "srand", "hands"}},
        {"kingdom", {"seat"}},
        {"bid", {"seat", "bid"}},
        {"double", {"seat", "mask"}},
        {"play", {"seat", "card"}},
        {"pass", {"seat"}},
        {"score", {"seat", "score", "change"}},
        {"trick", {"leader", "winner"}},
        {"round", {"deal", "bid", "scores", "totals"}},
        {"end", {"totals", "win"}},
    };
    std::map<std::string, int> counts;
    // Cards already played in the current deal. The set is emptied at each deal event, since the
    // same cards come back in the next deal.
    std::set<std::string> cardsThisDeal;
    for (const auto& line : lines) {
        rapidjson::Document doc;
        ASSERT_FALSE(doc.Parse(line.c_str()).HasParseError()) << line;
        ASSERT_TRUE(doc.IsObject() && doc.HasMember("event")) << line;
        const std::string event = doc["event"].GetString();
        ASSERT_TRUE(fields.count(event)) << line;
        for (const char* key : fields.at(event)) EXPECT_TRUE(doc.HasMember(key)) << key << " in " << line;
        ++counts[event];
        if (event == "deal") {
            cardsThisDeal.clear();
            ASSERT_EQ(doc["hands"].Size(), 4u);
            std::set<std::string> dealt;
            for (const auto& hand : doc["hands"].GetArray()) {
                ASSERT_EQ(hand.Size(), 13u);
                for (const auto& card : hand.GetArray()) {
                    EXPECT_TRUE(isCardText(card)) << line;
                    dealt.insert(card.GetString());
                }
            }
            // Four hands of 13 make 52, and a set of that size means that no card was dealt twice.
            EXPECT_EQ(dealt.size(), 52u);
            // The shuffle seed is the game's seed plus the deal number, so with seed 21 deal 3 has
            // 24. This lets a single deal be repeated from its log line.
            EXPECT_EQ(doc["srand"].GetInt64(), setup.seed + doc["deal"].GetInt());
        } else if (event == "play") {
            EXPECT_TRUE(isCardText(doc["card"])) << line;
            EXPECT_TRUE(cardsThisDeal.insert(doc["card"].GetString()).second) << "played twice: " << line;
        }
    }
    EXPECT_EQ(counts["game"], 1);
    // Four kingdoms of five deals each give the 20 deals, and each deal must be closed by its
    // round event.
    EXPECT_EQ(counts["deal"], 20);
    EXPECT_EQ(counts["round"], 20);
    EXPECT_EQ(counts["kingdom"], 4);
    EXPECT_EQ(counts["end"], 1);
    EXPECT_GT(counts["trick"], 0);

    rapidjson::Document first;
    first.Parse(lines.front().c_str());
    EXPECT_STREQ(first["event"].GetString(), "game");
    EXPECT_STREQ(first["variant"].GetString(), "classic");
    EXPECT_TRUE(first["partner"].GetBool());
    EXPECT_STREQ(first["user"].GetString(), "ai");
    rapidjson::Document last;
    last.Parse(lines.back().c_str());
    EXPECT_STREQ(last["event"].GetString(), "end");
}

}  // namespace

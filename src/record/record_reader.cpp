/*
 * Turns the text of a record file into games, each a setup followed by its events. readRecordFile
 * loads the bytes and hands them to parseRecords, which cuts them at newlines, parses each
 * non-blank line as a JSON object and passes it by its "event" name to readSetup or readEvent.
 * Both pull their fields through the line's LineReader, which keeps the reason for a refusal. A
 * game line opens a new game and later events join the last one opened, so line order matters.
 * Each line is judged by itself; whether a seat holds the card it plays is not checked here.
 */
#include "record/record_reader.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <limits>

#include "record/card_notation.h"

namespace {

using Json = rapidjson::Value;
using Kind = RecordEvent::Kind;

// What one line says, or why it cannot be read.
struct LineReader {
    // Refers to the document parsed in parseRecords, so the reader must not outlive it.
    const Json& object;
    std::string error;

    // Keeps the first message and drops later ones, so the most specific reason survives. It
    // returns false so that a check can fail and leave in one statement.
    bool fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    // The pointer leads into the parsed document. A missing member counts as an error here, so
    // optional members are tested with HasMember first.
    const Json* member(const char* name) {
        auto found = object.FindMember(name);
        if (found == object.MemberEnd()) {
            fail(std::string("\"") + name + "\" is missing");
            return nullptr;
        }
        return &found->value;
    }

    // The out value is written only when the check passes. IsInt64 also refuses 5.0, which is
    // parsed as a double, and "5", which is a text.
    bool integer(const char* name, std::int64_t low, std::int64_t high, std::int64_t& out) {
        const Json* value = member(name);
        if (!value) return false;
        if (!value->IsInt64() || value->GetInt64() < low || value->GetInt64() > high)
            return fail(std::string("\"") + name + "\" is not a whole number from " + std::to_string(low) +
                        " to " + std::to_string(high));
        out = value->GetInt64();
        return true;
    }

    // The check runs on 64 bits first, so 4294967297 is refused as out of range rather than
    // narrowed to 1; the cast is then exact.
    bool integer(const char* name, int low, int high, int& out) {
        std::int64_t wide = 0;
        if (!integer(name, std::int64_t{low}, std::int64_t{high}, wide)) return false;
        out = static_cast<int>(wide);
        return true;
    }

    bool seat(const char* name, int& out) { return integer(name, 0, 3, out); }

    bool contract(const char* name, BidType& out) {
        if (!integer(name, 1, 32, out)) return false;
        // The range alone would let through sums such as 3 or 12; a contract is one single bit.
        // The out value is already written when this fails, so callers must discard it.
        if (out != 1 && out != 2 && out != 4 && out != 8 && out != 16 && out != 32)
            return fail(std::string("\"") + name + "\" is not a contract (1, 2, 4, 8, 16 or 32)");
        return true;
    }

    bool boolean(const char* name, bool& out) {
        const Json* value = member(name);
        if (!value) return false;
        if (!value->IsBool()) return fail(std::string("\"") + name + "\" is not true or false");
        out = value->GetBool();
        return true;
    }

    bool string(const char* name, std::string& out) {
        const Json* value = member(name);
        if (!value) return false;
        if (!value->IsString()) return fail(std::string("\"") + name + "\" is not a text");
        // Copied by length, so a text with a zero character inside is not cut there.
        out.assign(value->GetString(), value->GetStringLength());
        return true;
    }

    // Takes the value itself rather than a member name, because cards also stand as elements of
    // the "hands" arrays; `what` names the place in the message.
    bool card(const Json& value, Card& out, const char* what) {
        if (!value.IsString()) return fail(std::string(what) + " is not a card");
        const auto parsed = parseCardNotation({value.GetString(), value.GetStringLength()});
        if (!parsed) return fail(std::string(what) + " \"" + value.GetString() + "\" is not a card");
        out = *parsed;
        return true;
    }

    bool scores(const char* name, SeatScores& out) {
        const Json* value = member(name);
        if (!value) return false;
        if (!value->IsArray() || value->Size() != 4)
            return fail(std::string("\"") + name + "\" is not a list of four numbers");
        // Elements before a bad one are already stored when this fails, so a failed result is not
        // to be used.
        for (rapidjson::SizeType i = 0; i < 4; ++i) {
            if (!(*value)[i].IsInt())
                return fail(std::string("\"") + name + "\" is not a list of four numbers");
            out[i] = (*value)[i].GetInt();
        }
        return true;
    }

    bool hands(DealtHands& out) {
        const Json* value = member("hands");
        if (!value) return false;
        if (!value->IsArray() || value->Size() != 4) return fail("\"hands\" is not four hands");
        for (rapidjson::SizeType s = 0; s < 4; ++s) {
            const Json& hand = (*value)[s];
            if (!hand.IsArray() || hand.Size() != 13) return fail("a hand of \"hands\" is not 13 cards");
            for (rapidjson::SizeType k = 0; k < 13; ++k) {
                // The message has been set by card, so false is enough here. Whether the 52 cards
                // differ from each other is left to whoever uses the deal.
                if (!card(hand[k], out[s][k], "a card of \"hands\"")) return false;
            }
        }
        return true;
    }
};

// The chain of || stops at the first member that fails. "seats" and "mode" are optional, and
// without them the fields of the setup keep their initial values.
bool readSetup(LineReader& line, RecordSetup& setup) {
    std::string variant;
    if (!line.integer("game", 0, std::numeric_limits<int>::max(), setup.game) ||
        !line.integer("seed", std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<std::int64_t>::max(), setup.seed) ||
        !line.string("variant", variant) || !line.boolean("partner", setup.partner) ||
        !line.integer("training", 0, 32, setup.training) || !line.string("user", setup.user))
        return false;
    if (variant != "classic" && variant != "complex")
        return line.fail("\"variant\" is not classic or complex");
    // The test comes first because operator[] requires the member to exist.
    if (line.object.HasMember("seats")) {
        const auto& seats = line.object["seats"];
        if (!seats.IsArray() || seats.Size() != 4) return line.fail("\"seats\" is not four levels");
        setup.strongSeats = 0;
        for (rapidjson::SizeType s = 0; s < 4; ++s) {
            const std::string level = seats[s].IsString() ? seats[s].GetString() : "";
            if (level != "standard" && level != "strong")
                return line.fail("a level of \"seats\" is not standard or strong");
            // One bit per seat, seat 0 lowest: with strong levels at seats 1 and 3 the mask is 2 +
            // 8 = 10.
            if (level == "strong") setup.strongSeats |= 1 << s;
        }
    }
    setup.complex = variant == "complex";
    const int t = setup.training;
    // The range check above still lets through values such as 5, so the allowed ones are listed.
    if (t != 0 && t != 1 && t != 2 && t != 4 && t != 8 && t != 16 && t != 32)
        return line.fail("\"training\" is not 0 or a contract");
    if (line.object.HasMember("mode")) {
        std::string mode;
        if (!line.string("mode", mode)) return false;
        if (mode == "training") {
            setup.stake = 0;
        } else if (mode == "public") {
            setup.stake = 10;
        } else if (mode == "expert") {
            setup.stake = 20;
        } else {
            return line.fail("\"mode\" is not training, public or expert");
        }
        // Set only when the line names a mode, so a stake of 0 from "training" can be told from a
        // line that has no mode at all.
        setup.hasMode = true;
    }
    return true;
}

// Sets the kind and the fields that belong to it; the other fields keep their initial values. On
// false the event may be half filled, and parseRecords drops it.
bool readEvent(LineReader& line, const std::string& name, RecordEvent& event) {
    constexpr std::int64_t kSrandLow = 0;
    // The srand value may use the full range of an unsigned, up to 4294967295 where that has 32
    // bits, which an int could not hold; hence the 64-bit bounds.
    constexpr std::int64_t kSrandHigh = std::numeric_limits<unsigned>::max();
    if (name == "deal") {
        event.kind = Kind::Deal;
        return line.integer("deal", 0, 1000, event.deal) &&
               line.integer("srand", kSrandLow, kSrandHigh, event.srand) && line.hands(event.hands);
    }
    if (name == "kingdom" || name == "pass") {
        event.kind = name == "kingdom" ? Kind::Kingdom : Kind::Pass;
        return line.seat("seat", event.seat);
    }
    if (name == "bid") {
        event.kind = Kind::Bid;
        return line.seat("seat", event.seat) && line.contract("bid", event.bid);
    }
    if (name == "double") {
        event.kind = Kind::Double;
        return line.seat("seat", event.seat) && line.integer("mask", 0, 511, event.mask);
    }
    if (name == "play") {
        event.kind = Kind::Play;
        if (!line.seat("seat", event.seat)) return false;
        const Json* value = line.member("card");
        // The card is read only if the member was found; && keeps the null pointer from being
        // dereferenced.
        return value && line.card(*value, event.card, "\"card\"");
    }
    if (name == "score") {
        event.kind = Kind::Score;
        constexpr int kLimit = 1000000;
        return line.seat("seat", event.seat) && line.integer("score", -kLimit, kLimit, event.score) &&
               line.integer("change", -kLimit, kLimit, event.change);
    }
    if (name == "trick") {
        event.kind = Kind::Trick;
        return line.seat("leader", event.leader) && line.seat("winner", event.winner);
    }
    if (name == "round") {
        event.kind = Kind::Round;
        return line.integer("deal", 0, 1000, event.deal) && line.contract("bid", event.bid) &&
               line.scores("scores", event.scores) && line.scores("totals", event.totals);
    }
    if (name == "end") {
        event.kind = Kind::End;
        return line.scores("totals", event.totals) && line.boolean("win", event.win);
    }
    // An unknown name is an error, not something to skip: an event silently left out would make
    // the game seem to go on differently.
    return line.fail("\"" + name + "\" is not an event of a record");
}

}  // namespace

RecordFileContent parseRecords(std::string_view text) {
    // Filled as the lines are read and returned as it stands on an error, so the games and events
    // before the bad line stay available.
    RecordFileContent content;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            // The writer ends every line with its newline in the same write: a line without one was
            // cut short by a crash.
            content.tornTail = true;
            break;
        }
        // Counted before blank lines are skipped, so the numbers match those of a text editor.
        ++lineNumber;
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        // A carriage return counts as blank. At the end of a line with content it does no harm
        // either, being white space to JSON.
        if (raw.find_first_not_of(" \t\r") == std::string_view::npos) continue;

        auto failAt = [&](std::string message) {
            content.error = RecordError{lineNumber, std::move(message)};
            return content;
        };
        rapidjson::Document document;
        document.Parse(raw.data(), raw.size());
        // Looking up members is valid only on an object, so a line such as [1] or 7 must be turned
        // away before LineReader sees it.
        if (document.HasParseError() || !document.IsObject()) return failAt("not a JSON object");
        LineReader line{document, {}};
        std::string name;
        if (!line.string("event", name)) return failAt(line.error);
        if (name == "game") {
            GameRecord game;
            game.setup.line = lineNumber;
            if (!readSetup(line, game.setup)) return failAt(line.error);
            // From here on, back() is this game, and the events that follow are added to it.
            content.games.push_back(std::move(game));
            continue;
        }
        // Guards the back() below, which is undefined on an empty vector.
        if (content.games.empty()) return failAt("an event before the first game line");
        RecordEvent event;
        event.line = lineNumber;
        if (!readEvent(line, name, event)) return failAt(line.error);
        content.games.back().events.push_back(event);
    }
    return content;
}

RecordFileContent readRecordFile(const std::string& path) {
    // Opened as binary so that no line ending is translated and the text holds the bytes of the
    // file.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        RecordFileContent content;
        content.error = RecordError{0, "cannot be opened"};
        return content;
    }
    std::string text;
    char chunk[8192];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
    // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
    // before the file is closed. After an error the part already read is thrown away, since it
    // would look like a torn record.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        RecordFileContent content;
        content.error = RecordError{0, "cannot be read"};
        return content;
    }
    return parseRecords(text);
}

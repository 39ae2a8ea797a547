/*
 * Writes the record's lines with RapidJSON. formatSetup and appendEvent take the thread's shared
 * writer from lineWriter, write one object key by key and let finish copy the text and a newline
 * into a string. formatEvent wraps appendEvent, and formatRecord joins the setup line and the
 * event lines. Keys come out in the order of the calls, so reordering calls changes the text.
 */
#include "record/record_format.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "record/card_notation.h"

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void key(JsonWriter& out, const char* name) {
    out.Key(name);
}

void number(JsonWriter& out, const char* name, std::int64_t value) {
    out.Key(name);
    out.Int64(value);
}

// The length is passed along, so the text is not cut at a zero byte.
void text(JsonWriter& out, const char* name, const std::string& value) {
    out.Key(name);
    out.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

// Writes a bare value: the caller writes the key first, or has an array open as for the hands.
void card(JsonWriter& out, Card value) {
    const std::string notation = cardNotation(value);
    out.String(notation.c_str(), static_cast<rapidjson::SizeType>(notation.size()));
}

void scores(JsonWriter& out, const char* name, const SeatScores& values) {
    out.Key(name);
    out.StartArray();
    for (int value : values) out.Int(value);
    out.EndArray();
}

// One buffer and writer per thread, emptied for each line: the simulator writes millions of lines,
// and a fresh buffer and writer stack for each cost more than writing the line.
JsonWriter& lineWriter(rapidjson::StringBuffer*& buffer) {
    thread_local rapidjson::StringBuffer lineBuffer;
    thread_local JsonWriter writer(lineBuffer);
    // Both resets are needed: Clear empties the old text, and Reset makes the writer ready for a
    // new root object after the last one was completed.
    lineBuffer.Clear();
    writer.Reset(lineBuffer);
    // Calls on the same thread share this buffer and writer, so a line has to be finished before
    // the next lineWriter call.
    buffer = &lineBuffer;
    return writer;
}

void finish(const rapidjson::StringBuffer& buffer, std::string& line) {
    // Copies the text out before the buffer is used again, and appends, so what the string already
    // held stays in front.
    line.append(buffer.GetString(), buffer.GetSize());
    line += '\n';
}

}  // namespace

const char* modeName(int stake) {
    if (stake == 10) return "public";
    if (stake == 20) return "expert";
    return "training";
}

std::string formatSetup(const RecordSetup& setup) {
    rapidjson::StringBuffer* buffer = nullptr;
    JsonWriter& out = lineWriter(buffer);
    out.StartObject();
    text(out, "event", "game");
    number(out, "game", setup.game);
    number(out, "seed", setup.seed);
    text(out, "variant", setup.complex ? "complex" : "classic");
    key(out, "partner");
    out.Bool(setup.partner);
    number(out, "training", setup.training);
    text(out, "user", setup.user);
    // Left out when the setup names no mode; otherwise modeName would write "training" for a stake
    // of 0 that was never given.
    if (setup.hasMode) text(out, "mode", modeName(setup.stake));
    if (setup.strongSeats != 0) {
        key(out, "seats");
        out.StartArray();
        for (int seat = 0; seat < 4; ++seat) {
            // Shift binds tighter than &, so this tests the seat's own bit: strongSeats 5 gives
            // strong, standard, strong, standard.
            const char* level = (setup.strongSeats >> seat & 1) != 0 ? "strong" : "standard";
            out.String(level);
        }
        out.EndArray();
    }
    out.EndObject();
    std::string line;
    finish(*buffer, line);
    return line;
}

std::string formatEvent(const RecordEvent& event) {
    std::string line;
    appendEvent(line, event);
    return line;
}

void appendEvent(std::string& line, const RecordEvent& event) {
    using Kind = RecordEvent::Kind;
    rapidjson::StringBuffer* buffer = nullptr;
    JsonWriter& out = lineWriter(buffer);
    out.StartObject();
    text(out, "event", eventName(event.kind));
    // The fields written for a kind are the ones sameEvent compares, so the two switches have to
    // change together.
    switch (event.kind) {
        case Kind::Deal:
            number(out, "deal", event.deal);
            number(out, "srand", event.srand);
            key(out, "hands");
            out.StartArray();
            for (const auto& hand : event.hands) {
                out.StartArray();
                for (Card c : hand) card(out, c);
                out.EndArray();
            }
            out.EndArray();
            break;
        case Kind::Kingdom:
        case Kind::Pass:
            number(out, "seat", event.seat);
            break;
        case Kind::Bid:
            number(out, "seat", event.seat);
            number(out, "bid", event.bid);
            break;
        case Kind::Double:
            number(out, "seat", event.seat);
            number(out, "mask", event.mask);
            break;
        case Kind::Play:
            number(out, "seat", event.seat);
            key(out, "card");
            card(out, event.card);
            break;
        case Kind::Score:
            number(out, "seat", event.seat);
            number(out, "score", event.score);
            number(out, "change", event.change);
            break;
        case Kind::Trick:
            number(out, "leader", event.leader);
            number(out, "winner", event.winner);
            break;
        case Kind::Round:
            number(out, "deal", event.deal);
            number(out, "bid", event.bid);
            scores(out, "scores", event.scores);
            scores(out, "totals", event.totals);
            break;
        case Kind::End:
            scores(out, "totals", event.totals);
            key(out, "win");
            out.Bool(event.win);
            break;
    }
    out.EndObject();
    finish(*buffer, line);
}

std::string formatRecord(const GameRecord& record) {
    std::string text = formatSetup(record.setup);
    // A line is formatted and copied out before the next one starts, as they share one writer.
    for (const RecordEvent& event : record.events) text += formatEvent(event);
    return text;
}

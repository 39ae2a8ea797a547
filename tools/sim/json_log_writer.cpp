/*
 * Turns game events into JSON lines held in buffer_. The game line is built here, while the other
 * events pass through recorder_, whose callback appends to the same buffer. Nothing reaches the
 * file before flush(), which runs at the end of a game and on destruction.
 */
#include "sim/json_log_writer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>

#include "record/record_format.h"

namespace sim {

JsonLogWriter::JsonLogWriter(std::FILE* out)
    : out_(out), recorder_([this](const RecordEvent& event) { appendEvent(buffer_, event); }) {}

bool JsonLogWriter::flush() {
    // After one failure nothing more is written, so the log never resumes past a gap.
    if (failed_) return false;
    // Cleared so that an errno left by an earlier call is not taken for the reason of this
    // failure.
    errno = 0;
    const bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), out_) == buffer_.size() &&
                         std::fflush(out_) == 0 && !std::ferror(out_);
    buffer_.clear();
    if (!written) {
        failed_ = true;
        writeError_ = errno;
    }
    return written;
}

// The record's game line, and the seats' levels when a seat plays at the strong level.
void JsonLogWriter::onGame(const GameSetup& setup) {
    rapidjson::StringBuffer line;
    rapidjson::Writer<rapidjson::StringBuffer> json(line);
    json.StartObject();
    json.Key("event");
    json.String("game");
    json.Key("game");
    json.Int(setup.game);
    json.Key("seed");
    json.Int64(setup.seed);
    json.Key("variant");
    json.String(setup.complex ? "complex" : "classic");
    json.Key("partner");
    json.Bool(setup.partner);
    json.Key("training");
    json.Int(setup.training);
    json.Key("user");
    json.String(setup.randomUser ? "random" : "ai");
    if (setup.strongSeats != 0) {
        json.Key("seats");
        json.StartArray();
        // strongSeats 4 gives standard, standard, strong, standard.
        for (int seat = 0; seat < 4; ++seat)
            json.String((setup.strongSeats >> seat & 1) != 0 ? "strong" : "standard");
        json.EndArray();
    }
    json.EndObject();
    buffer_.append(line.GetString(), line.GetSize());
    buffer_ += '\n';
}

void JsonLogWriter::onEnd(const SeatScores& totals, bool win) {
    recorder_.onEnd(totals, win);
    flush();
}

}  // namespace sim

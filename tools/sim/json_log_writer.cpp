#include "sim/json_log_writer.h"

#include <cerrno>

#include "sim/card_text.h"

namespace sim {

void JsonLogWriter::begin(const char* event) {
    buffer_ += "{\"event\":\"";
    buffer_ += event;
    buffer_ += '"';
}

void JsonLogWriter::field(const char* key, long long value) {
    buffer_ += ",\"";
    buffer_ += key;
    buffer_ += "\":";
    buffer_ += std::to_string(value);
}

void JsonLogWriter::field(const char* key, bool value) {
    buffer_ += ",\"";
    buffer_ += key;
    buffer_ += value ? "\":true" : "\":false";
}

// Only the writer's own fixed texts come here, so no escaping is needed.
void JsonLogWriter::field(const char* key, const char* text) {
    buffer_ += ",\"";
    buffer_ += key;
    buffer_ += "\":\"";
    buffer_ += text;
    buffer_ += '"';
}

void JsonLogWriter::field(const char* key, const SeatScores& values) {
    buffer_ += ",\"";
    buffer_ += key;
    buffer_ += "\":[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) buffer_ += ',';
        buffer_ += std::to_string(values[i]);
    }
    buffer_ += ']';
}

void JsonLogWriter::card(Card c) {
    const auto text = cardText(c);
    buffer_ += '"';
    buffer_.append(text.data(), text.size());
    buffer_ += '"';
}

void JsonLogWriter::end() {
    buffer_ += "}\n";
}

bool JsonLogWriter::flush() {
    if (failed_) return false;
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

void JsonLogWriter::onGame(const GameSetup& setup) {
    begin("game");
    field("game", static_cast<long long>(setup.game));
    field("seed", static_cast<long long>(setup.seed));
    field("variant", setup.complex ? "complex" : "classic");
    field("partner", setup.partner);
    field("training", static_cast<long long>(setup.training));
    field("user", setup.randomUser ? "random" : "ai");
    if (setup.strongSeats != 0) {
        buffer_ += ",\"seats\":[";
        for (int seat = 0; seat < 4; ++seat) {
            if (seat) buffer_ += ',';
            buffer_ += (setup.strongSeats >> seat & 1) != 0 ? "\"strong\"" : "\"standard\"";
        }
        buffer_ += ']';
    }
    end();
}

void JsonLogWriter::onDeal(int deal, std::int64_t srandValue, const Hands& hands) {
    begin("deal");
    field("deal", static_cast<long long>(deal));
    field("srand", static_cast<long long>(srandValue));
    buffer_ += ",\"hands\":[";
    for (std::size_t seat = 0; seat < hands.size(); ++seat) {
        if (seat) buffer_ += ',';
        buffer_ += '[';
        for (std::size_t slot = 0; slot < hands[seat].size(); ++slot) {
            if (slot) buffer_ += ',';
            card(hands[seat][slot]);
        }
        buffer_ += ']';
    }
    buffer_ += ']';
    end();
}

void JsonLogWriter::onKingdom(int seat) {
    begin("kingdom");
    field("seat", static_cast<long long>(seat));
    end();
}

void JsonLogWriter::onBid(int seat, BidType bid) {
    begin("bid");
    field("seat", static_cast<long long>(seat));
    field("bid", static_cast<long long>(bid));
    end();
}

void JsonLogWriter::onDouble(int seat, int mask) {
    begin("double");
    field("seat", static_cast<long long>(seat));
    field("mask", static_cast<long long>(mask));
    end();
}

void JsonLogWriter::onPlay(int seat, Card c) {
    begin("play");
    field("seat", static_cast<long long>(seat));
    buffer_ += ",\"card\":";
    card(c);
    end();
}

void JsonLogWriter::onPass(int seat) {
    begin("pass");
    field("seat", static_cast<long long>(seat));
    end();
}

void JsonLogWriter::onScore(int seat, int score, int change) {
    begin("score");
    field("seat", static_cast<long long>(seat));
    field("score", static_cast<long long>(score));
    field("change", static_cast<long long>(change));
    end();
}

void JsonLogWriter::onTrick(int leader, int winner) {
    begin("trick");
    field("leader", static_cast<long long>(leader));
    field("winner", static_cast<long long>(winner));
    end();
}

void JsonLogWriter::onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores& totals) {
    begin("round");
    field("deal", static_cast<long long>(deal));
    field("bid", static_cast<long long>(bid));
    field("scores", scores);
    field("totals", totals);
    end();
}

void JsonLogWriter::onEnd(const SeatScores& totals, bool win) {
    begin("end");
    field("totals", totals);
    field("win", win);
    end();
    flush();
}

}  // namespace sim

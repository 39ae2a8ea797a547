#include "sim/sim_stats.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>

#include "sim/one_line_json_writer.h"

namespace sim {
namespace {

constexpr const char* kContractNames[] = {"K", "Q", "D", "L", "T", "C"};

// A number with a fixed count of decimals ("-6.50" for 2), as the summary has always shown them;
// the writer's own shortest form would drop the trailing zeros.
template <class Writer>
void fixed(Writer& json, double value, int decimals) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    json.RawValue(text, static_cast<std::size_t>(length), rapidjson::kNumberType);
}

// A value that `write` writes on one line, put in the pretty document as it is.
template <class Write>
void oneLine(rapidjson::PrettyWriter<rapidjson::StringBuffer>& json, rapidjson::Type type, Write write) {
    rapidjson::StringBuffer line;
    OneLineJsonWriter writer(line);
    write(writer);
    json.RawValue(line.GetString(), line.GetSize(), type);
}

int contractIndex(BidType bid) {
    for (int i = 0; i < 6; ++i) {
        if (bid == (1 << i)) return i;
    }
    return -1;
}

}  // namespace

void SimStats::onRound(int /*deal*/, BidType bid, const SeatScores& scores, const SeatScores& /*totals*/) {
    ++deals_;
    const int index = contractIndex(bid);
    if (index < 0) return;
    auto& sums = contractScores_[static_cast<std::size_t>(index)];
    for (std::size_t s = 0; s < 4; ++s) sums[s] += scores[s];
    ++contractDeals_[static_cast<std::size_t>(index)];
}

void SimStats::onEnd(const SeatScores& totals, bool win) {
    ++games_;
    if (win) ++wins_;
    for (std::size_t s = 0; s < 4; ++s) {
        totals_[s] += totals[s];
        squares_[s] += static_cast<double>(totals[s]) * totals[s];
    }
}

void SimStats::setSeatLevels(int strongSeats, const DecisionTimes* times) {
    strongSeats_ = strongSeats;
    times_ = times;
}

double SimStats::meanTotal(int seat) const {
    return games_ > 0 ? static_cast<double>(totals_[static_cast<std::size_t>(seat)]) / games_ : 0.0;
}

double SimStats::confidence95(int seat) const {
    if (games_ < 2) return 0.0;
    const double n = games_;
    const double mean = meanTotal(seat);
    const double variance = (squares_[static_cast<std::size_t>(seat)] - n * mean * mean) / (n - 1);
    return 1.96 * std::sqrt(std::max(variance, 0.0) / n);
}

void SimStats::print(std::FILE* out, double seconds, int stalled, std::size_t violations) const {
    const double games = games_ > 0 ? games_ : 1;
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> json(buffer);
    json.SetIndent(' ', 2);
    json.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    json.StartObject();
    json.Key("games");
    json.Int(games_);
    json.Key("deals");
    json.Int64(deals_);
    json.Key("seconds");
    fixed(json, seconds, 3);
    json.Key("games_per_second");
    fixed(json, seconds > 0 ? games_ / seconds : 0.0, 1);
    json.Key("user_wins");
    json.Int(wins_);
    json.Key("user_losses");
    json.Int(losses());
    json.Key("stalled_games");
    json.Int(stalled);
    json.Key("rule_violations");
    json.Uint64(violations);
    json.Key("average_total");
    json.StartArray();
    for (const long long total : totals_) fixed(json, static_cast<double>(total) / games, 1);
    json.EndArray();

    // The small objects stand on one line each: the seats' array, the decision times, each contract.
    json.Key("seats");
    oneLine(json, rapidjson::kArrayType, [this](OneLineJsonWriter& seats) {
        seats.StartArray();
        for (int s = 0; s < 4; ++s) {
            seats.StartObject();
            seats.Key("level");
            seats.String((strongSeats_ >> s & 1) != 0 ? "strong" : "standard");
            seats.Key("mean_total");
            fixed(seats, meanTotal(s), 2);
            seats.Key("ci95");
            fixed(seats, confidence95(s), 2);
            seats.EndObject();
        }
        seats.EndArray();
    });
    if (times_ != nullptr && times_->decisions > 0) {
        json.Key("strong_decisions");
        oneLine(json, rapidjson::kObjectType, [this](OneLineJsonWriter& decisions) {
            decisions.StartObject();
            decisions.Key("count");
            decisions.Int64(times_->decisions);
            decisions.Key("mean_ms");
            fixed(decisions, 1000.0 * times_->totalSeconds / static_cast<double>(times_->decisions), 3);
            decisions.Key("worst_ms");
            fixed(decisions, 1000.0 * times_->worstSeconds, 3);
            decisions.EndObject();
        });
    }
    json.Key("average_score_per_contract");
    json.StartObject();
    for (int i = 0; i < kContracts; ++i) {
        const long count = contractDeals_[static_cast<std::size_t>(i)];
        if (count == 0) continue;
        json.Key(kContractNames[i]);
        oneLine(json, rapidjson::kObjectType, [&](OneLineJsonWriter& contract) {
            contract.StartObject();
            contract.Key("deals");
            contract.Int64(count);
            contract.Key("seats");
            contract.StartArray();
            for (const long long sum : contractScores_[static_cast<std::size_t>(i)])
                fixed(contract, static_cast<double>(sum) / static_cast<double>(count), 2);
            contract.EndArray();
            contract.EndObject();
        });
    }
    json.EndObject();
    json.EndObject();
    std::fwrite(buffer.GetString(), 1, buffer.GetSize(), out);
    std::fputc('\n', out);
}

}  // namespace sim

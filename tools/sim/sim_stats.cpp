/*
 * Adds up the results of games and writes them as one JSON object that can be read back. As an
 * observer, SimStats collects sums in onRound and onEnd; add joins the sums of other games. print
 * derives means and intervals from the sums and writes both, and addSummary reads the sums of such
 * a text back, so averages are computed afresh from joined sums instead of being averaged again.
 * The key names and the contract order are shared by print and addSummary and must change
 * together.
 */
#include "sim/sim_stats.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "sim/one_line_json_writer.h"

namespace sim {
namespace {

// Indexed by contractIndex and used as JSON keys by print and addSummary; with changed names or
// order, summaries already written would no longer be read right.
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
    // The pretty writer does not look into a raw value, so its indentation does not apply there.
    // `type` must be the kind of value that `write` emits.
    rapidjson::StringBuffer line;
    OneLineJsonWriter writer(line);
    write(writer);
    json.RawValue(line.GetString(), line.GetSize(), type);
}

// A contract is a single bit: 1 gives 0, 16 gives 4, 32 gives 5. Zero or a mask with several bits,
// such as 3, gives -1.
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
    // The deal is already counted in deals_, so the contracts' counts can add up to less than
    // deals_.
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
        // Multiplied as double, so a large total cannot overflow an integer. confidence95 needs
        // these sums of squares.
        squares_[s] += static_cast<double>(totals[s]) * totals[s];
    }
}

void SimStats::setSeatLevels(int strongSeats, const DecisionTimes* times) {
    strongSeats_ = strongSeats;
    // Kept as a pointer, not copied: the caller's object must live until print has run.
    times_ = times;
}

double SimStats::meanTotal(int seat) const {
    return games_ > 0 ? static_cast<double>(totals_[static_cast<std::size_t>(seat)]) / games_ : 0.0;
}

double SimStats::confidence95(int seat) const {
    if (games_ < 2) return 0.0;
    const double n = games_;
    const double mean = meanTotal(seat);
    // Sample variance from the sums alone: totals 10, 20 and 30 give squares 1400 and mean 20, so
    // (1400 - 3 * 400) / 2 = 100, and the result is 1.96 * sqrt(100 / 3), about 11.32.
    const double variance = (squares_[static_cast<std::size_t>(seat)] - n * mean * mean) / (n - 1);
    // Rounding can leave a variance that should be zero slightly negative, and sqrt would then
    // give NaN.
    return 1.96 * std::sqrt(std::max(variance, 0.0) / n);
}

void SimStats::print(std::FILE* out, double seconds, int stalled, std::size_t violations) const {
    // With no games the sums are zero, so dividing by 1 prints averages of 0.0; the count under
    // "games" stays 0.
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
            // Shifts before masking: with strongSeats_ 5, seats 0 and 2 are strong. addSummary
            // rebuilds the mask from these words.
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
            // 0.5 seconds over 200 decisions print as 2.500. The condition above keeps the divisor
            // from being zero.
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
        // A contract that was not played is left out here and under "sums"; addSummary accepts it
        // only when both or neither are there.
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

    json.Key("sums");
    json.StartObject();
    json.Key("totals");
    json.StartArray();
    for (const long long total : totals_) json.Int64(total);
    json.EndArray();
    json.Key("squares");
    json.StartArray();
    // Totals are whole numbers, so the sums of their squares need no decimals.
    for (const double square : squares_) fixed(json, square, 0);
    json.EndArray();
    for (int i = 0; i < kContracts; ++i) {
        if (contractDeals_[static_cast<std::size_t>(i)] == 0) continue;
        json.Key(kContractNames[i]);
        json.StartArray();
        for (const long long sum : contractScores_[static_cast<std::size_t>(i)]) json.Int64(sum);
        json.EndArray();
    }
    json.EndObject();
    json.EndObject();
    std::fwrite(buffer.GetString(), 1, buffer.GetSize(), out);
    std::fputc('\n', out);
}

void RunFigures::add(const RunFigures& other) {
    seconds += other.seconds;
    stalled += other.stalled;
    violations += other.violations;
    times.add(other.times);
}

// Only sums are joined; means and intervals follow from them when asked for. strongSeats_, times_
// and levelsRead_ keep their values.
void SimStats::add(const SimStats& other) {
    games_ += other.games_;
    deals_ += other.deals_;
    wins_ += other.wins_;
    for (std::size_t s = 0; s < 4; ++s) {
        totals_[s] += other.totals_[s];
        squares_[s] += other.squares_[s];
    }
    for (std::size_t i = 0; i < kContracts; ++i) {
        for (std::size_t s = 0; s < 4; ++s) contractScores_[i][s] += other.contractScores_[i][s];
        contractDeals_[i] += other.contractDeals_[i];
    }
}

namespace {

// Four numbers of one kind at `value`, into out; false when they are not there.
template <class T>
bool readFour(const rapidjson::Value& value, std::array<T, 4>& out) {
    if (!value.IsArray() || value.Size() != 4) return false;
    for (rapidjson::SizeType s = 0; s < 4; ++s) {
        // The squares were printed without a decimal point, so any JSON number is taken for them;
        // the other sums must be whole numbers.
        if constexpr (std::is_same_v<T, double>) {
            if (!value[s].IsNumber()) return false;
            out[s] = value[s].GetDouble();
        } else {
            if (!value[s].IsInt64()) return false;
            out[s] = static_cast<T>(value[s].GetInt64());
        }
    }
    return true;
}

// Null for a missing key and also for a value that is no object, so nested lookups need no check
// of their own first. The pointer leads into the document and lives no longer than it.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

}  // namespace

bool SimStats::addSummary(const std::string& json, RunFigures& figures, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(json.data(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    // Everything is read into these two first and joined to this object and to figures only at the
    // end, so a text refused halfway changes neither.
    SimStats read;
    RunFigures run;
    const auto* games = member(doc, "games");
    const auto* deals = member(doc, "deals");
    const auto* seconds = member(doc, "seconds");
    const auto* wins = member(doc, "user_wins");
    const auto* stalled = member(doc, "stalled_games");
    const auto* violations = member(doc, "rule_violations");
    const auto* seats = member(doc, "seats");
    const auto* contracts = member(doc, "average_score_per_contract");
    const auto* sums = member(doc, "sums");
    // Order matters: each pointer is tested for null before its type is asked, and || stops at the
    // first failure. Derived values such as games_per_second, user_losses and average_total are
    // not read, as print works them out again.
    if (!games || !games->IsInt() || !deals || !deals->IsInt64() || !seconds || !seconds->IsNumber() ||
        !wins || !wins->IsInt() || !stalled || !stalled->IsInt() || !violations || !violations->IsUint64() ||
        !seats || !seats->IsArray() || seats->Size() != 4 || !contracts || !contracts->IsObject() || !sums ||
        !member(*sums, "totals") || !readFour(*member(*sums, "totals"), read.totals_) ||
        !member(*sums, "squares") || !readFour(*member(*sums, "squares"), read.squares_)) {
        error = "not a summary of trix-sim --stats with its sums";
        return false;
    }
    read.games_ = games->GetInt();
    read.deals_ = static_cast<long>(deals->GetInt64());
    read.wins_ = wins->GetInt();
    run.seconds = seconds->GetDouble();
    run.stalled = stalled->GetInt();
    run.violations = static_cast<std::size_t>(violations->GetUint64());
    int levels = 0;
    for (rapidjson::SizeType s = 0; s < 4; ++s) {
        const auto* level = member((*seats)[s], "level");
        if (!level || !level->IsString()) {
            error = "a seat without its level";
            return false;
        }
        // Any other word counts as the standard level.
        if (std::string(level->GetString()) == "strong") levels |= 1 << s;
    }
    for (int i = 0; i < kContracts; ++i) {
        const auto* average = member(*contracts, kContractNames[i]);
        const auto* sum = member(*sums, kContractNames[i]);
        if (!average && !sum) continue;
        const auto* count = average ? member(*average, "deals") : nullptr;
        if (!sum || !count || !count->IsInt64() ||
            !readFour(*sum, read.contractScores_[static_cast<std::size_t>(i)])) {
            error = std::string("contract ") + kContractNames[i] + " without its deals and sums";
            return false;
        }
        read.contractDeals_[static_cast<std::size_t>(i)] = static_cast<long>(count->GetInt64());
    }
    if (const auto* decisions = member(doc, "strong_decisions")) {
        const auto* count = member(*decisions, "count");
        const auto* mean = member(*decisions, "mean_ms");
        const auto* worst = member(*decisions, "worst_ms");
        if (!count || !count->IsInt64() || !mean || !mean->IsNumber() || !worst || !worst->IsNumber()) {
            error = "strong_decisions without its count and times";
            return false;
        }
        run.times.decisions = static_cast<long>(count->GetInt64());
        // Undoes the mean: 2.500 ms over 200 decisions gives 0.5 seconds. The mean was printed
        // with three decimals, so the merged total is only as exact as that rounding allows.
        run.times.totalSeconds = mean->GetDouble() * static_cast<double>(run.times.decisions) / 1000.0;
        run.times.worstSeconds = worst->GetDouble() / 1000.0;
    }
    // levelsRead_ tells a first summary from one that follows summaries with all seats standard,
    // where strongSeats_ is 0 as well.
    if (levelsRead_ && levels != strongSeats_) {
        error = "its seats play at other levels than the summaries before it";
        return false;
    }
    strongSeats_ = levels;
    levelsRead_ = true;
    add(read);
    figures.add(run);
    return true;
}

}  // namespace sim

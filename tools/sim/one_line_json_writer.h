#pragma once
// rapidjson's writer with a space after every comma and colon, all on one line, as the simulator's
// summary writes its small objects:
//
//   {"deals": 1200, "seats": [-19.75, -20.75, -18.25, -16.25]}
//
// Only the calls the summary needs are offered; each is the base writer's with the spacing added.

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <cstring>

namespace sim {

class OneLineJsonWriter : private rapidjson::Writer<rapidjson::StringBuffer> {
    using Base = rapidjson::Writer<rapidjson::StringBuffer>;

  public:
    explicit OneLineJsonWriter(rapidjson::StringBuffer& out) : Base(out) {}

    bool Key(const char* name) {
        prefix(rapidjson::kStringType);
        return EndValue(WriteString(name, static_cast<rapidjson::SizeType>(std::strlen(name))));
    }
    bool String(const char* text) {
        prefix(rapidjson::kStringType);
        return EndValue(WriteString(text, static_cast<rapidjson::SizeType>(std::strlen(text))));
    }
    bool Int64(std::int64_t value) {
        prefix(rapidjson::kNumberType);
        return EndValue(WriteInt64(value));
    }
    // A value already in JSON text (a number written with fixed decimals).
    bool RawValue(const char* json, std::size_t length, rapidjson::Type type) {
        prefix(type);
        return EndValue(WriteRawValue(json, length));
    }
    bool StartObject() {
        prefix(rapidjson::kObjectType);
        new (level_stack_.template Push<Level>()) Level(false);
        return WriteStartObject();
    }
    bool EndObject() {
        level_stack_.template Pop<Level>(1);
        return EndValue(WriteEndObject());
    }
    bool StartArray() {
        prefix(rapidjson::kArrayType);
        new (level_stack_.template Push<Level>()) Level(true);
        return WriteStartArray();
    }
    bool EndArray() {
        level_stack_.template Pop<Level>(1);
        return EndValue(WriteEndArray());
    }
    using Base::IsComplete;

  private:
    // The base writer's comma or colon, then the space.
    void prefix(rapidjson::Type type) {
        const bool separated = !level_stack_.Empty() && level_stack_.template Top<Level>()->valueCount > 0;
        Prefix(type);
        if (separated) os_->Put(' ');
    }
};

}  // namespace sim

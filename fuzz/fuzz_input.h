#pragma once
// Reads typed values off the front of a fuzzer's input, so one input drives a sequence of calls.
// Every read succeeds: past the end come zeros and empty texts.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    [[nodiscard]] bool empty() const { return at_ >= size_; }

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    template <typename Int>
    Int number() {
        Int value{};
        unsigned char bytes[sizeof(Int)] = {};
        for (unsigned char& b : bytes) b = byte();
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    // A text of up to maxLength bytes (any bytes, NUL included), its length read first.
    std::string text(std::size_t maxLength) {
        std::size_t length = number<std::uint16_t>() % (maxLength + 1);
        length = std::min(length, size_ - std::min(at_, size_));
        std::string result(reinterpret_cast<const char*>(data_ + std::min(at_, size_)), length);
        at_ += length;
        return result;
    }

    // A text, or nothing (a null Java string) one time in four.
    std::optional<std::string> optionalText(std::size_t maxLength) {
        if (byte() % 4 == 0) return std::nullopt;
        return text(maxLength);
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

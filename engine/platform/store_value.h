#pragma once
// The values the key-value store holds, shared by the store and its file: a typed value per key, the
// comparison that tells a real change, and the text forms used by reads of another type and log lines.
#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/log.h"

namespace engine::store {

// The type is kept with each row, so a float reads back bit for bit (as its 32-bit pattern, which
// also keeps -0 and NaN that SQLite's REAL would fold) and a key never changes type by accident.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };
using Value = std::variant<int, float, std::string>;  // alternative index == ValueType

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;
using Values = StringMap<Value>;
// A row a commit writes: its key and its new value, or nothing to delete the row. Both are the store's
// own, and stay put while the commit runs.
struct PendingRow {
    std::string_view key;
    const std::optional<Value>* value;
};
using PendingRows = std::vector<PendingRow>;

// Floats compare by bits so that writing -0 over 0 (or a NaN) is still seen as a change.
inline bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// A text that is exactly a whole number in the int range ("5000", "-3"), as that number.
inline std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return number;
}

// "int 5", "float 1.1", "text \"on\"" (long texts cut), for log lines.
inline std::string Describe(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return fmt::format("float {}", *f);
    return "text \"" + LogExcerpt(std::get<std::string>(value)) + "\"";
}

}  // namespace engine::store

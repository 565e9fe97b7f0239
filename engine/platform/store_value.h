#pragma once
// The values the key-value store holds, shared by the store and its file: a typed value per key, the
// slot that keeps a key's value beside the file's row, the comparisons that tell a real change, and the
// text forms used by reads of another type and log lines.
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

// One key: the value the game holds, the row the file holds, and the write waiting for a commit.
struct Slot {
    std::string key;
    std::optional<Value> value;    // nothing: the key is missing
    std::optional<Value> stored;   // the file's row as last read or written; nothing: no readable row
    std::optional<Value> pending;  // while isPending: the row to write (nothing: delete it)
    uint32_t version = 0;
    bool dirty = false;   // changed since the last Flush (listed as changed by the store)
    bool listed = false;  // listed as flushed by the store
    bool isPending = false;
};

// Two rows are the same when both are missing or both hold the same value.
inline bool SameRow(const std::optional<Value>& a, const std::optional<Value>& b) {
    if (!a || !b) return !a && !b;
    return store::SameValue(*a, *b);
}

// Whether a held value is already the one being set, and setting it in place (a text keeps its buffer).
inline bool Holds(const std::optional<Value>& held, int value) {
    const int* i = held ? std::get_if<int>(&*held) : nullptr;
    return i && *i == value;
}
inline bool Holds(const std::optional<Value>& held, float value) {
    const float* f = held ? std::get_if<float>(&*held) : nullptr;
    return f && std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(value);
}
inline bool Holds(const std::optional<Value>& held, std::string_view value) {
    const std::string* text = held ? std::get_if<std::string>(&*held) : nullptr;
    return text && *text == value;
}
inline void Assign(std::optional<Value>& held, int value) {
    held = value;
}
inline void Assign(std::optional<Value>& held, float value) {
    held = value;
}
inline void Assign(std::optional<Value>& held, std::string_view value) {
    if (std::string* text = held ? std::get_if<std::string>(&*held) : nullptr)
        text->assign(value);
    else
        held.emplace(std::in_place_type<std::string>, value);
}

// "int 5", "float 1.1", "text \"on\"" (long texts cut), for log lines.
inline std::string Describe(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return fmt::format("float {}", *f);
    return "text \"" + LogExcerpt(std::get<std::string>(value)) + "\"";
}

}  // namespace engine::store

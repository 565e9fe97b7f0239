#pragma once
// Key building and stored date-times of the save store. Keys are plain concatenations with indices as
// decimal integers; a date-time is stored as the decimal text of its 64-bit serial form.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/platform/date_time.h"

namespace game::data_keys {

namespace detail {
inline void Append(std::string& out, std::string_view part) {
    out += part;
}
inline void Append(std::string& out, const char* part) {
    out += part;
}
inline void Append(std::string& out, const std::string& part) {
    out += part;
}
inline void Append(std::string& out, int number) {
    out += std::to_string(number);
}
}  // namespace detail

// Concatenates text parts and decimal integers: Key("KVR_Equipment", 3, "_EquipSlot").
template <class... Parts>
std::string Key(const Parts&... parts) {
    std::string out;
    out.reserve(40);
    (detail::Append(out, parts), ...);
    return out;
}

// The date-time of a stored serial text; nothing when the text is not a whole 64-bit number or the
// number is not a date-time.
std::optional<engine::DateTime> ParseDateTime(std::string_view text);

}  // namespace game::data_keys

#include "game/data/game_data_keys.h"

#include <charconv>
#include <cstdint>

namespace game::data_keys {

std::optional<engine::DateTime> ParseDateTime(std::string_view text) {
    int64_t serial = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, serial);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return engine::DateTime::TryFromBinary(serial);
}

}  // namespace game::data_keys

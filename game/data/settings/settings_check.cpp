/*
 * Counts and logs broken settings rules: each test returns quietly when the value is fine, and
 * otherwise builds a text and passes it to Fail, the one place that raises the counter.
 */
#include "game/data/settings/settings_check.h"

#include "engine/core/log.h"

namespace game {

void SettingsCheck::Fail(std::string_view what) {
    ++failures_;
    engine::Log().warn("DATA : {} {}", asset_, what);
}

void SettingsCheck::Count(std::string_view what, size_t actual, size_t expected) {
    if (actual != expected) Fail(fmt::format("{} holds {}; {} expected", what, actual, expected));
}

void SettingsCheck::CoversLevels(std::string_view what, size_t actual, int levels) {
    // Testing for levels above 0 first keeps a negative number from turning into a huge size_t.
    if (levels > 0 && actual < static_cast<size_t>(levels))
        Fail(fmt::format("{} holds {} for {} levels", what, actual, levels));
}

void SettingsCheck::Percent(std::string_view what, int value) {
    if (value < 0 || value > 100) Fail(fmt::format("{} is {}; a chance lies within 0-100", what, value));
}

void SettingsCheck::Price(std::string_view what, int value) {
    if (value < 0) Fail(fmt::format("{} is {}; a price is never negative", what, value));
}

}  // namespace game

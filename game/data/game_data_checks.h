#pragma once
// Checked reads of settings tables and saved records for the formula, stat, equipment and text
// operations of GameData. Bad data never crashes a query: an index outside its table is logged the
// first time it is met and the caller falls back to a safe default.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace game::data_checks {

// The element at index, or nullptr (logged once) when the index is outside the table.
template <class T>
const T* At(const std::vector<T>& table, int index, std::string_view what) {
    if (index >= 0 && static_cast<size_t>(index) < table.size()) return &table[static_cast<size_t>(index)];
    // Written on the stack: a fault met every step (an empty save asked each decision) allocates nothing
    // once it has been logged.
    char line[256];
    const auto written = fmt::format_to_n(line, sizeof line, "DATA : {} {} is outside its table of {}", what,
                                          index, table.size());
    engine::LogOnce(spdlog::level::warn, std::string_view(line, std::min(written.size, sizeof line)));
    return nullptr;
}
template <class T>
T* At(std::vector<T>& table, int index, std::string_view what) {
    const auto& constTable = table;
    return const_cast<T*>(At(constTable, index, what));
}

// A wide value brought back into the 32-bit range.
inline int Clamp32(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// p percent of x, rounded up: ceil(x * p / 100) in exact integer arithmetic (10 % of 101 is 11), then
// kept in the 32-bit range like every other increment. x and p lie in the 32-bit range.
inline int PercentStep(int64_t x, int64_t p) {
    const int64_t product = x * p;  // both within 32 bits, so the product fits
    int64_t quotient = product / 100;
    if (product % 100 != 0 && product > 0) ++quotient;  // division truncates towards zero
    return Clamp32(quotient);
}

}  // namespace game::data_checks

/*
 * Splits the text of an enumerator list at its commas and gives each name its value by the C++
 * counting rule, so "A, B = 5, C" yields 0, 5 and 6.
 */
#include "engine/core/enum.h"

#include <charconv>

namespace engine::detail {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::vector<EnumEntry> ParseEnumSpelling(std::string_view spelling) {
    std::vector<EnumEntry> out;
    int64_t next = 0;
    while (!spelling.empty()) {
        size_t comma = spelling.find(',');
        std::string_view item = Trim(spelling.substr(0, comma));
        spelling = comma == std::string_view::npos ? std::string_view{} : spelling.substr(comma + 1);
        // An empty item, as in "A, , B", uses up no value: B is still 1.
        if (item.empty()) continue;
        size_t eq = item.find('=');
        std::string_view name = Trim(item.substr(0, eq));
        if (eq != std::string_view::npos) {
            std::string_view num = Trim(item.substr(eq + 1));
            int64_t v = 0;
            bool negative = !num.empty() && num.front() == '-';
            if (negative) num.remove_prefix(1);
            std::from_chars(num.data(), num.data() + num.size(), v);
            next = negative ? -v : v;
        }
        // name is a view into spelling, so that text must outlive the entries; the enum macros
        // pass string literals, which do.
        out.push_back({name, next});
        ++next;
    }
    return out;
}

}  // namespace engine::detail

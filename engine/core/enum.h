#pragma once
// Enumerations that know their value names, so data files can write them by name.
//
//   ENGINE_ENUM(GameMode, None, StoryMode, ChallengeMode)          // at namespace scope
//   ENGINE_NESTED_ENUM(State, Idle, Move = 5, Attack)               // inside a class
//
// Values follow the usual C++ rules (explicit "= n" allowed, otherwise previous + 1).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct EnumEntry {
    std::string_view name;
    int64_t value = 0;
};

namespace detail {
// Parses the stringised enumerator list "A, B = 5, C" once per type.
std::vector<EnumEntry> ParseEnumSpelling(std::string_view spelling);
}  // namespace detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* e) {
    { EnumSpelling(e) } -> std::convertible_to<std::string_view>;
};

template <NamedEnum E>
const std::vector<EnumEntry>& EnumEntries() {
    static const std::vector<EnumEntry> entries =
        detail::ParseEnumSpelling(EnumSpelling(static_cast<E*>(nullptr)));
    return entries;
}

// Name of a value; an empty view when the value has no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == static_cast<int64_t>(value)) return e.name;
    return {};
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& e : EnumEntries<E>())
        if (e.name == name) return static_cast<E>(e.value);
    return std::nullopt;
}

// Number of named values (the count of a table indexed by the enumeration).
template <NamedEnum E>
size_t EnumCount() {
    return EnumEntries<E>().size();
}

}  // namespace engine

#define ENGINE_ENUM(Name, ...)                                               \
    enum class Name : int { __VA_ARGS__ };                                   \
    [[maybe_unused]] inline constexpr std::string_view EnumSpelling(Name*) { \
        return #__VA_ARGS__;                                                 \
    }

#define ENGINE_NESTED_ENUM(Name, ...)                                        \
    enum class Name : int { __VA_ARGS__ };                                   \
    [[maybe_unused]] friend constexpr std::string_view EnumSpelling(Name*) { \
        return #__VA_ARGS__;                                                 \
    }

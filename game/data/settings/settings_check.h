#pragma once
// The check a settings asset runs once, right after its file is read: every rule of the tables that its
// readers rely on and the file breaks is one "DATA : <asset> ..." warning line. Play goes on with the
// asset as read; the readers fall back safely where an entry is missing or out of range.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class SettingsCheck {
  public:
    explicit SettingsCheck(std::string_view asset) : asset_(asset) {}

    // One broken rule: logs "DATA : <asset> <what>".
    void Fail(std::string_view what);

    // `what` has exactly `expected` entries.
    void Count(std::string_view what, size_t actual, size_t expected);
    // `what` has an entry for each of `levels` levels (more are never read).
    void CoversLevels(std::string_view what, size_t actual, int levels);
    // A percent chance lies within 0 to 100.
    void Percent(std::string_view what, int value);
    // A price (or what a price is made from) is 0 or more.
    void Price(std::string_view what, int value);
    // Every entry of a price table is 0 or more.
    template <class Table>
    void Prices(std::string_view what, const Table& table) {
        for (size_t i = 0; i < table.size(); ++i)
            Price(std::string(what) + " " + std::to_string(i), table[i]);
    }

    // The number of broken rules met so far.
    size_t Failures() const { return failures_; }

  private:
    std::string asset_;
    size_t failures_ = 0;
};

}  // namespace game

#pragma once
// A script of timed touches and keys for headless runs. The text is a JSON list of entries, or one JSON
// entry per line. Each entry has "frame" (1 is the first frame played after the script starts) or "time"
// (unscaled seconds since the start), and one action:
//
//   {"frame": 10, "down": [640, 520], "finger": 1}   finger down at a pixel of the 1280 x 720 frame
//   {"frame": 12, "move": [700, 520], "finger": 1}   (finger defaults to 1)
//   {"time": 0.5, "up": [700, 520], "finger": 1}     "up": true lifts it where it is
//   {"frame": 30, "keyDown": "J"}                    key by SDL name, through the key map
//   {"frame": 31, "keyUp": "J"}
//   {"frame": 5, "setClock": "2025-03-01 23:59:50"}  the game's clock becomes a fake at this local time
//   {"frame": 65, "advanceClock": 15}                moves the game's clock on by seconds (from 0)
//   {"frame": 5, "advert": "skipped"}                the next advert shown headless gives this answer:
//                                                    "finished", "skipped", "failed" or "never"
//
// The clock entries go through Clock::SetFake and Clock::AdvanceFake: from the first of them, the game's
// clock moves only when a script or test moves it. Advert answers queue up, one for each show.
// Positions are the pixels of the screenshot (the logical frame, whatever the window's size): origin at
// the top-left corner, y pointing down, so a tap at what a screenshot shows lands on it.
// Entries are played in file order once due; a bad entry (also one naming a key SDL does not know) is
// logged with its place and skipped, and kept in faults() so that a command line can refuse the script.
// The player keeps the entries sorted by frame and by time, with a cursor into each, so a frame costs the
// entries it plays, not the length of the script.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/date_time.h"

namespace engine {

class InputScript {
  public:
    struct Entry {
        enum class Action { Down, Move, Up, KeyDown, KeyUp, SetClock, AdvanceClock, Advert };
        int frame = -1;    // -1: timed by `time`
        double time = -1;  // seconds; used when frame is -1
        Action action = Action::Down;
        int finger = 1;
        bool hasPosition = false;
        Vec2 position;  // a pixel of the logical frame (origin top-left, y down)
        std::string key;
        DateTime clockTime;  // SetClock
        double seconds = 0;  // AdvanceClock
        std::string answer;  // Advert: one of kAdvertAnswers
    };

    // The answers an "advert" entry may give.
    static constexpr std::string_view kAdvertAnswers[] = {"finished", "skipped", "failed", "never"};

    // The most bad entries Parse logs one by one; the rest are counted in one line.
    static constexpr size_t kFaultsLogged = 20;

    // Parses script text; bad entries are left out and logged with the source name (unless a caller that
    // reports faults() itself asks for no log).
    static InputScript Parse(std::string_view text, std::string_view sourceName, bool logFaults = true);
    // The file's script, or nothing (logged) when it cannot be read.
    static std::optional<InputScript> Load(const std::filesystem::path& file, bool logFaults = true);

    const std::vector<Entry>& entries() const { return entries_; }
    // The bad entries Parse left out, each with its place ("line 4: not JSON"), in file order.
    const std::vector<std::string>& faults() const { return faults_; }
    // Adds an entry at the end; it plays from the next Restart.
    void Add(Entry entry) { entries_.push_back(std::move(entry)); }

    // Starts playing from the beginning.
    void Restart();
    // Advances one frame of the given real length and returns the entries that became due, in order.
    std::vector<const Entry*> NextFrame(double unscaledDelta);
    bool Playing() const { return playing_; }
    // Every entry has been played (an empty or never-started script counts as finished).
    bool Finished() const { return Remaining() == 0; }
    size_t Remaining() const;

  private:
    void AddFault(std::string_view sourceName, std::string fault, bool log);

    std::vector<Entry> entries_;
    std::vector<std::string> faults_;
    // Indices of the entries timed by frame and by time, each sorted by when it is due (file order for
    // ties), and how many of each have been played.
    std::vector<size_t> byFrame_;
    std::vector<size_t> byTime_;
    size_t framesPlayed_ = 0;
    size_t timesPlayed_ = 0;
    std::vector<size_t> due_;  // reused by NextFrame
    bool playing_ = false;
    int frame_ = 0;
    double elapsed_ = 0;
};

}  // namespace engine

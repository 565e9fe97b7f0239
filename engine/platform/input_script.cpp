/*
 * Reads timed touches, key presses, clock changes and advert answers from JSON text and hands out
 * the ones due each frame. Parse turns each object into an Entry through ReadEntry; a bad one
 * becomes a fault and the rest still load. Restart has to run before NextFrame: it splits the
 * entries into two play orders, by frame number and by seconds, held as indices into entries_.
 * While playing, NextFrame advances both counters by one frame and returns pointers into entries_,
 * which hold only while the script is neither replaced nor changed.
 */
#include "engine/platform/input_script.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace {

using nlohmann::json;

std::optional<Vec2> ReadPosition(const json& j) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return Vec2{j[0].get<float>(), j[1].get<float>()};
    return std::nullopt;
}

// ReadEntry counts these to insist on one action per entry. A new action needs its name here as
// well as a reader, or entries using it are refused.
constexpr const char* kActionNames[] = {"down",  "move",     "up",           "keyDown",
                                        "keyUp", "setClock", "advanceClock", "advert"};

// "yyyy-MM-dd HH:mm:ss" in local time, or DateTime's full text form.
std::optional<DateTime> ReadClockTime(const json& j) {
    if (!j.is_string()) return std::nullopt;
    std::string text = j.get<std::string>();
    // The 19-character short form gets a zero fraction and the local suffix, which makes it the
    // full form that Parse reads.
    if (text.size() == std::string_view("yyyy-MM-dd HH:mm:ss").size()) text += ".0000000L";
    return DateTime::Parse(text);
}

// The clock and advert entries; false when the entry has none of them.
bool ReadServiceAction(const json& j, InputScript::Entry& e, std::string& error) {
    using Action = InputScript::Entry::Action;
    if (j.contains("setClock")) {
        e.action = Action::SetClock;
        if (auto time = ReadClockTime(j["setClock"]))
            e.clockTime = *time;
        else
            error = "\"setClock\" must be a local time \"yyyy-MM-dd HH:mm:ss\"";
        return true;
    }
    if (j.contains("advanceClock")) {
        e.action = Action::AdvanceClock;
        if (j["advanceClock"].is_number() && j["advanceClock"].get<double>() >= 0)
            e.seconds = j["advanceClock"].get<double>();
        else
            error = "\"advanceClock\" must be a number of seconds from 0";
        return true;
    }
    if (j.contains("advert")) {
        e.action = Action::Advert;
        const auto& answers = InputScript::kAdvertAnswers;
        if (j["advert"].is_string() && std::find(std::begin(answers), std::end(answers),
                                                 j["advert"].get<std::string>()) != std::end(answers))
            e.answer = j["advert"].get<std::string>();
        else
            error = "\"advert\" must be \"finished\", \"skipped\", \"failed\" or \"never\"";
        return true;
    }
    return false;
}

// One entry, or an error message.
std::optional<InputScript::Entry> ReadEntry(const json& j, std::string& error) {
    using Action = InputScript::Entry::Action;
    InputScript::Entry e;
    if (!j.is_object()) {
        error = "an entry must be an object";
        return std::nullopt;
    }
    if (j.contains("frame")) {
        // The type test comes first because get throws on a value that is not a number. Reading 64
        // bits keeps a huge number from wrapping into range: 4294967297 cut to 32 bits would pass
        // as 1.
        if (!j["frame"].is_number_integer() || j["frame"].get<int64_t>() < 1 ||
            j["frame"].get<int64_t>() > 1'000'000'000) {
            error = "\"frame\" must be a whole number from 1";
            return std::nullopt;
        }
        e.frame = j["frame"].get<int>();
    } else if (j.contains("time")) {
        if (!j["time"].is_number() || j["time"].get<double>() < 0) {
            error = "\"time\" must be a number of seconds from 0";
            return std::nullopt;
        }
        e.time = j["time"].get<double>();
    } else {
        error = "an entry needs \"frame\" or \"time\"";
        return std::nullopt;
    }
    // Id 0 is the mouse and ids from 1000 belong to mapped keys in Input, so a script finger stays
    // between them.
    if (j.contains("finger")) {
        if (!j["finger"].is_number_integer() || j["finger"].get<int64_t>() < 1 ||
            j["finger"].get<int64_t>() >= 1000) {
            error = "\"finger\" must be a whole number from 1 to 999";
            return std::nullopt;
        }
        e.finger = j["finger"].get<int>();
    }
    int actions = 0;
    for (const char* name : kActionNames) actions += j.contains(name) ? 1 : 0;
    if (actions != 1) {
        error =
            "an entry needs exactly one of \"down\", \"move\", \"up\", \"keyDown\", \"keyUp\", "
            "\"setClock\", \"advanceClock\", \"advert\"";
        return std::nullopt;
    }
    // Answers whether the key is present, with a bad value reported through error. "up": true
    // leaves hasPosition false, so Input lifts the finger where it is; false is refused.
    auto fingerAction = [&](const char* name, Action action, bool positionOptional) -> bool {
        if (!j.contains(name)) return false;
        e.action = action;
        if (auto p = ReadPosition(j[name])) {
            e.hasPosition = true;
            e.position = *p;
        } else if (!(positionOptional && j[name].is_boolean() && j[name].get<bool>())) {
            error = std::string("\"") + name + "\" must be a screen position [x, y]" +
                    (positionOptional ? " or true" : "");
        }
        return true;
    };
    // The name is checked against SDL while loading, so a misspelt key shows up as a fault at once
    // and not in the middle of a run.
    auto keyAction = [&](const char* name, Action action) -> bool {
        if (!j.contains(name)) return false;
        e.action = action;
        if (!j[name].is_string() || j[name].get<std::string>().empty())
            error = std::string("\"") + name + "\" must be a key name";
        else if (SDL_GetKeyFromName(j[name].get<std::string>().c_str()) == SDLK_UNKNOWN)
            error = "unknown key name \"" + LogExcerpt(j[name].get<std::string>()) + "\"";
        else
            e.key = j[name].get<std::string>();
        return true;
    };
    // The chain stops at the first reader that finds its key. Exactly one is present by now, so
    // the order does not matter, and the outcome is in e and error.
    fingerAction("down", Action::Down, false) || fingerAction("move", Action::Move, false) ||
        fingerAction("up", Action::Up, true) || keyAction("keyDown", Action::KeyDown) ||
        keyAction("keyUp", Action::KeyUp) || ReadServiceAction(j, e, error);
    if (!error.empty()) return std::nullopt;
    return e;
}

}  // namespace

void InputScript::AddFault(std::string_view sourceName, std::string fault, bool log) {
    faults_.push_back(std::move(fault));
    if (log && faults_.size() <= kFaultsLogged)
        Log().error("input script {} {}; entry skipped", sourceName, faults_.back());
}

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName, bool logFaults) {
    InputScript script;
    auto add = [&](const json& j, const std::string& where) {
        std::string error;
        if (auto e = ReadEntry(j, error))
            script.entries_.push_back(std::move(*e));
        else
            script.AddFault(sourceName, where + ": " + error, logFaults);
    };
    // A first character of [ means one JSON list; anything else is read as one object per line.
    // Empty or blank text gives a script with no entries and no faults.
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '[') {
        json list = json::parse(text, nullptr, false);
        if (list.is_discarded() || !list.is_array())
            script.AddFault(sourceName, "the whole text: not a JSON list", logFaults);
        else
            for (size_t i = 0; i < list.size(); ++i) add(list[i], "entry " + std::to_string(i + 1));
    } else {
        std::istringstream lines{std::string(text)};
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            // Blank lines are skipped but still counted, so the number matches the text. The \r
            // covers blank lines in a file with CRLF line ends.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            json j = json::parse(line, nullptr, false);
            if (j.is_discarded())
                script.AddFault(sourceName, "line " + std::to_string(number) + ": not JSON", logFaults);
            else
                add(j, "line " + std::to_string(number));
        }
    }
    if (logFaults && script.faults_.size() > kFaultsLogged)
        Log().error("input script {}: {} more bad entries skipped", sourceName,
                    script.faults_.size() - kFaultsLogged);
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, bool logFaults) {
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code ec;
    // The overload with ec does not throw; a missing file answers false and is reported by the
    // open below.
    if (std::filesystem::is_directory(file, ec)) {
        Log().error("input script {} is a folder, not a file", file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log().error("input script {} cannot be read", file.string());
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), file.string(), logFaults);
}

void InputScript::Restart() {
    byFrame_.clear();
    byTime_.clear();
    // Indices are sorted and entries_ keeps its order, since NextFrame uses the index as the file
    // position.
    for (size_t i = 0; i < entries_.size(); ++i) (entries_[i].frame >= 0 ? byFrame_ : byTime_).push_back(i);
    std::stable_sort(byFrame_.begin(), byFrame_.end(),
                     [this](size_t a, size_t b) { return entries_[a].frame < entries_[b].frame; });
    std::stable_sort(byTime_.begin(), byTime_.end(),
                     [this](size_t a, size_t b) { return entries_[a].time < entries_[b].time; });
    framesPlayed_ = timesPlayed_ = 0;
    playing_ = true;
    frame_ = 0;
    elapsed_ = 0;
}

std::vector<const InputScript::Entry*> InputScript::NextFrame(double unscaledDelta) {
    std::vector<const Entry*> due;
    if (!playing_) return due;
    // Counted before the comparison, so the first call is frame 1, the lowest number a script can
    // name.
    ++frame_;
    elapsed_ += unscaledDelta;
    constexpr double kEpsilon = 1e-6;  // frame lengths summed in floats land a hair short of round times
    due_.clear();
    for (; framesPlayed_ < byFrame_.size() && entries_[byFrame_[framesPlayed_]].frame <= frame_;
         ++framesPlayed_)
        due_.push_back(byFrame_[framesPlayed_]);
    // Ten deltas of 0.1 add up to 0.9999999999999999 in double arithmetic; the margin lets "time":
    // 1 play on the tenth frame. A long frame takes in all the entries it passed.
    for (; timesPlayed_ < byTime_.size() && entries_[byTime_[timesPlayed_]].time <= elapsed_ + kEpsilon;
         ++timesPlayed_)
        due_.push_back(byTime_[timesPlayed_]);
    // What falls due in the same frame plays in file order.
    std::sort(due_.begin(), due_.end());
    due.reserve(due_.size());
    for (size_t i : due_) due.push_back(&entries_[i]);
    return due;
}

size_t InputScript::Remaining() const {
    if (!playing_) return 0;
    // With 3 frame entries of which 2 have played and 1 timed entry waiting, this is 3 - 2 + 1 - 0
    // = 2.
    return byFrame_.size() - framesPlayed_ + byTime_.size() - timesPlayed_;
}

}  // namespace engine

#pragma once
// Sprite animation libraries: clips/<library>.json in the generated folder,
//   {"atlas": "<atlas>", "clips": [{"name", "fps", "loop", "frames": [sprite names], "events": [frame
//   indices]}]}
// read on first use and kept.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SpriteClip {
    std::string name;
    float fps = 10;
    bool loop = true;
    std::vector<std::string> frames;  // sprite names in the library's atlas
    std::vector<int> events;          // frames that fire the clip-event callback when entered

    bool IsEventFrame(int frame) const;
};

struct ClipLibrary {
    std::string name;
    std::string atlas;
    std::vector<SpriteClip> clips;

    const SpriteClip* Find(std::string_view clip) const;
};

class ClipLibraries {
  public:
    static ClipLibraries& Instance();

    // The library of that name, read on first use; nullptr (logged once) when there is none.
    const ClipLibrary* Find(std::string_view name);
    // Whether Find has already read (or given up on) that library, so a call costs nothing.
    bool IsRead(std::string_view name) const { return libraries_.contains(name) || missing_.contains(name); }
    // Registers a library built in code (tests); replaces one of the same name. Pointers to the old one die.
    const ClipLibrary& Add(ClipLibrary library);
    // Reads a library file; nullptr when missing or broken (reported in the log).
    static std::unique_ptr<ClipLibrary> ReadFile(const std::string& jsonPath, std::string_view name);
    void Clear();
    // Changes whenever a library is added, replaced or cleared (so pointers found earlier may be dead).
    uint64_t generation() const { return generation_; }

  private:
    uint64_t generation_ = 0;
    std::map<std::string, std::unique_ptr<ClipLibrary>, std::less<>> libraries_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace engine

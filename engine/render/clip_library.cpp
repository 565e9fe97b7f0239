/*
 * Turns a JSON clip file into a ClipLibrary and keeps it by name in one shared store. Find looks
 * in the store first, then reads the file through ReadFile and hands the result to Add, which
 * alone fills the store. Names that failed are remembered, so a missing file costs one disk check
 * and one warning. Add and Clear raise the generation count, which tells holders of clip pointers
 * to look them up again.
 */
#include "engine/render/clip_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/asset_paths.h"
#include "engine/core/fields.h"
#include "engine/core/json_file.h"
#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

bool SpriteClip::IsEventFrame(int frame) const {
    return std::find(events.begin(), events.end(), frame) != events.end();
}

// Of two clips with the same name the first in the list wins. The pointer leads into clips, so it
// lives no longer than the library.
const SpriteClip* ClipLibrary::Find(std::string_view clip) const {
    for (const auto& c : clips)
        if (c.name == clip) return &c;
    return nullptr;
}

ClipLibraries& ClipLibraries::Instance() {
    static ClipLibraries libraries;
    return libraries;
}

std::unique_ptr<ClipLibrary> ClipLibraries::ReadFile(const std::string& jsonPath, std::string_view name) {
    LoadReport report;
    auto json = ReadJsonFile(jsonPath, &report);
    if (!json) return nullptr;
    // On an object, [] adds a null for an absent key, so a missing "clips" fails the array test.
    if (!json->is_object() || !(*json)["clips"].is_array()) {
        report.Add(jsonPath, "", "expected {\"atlas\": ..., \"clips\": [...]}");
        return nullptr;
    }
    auto lib = std::make_unique<ClipLibrary>();
    lib->name = std::string(name);
    if (auto a = json->find("atlas"); a != json->end() && a->is_string()) lib->atlas = a->get<std::string>();
    const auto& clips = (*json)["clips"];
    for (size_t i = 0; i < clips.size(); ++i) {
        const auto& c = clips[i];
        std::string path = "clips[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
            report.Add(jsonPath, path, "a clip needs a name");
            continue;
        }
        SpriteClip clip;
        clip.name = c["name"].get<std::string>();
        if (c.contains("fps") && c["fps"].is_number()) clip.fps = c["fps"].get<float>();
        if (c.contains("loop") && c["loop"].is_boolean()) clip.loop = c["loop"].get<bool>();
        if (c.contains("frames") && c["frames"].is_array())
            for (const auto& f : c["frames"])
                if (f.is_string()) clip.frames.push_back(f.get<std::string>());
        if (c.contains("events") && c["events"].is_array())
            for (const auto& e : c["events"]) {
                // Checked against the frames kept just above, so frames must be read before
                // events: three frames allow 0 to 2.
                if (e.is_number_integer() && e.get<int>() >= 0 &&
                    e.get<int>() < static_cast<int>(clip.frames.size()))
                    clip.events.push_back(e.get<int>());
                else
                    report.Add(jsonPath, path + "/events", "event frame outside the clip");
            }
        if (!(clip.fps > 0)) {
            report.Add(jsonPath, path + "/fps", "frames per second must be above 0; using 10");
            clip.fps = 10;
        }
        if (clip.frames.empty()) report.Add(jsonPath, path + "/frames", "clip has no frames");
        lib->clips.push_back(std::move(clip));
    }
    return lib;
}

const ClipLibrary* ClipLibraries::Find(std::string_view name) {
    if (auto it = libraries_.find(name); it != libraries_.end()) return it->second.get();
    // An empty name gives nullptr without a warning and is not remembered.
    if (name.empty() || missing_.contains(name)) return nullptr;
    fs::path json = AssetPaths::Generated() / "clips" / (std::string(name) + ".json");
    std::unique_ptr<ClipLibrary> lib;
    if (fs::exists(json)) lib = ReadFile(json.string(), name);
    if (!lib) {
        Log().warn("no sprite animation library named \"{}\"", name);
        missing_.emplace(name);
        return nullptr;
    }
    return &Add(std::move(*lib));
}

const ClipLibrary& ClipLibraries::Add(ClipLibrary library) {
    std::string name = library.name;
    missing_.erase(name);
    ++generation_;
    auto& slot = libraries_[name];
    // Each library has its own allocation, so adding one leaves pointers to libraries of other
    // names valid.
    slot = std::make_unique<ClipLibrary>(std::move(library));
    return *slot;
}

// The count keeps rising instead of restarting, so a generation noted before the clear no longer
// matches. Names that failed are tried on disk again.
void ClipLibraries::Clear() {
    libraries_.clear();
    missing_.clear();
    ++generation_;
}

}  // namespace engine

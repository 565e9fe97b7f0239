// Fuzzes the object-tree and settings readers with arbitrary JSON text, parsed as data files are.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/core/json_data.h"
#include "engine/core/log.h"
#include "engine/platform/input_key_map.h"
#include "engine/runtime/runtime.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/game.h"

namespace {

// Fills a fresh T each time, so nothing carries over between inputs. The null in the context means
// that no pending references are collected here, unlike for the tree.
template <class T>
void ReadSettings(const nlohmann::json& json, engine::LoadReport& report) {
    T settings;
    engine::ReadContext ctx{"fuzz.asset", &report, nullptr};
    engine::ReadStruct(json, settings, ctx, "");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log().set_level(spdlog::level::off);
    // The registrations run once, before the first input, and then serve all inputs.
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false,
                                                      /*ignore_comments=*/true);
    // With exceptions off, a syntax error gives a discarded value, so the readers below only see
    // text that parsed.
    if (json.is_discarded()) return 0;
    engine::LoadReport report;
    std::vector<engine::PendingRef> pending;
    engine::ReadContext ctx{"fuzz.json", &report, &pending};
    engine::ObjectTree tree;
    tree.Read(json, nullptr, ctx, "");
    // Runs after Read has gathered the references in pending, when the whole tree exists.
    tree.ResolveRefs(pending, ctx, false);

    // The same JSON goes to every settings type, so each reader also meets shapes meant for
    // another.
    ReadSettings<engine::KeyMap>(json, report);
    ReadSettings<game::CharacterSettings>(json, report);
    ReadSettings<game::LevelSettings>(json, report);
    ReadSettings<game::SkillSettings>(json, report);
    return 0;
}

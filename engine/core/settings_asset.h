#pragma once
// Settings assets: read-only JSON files assets/Resources/<ClassName>.asset, loaded once on first use
// through the class-wide Instance. A missing file gives the constructor defaults and one log line. A type
// that gives a `Check() const` member has it run once, right after its file is read, to report what the
// file holds that its readers cannot use (an asset put in place by Override is not checked).
//
//   struct GameSettings : engine::SettingsAsset<GameSettings> {
//       static constexpr std::string_view SettingsAssetName = "GameSettings";
//       template <class V> void Fields(V& v) { v("maxLevel", maxLevel); }
//       int maxLevel = 30;
//   };
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/asset_paths.h"
#include "engine/core/data_value.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace engine {

// Parses a JSON data file and hands its root to read; false when the file is missing. A file that does
// not parse is reported and read is not called.
bool ReadJsonDataFile(const std::filesystem::path& file, LoadReport* report,
                      const std::function<void(const DataValue&)>& read);

// Reads a settings file into the object; false when the file is missing.
template <class T>
bool LoadSettingsFile(const std::filesystem::path& file, T& out, LoadReport* report) {
    return ReadJsonDataFile(file, report, [&](const DataValue& root) {
        ReadContext ctx{file.string(), report, nullptr};
        ReadStruct(root, out, ctx, "");
    });
}

// A settings type that checks what its file holds.
template <class T>
concept CheckedSettings = requires(const T& asset) {
    asset.Check();
};

template <class T>
class SettingsAsset {
  public:
    static constexpr std::string_view SettingsPath = "Resources";
    static constexpr std::string_view SettingsAssetExtension = ".asset";

    static std::filesystem::path FilePath() {
        return AssetPaths::Root() / SettingsPath /
               (std::string(T::SettingsAssetName) + std::string(SettingsAssetExtension));
    }

    // The asset, loaded on first use.
    static const T& Instance() {
        auto& slot = Slot();
        if (!slot) {
            ++version_;
            slot = std::make_unique<T>();
            LoadReport report;
            found_ = LoadSettingsFile(FilePath(), *slot, &report);
            if (!found_) {
                Log().info("{} not found in {}: using defaults", T::SettingsAssetName, SettingsPath);
            } else if constexpr (CheckedSettings<T>) {
                // The asset is in place first, so a check may read it (and other assets) through Instance.
                std::as_const(*slot).Check();
            }
        }
        return *slot;
    }

    // Whether the asset in place was read from its file or put there by Override; false while the
    // defaults stand in for a missing file. Loads the asset first.
    static bool Found() {
        Instance();
        return found_;
    }

    // Tests: replace the loaded asset, or drop it so the next Instance reloads from the file.
    static T& Override(std::unique_ptr<T> asset) {
        ++version_;
        Slot() = std::move(asset);
        found_ = true;
        return *Slot();
    }
    static void Unload() {
        ++version_;
        Slot().reset();
        found_ = false;
    }
    // Changes whenever Instance comes to mean another asset (loaded, replaced, dropped): what a caller
    // worked out from the asset holds while this stays the same. Never 0 once an asset was loaded.
    static uint64_t Version() { return version_; }

  private:
    static inline uint64_t version_ = 0;
    static inline bool found_ = false;
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace engine

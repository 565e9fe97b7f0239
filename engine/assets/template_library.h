#pragma once
// Templates by asset name: every assets/templates/**/<Name>.json, loaded on first use and kept.
// Template objects live outside any scene and never run hooks; scenes copy them with Instantiate.
// A file may name a "base" template file, merged under it as object_tree.h describes.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/object_tree.h"

namespace engine {

class TemplateLibrary {
  public:
    static TemplateLibrary& Instance();

    bool Exists(std::string_view name);
    // The template's root object, or nullptr (logged once) when there is none.
    GameObject* Get(std::string_view name);
    // Whether Get has already read that template, so a call costs nothing.
    bool IsRead(std::string_view name) const { return loaded_.count(name) > 0; }
    // The names of the templates shipped as files, not those added in code (tests load them all).
    std::vector<std::string> ShippedNames();
    // Registers a template built in code (tests, tools); it replaces one of the same name.
    GameObject& Add(std::string name, std::unique_ptr<ObjectTree> tree);
    // Drops everything loaded and the file index (tests, asset root changes).
    void Clear();
    // Reports of the templates loaded so far.
    const LoadReport& Reports() const { return report_; }

  private:
    void IndexFiles();
    // A file's data with its chain of bases merged in, worked out once per file (so each problem is
    // reported once); nullptr when the file does not parse. chain: the files being worked out.
    const nlohmann::json* ResolvedData(const std::string& name, std::vector<std::string>& chain);
    const nlohmann::json* BaseData(const nlohmann::json& base, std::vector<std::string>& chain,
                                   const ReadContext& ctx);
    bool indexed_ = false;
    std::map<std::string, std::filesystem::path, std::less<>> files_;
    std::map<std::string, std::optional<nlohmann::json>, std::less<>> resolved_;
    std::map<std::string, std::unique_ptr<ObjectTree>, std::less<>> loaded_;
    LoadReport report_;
};

}  // namespace engine

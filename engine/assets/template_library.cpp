/*
 * Finds template files by name, merges each with its chain of bases and builds the object tree
 * that scenes copy from. A request passes through three stages, each with its own map: files_
 * (name to path), resolved_ (merged JSON) and loaded_ (finished trees). ResolvedData and BaseData
 * call each other to climb the chain of bases, with the names in progress passed along to catch
 * cycles. Results, failures included, are kept until Clear.
 */
#include "engine/assets/template_library.h"

#include <algorithm>

#include "engine/assets/template_merge.h"
#include "engine/core/asset_paths.h"
#include "engine/core/json_file.h"
#include "engine/core/log.h"

namespace engine {

TemplateLibrary& TemplateLibrary::Instance() {
    static TemplateLibrary library;
    return library;
}

void TemplateLibrary::IndexFiles() {
    if (indexed_) return;
    // Set before the folder is looked at, so a missing folder is remembered too and not searched
    // for again until Clear.
    indexed_ = true;
    std::filesystem::path dir = AssetPaths::Root() / "templates";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // Folders play no part in the name: templates/units/hero.json is "hero". On a clash
        // emplace keeps the path found first.
        std::string name = it->path().stem().string();
        auto [pos, inserted] = files_.emplace(name, it->path());
        if (!inserted) report_.Add(it->path().string(), "", "a second template named \"" + name + "\"");
    }
}

bool TemplateLibrary::Exists(std::string_view name) {
    IndexFiles();
    return loaded_.count(name) > 0 || files_.count(name) > 0;
}

GameObject* TemplateLibrary::Get(std::string_view name) {
    // Trees come before files, so one registered with Add hides a file of the same name. An entry
    // without roots is an earlier failed load and gives nullptr with no new log line.
    if (auto it = loaded_.find(name); it != loaded_.end())
        return it->second->roots.empty() ? nullptr : it->second->roots.front();
    IndexFiles();
    auto file = files_.find(name);
    if (file == files_.end()) {
        LogOnce(spdlog::level::err, fmt::format("no template named \"{}\"", name));
        return nullptr;
    }
    auto tree = std::make_unique<ObjectTree>();
    // Registered before reading so a template that names itself does not recurse.
    ObjectTree* raw = tree.get();
    loaded_.emplace(std::string(name), std::move(tree));
    std::vector<std::string> chain;
    if (const nlohmann::json* data = ResolvedData(file->first, chain)) {
        std::vector<PendingRef> pending;
        ReadContext ctx{file->second.string(), &report_, &pending};
        raw->Read(*data, nullptr, ctx, "");
        raw->ResolveRefs(pending, ctx, /*firstIsRoot=*/false);
    }
    return raw->roots.empty() ? nullptr : raw->roots.front();
}

const nlohmann::json* TemplateLibrary::ResolvedData(const std::string& name,
                                                    std::vector<std::string>& chain) {
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second ? &*it->second : nullptr;
    // at() throws for an unknown name, so callers must have found it in files_ first, as Get and
    // BaseData do.
    const std::filesystem::path& file = files_.at(name);
    std::optional<nlohmann::json> data = ReadJsonFile(file, &report_);
    if (data && data->is_object() && data->contains("base")) {
        // Copied, because the erase below destroys the value. The key has to go before merging, or
        // it would end up in the merged data as an ordinary field.
        const nlohmann::json base = (*data)["base"];
        data->erase("base");
        ReadContext ctx{file.string(), &report_, nullptr};
        chain.push_back(name);
        // With c over b over a, a is stored first, then b merged over it, then c. The pointer
        // stays good during this because std::map does not move its entries. If the base fails,
        // the file's own data is used alone.
        if (const nlohmann::json* baseData = BaseData(base, chain, ctx))
            *data = MergeOverBase(*baseData, *data);
        chain.pop_back();
    }
    auto& slot = resolved_[name];
    // A file that did not parse is stored as an empty optional, so it is neither read nor reported
    // a second time.
    slot = std::move(data);
    return slot ? &*slot : nullptr;
}

const nlohmann::json* TemplateLibrary::BaseData(const nlohmann::json& base, std::vector<std::string>& chain,
                                                const ReadContext& ctx) {
    if (!base.is_string()) {
        ctx.Report("base", "expected a template name");
        return nullptr;
    }
    const std::string name = base.get<std::string>();
    // If the chain is a, b, c and c names b, the message reads "b -> c -> b". Only the link that
    // closes the loop is dropped.
    if (auto loop = std::find(chain.begin(), chain.end(), name); loop != chain.end()) {
        std::string cycle;
        for (auto it = loop; it != chain.end(); ++it) cycle += *it + " -> ";
        ctx.Report("base", "a cycle of bases: " + cycle + name);
        return nullptr;
    }
    // Only files count here; a template registered with Add cannot serve as a base.
    if (!files_.count(name)) {
        ctx.Report("base", "no template named \"" + name + "\"");
        return nullptr;
    }
    return ResolvedData(name, chain);
}

std::vector<std::string> TemplateLibrary::ShippedNames() {
    IndexFiles();
    std::vector<std::string> names;
    for (const auto& [name, path] : files_) names.push_back(name);
    return names;
}

// The tree must have at least one root. Replacing an entry destroys the old tree, so pointers Get
// returned for it become invalid.
GameObject& TemplateLibrary::Add(std::string name, std::unique_ptr<ObjectTree> tree) {
    auto& slot = loaded_[name];
    slot = std::move(tree);
    return *slot->roots.front();
}

void TemplateLibrary::Clear() {
    // Destroys the template objects, so pointers from Get must not be used afterwards. report_ is
    // left as it is.
    loaded_.clear();
    files_.clear();
    resolved_.clear();
    indexed_ = false;
}

}  // namespace engine

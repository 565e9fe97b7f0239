/*
 * Holds the parts of the field visitors that need no template: problem reports, path building and
 * the assignment of handles from a found object. ReadContext::Report and FieldReader both end in
 * LoadReport::Add, which logs, stores and counts each problem. Template look-ups go through
 * g_templates, which SetTemplateSource must fill first; until then no template exists.
 */
#include "engine/core/fields.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/template_ref.h"

namespace engine {

namespace {
size_t g_totalReports = 0;
TemplateSource g_templates;
}  // namespace

void LoadReport::Add(std::string_view file, std::string_view path, std::string_view message) {
    std::string line = fmt::format("{}: {}: {}", file, path.empty() ? "(root)" : path, message);
    Log().warn("data: {}", line);
    lines_.push_back(std::move(line));
    ++g_totalReports;
}

size_t LoadReport::TotalCount() {
    return g_totalReports;
}

void ReadContext::Report(std::string_view path, std::string_view message) const {
    if (report) {
        report->Add(file, path, message);
    } else {
        // Without a report the problem still goes through Add, so it is logged and counted in
        // g_totalReports; only the stored line is lost.
        LoadReport scratch;
        scratch.Add(file, path, message);
    }
}

void FieldReader::ReportUnknown(std::initializer_list<std::string_view> reserved) const {
    object_.ForEachKey([&](std::string_view key) {
        if (std::find(visited_.begin(), visited_.end(), key) != visited_.end()) return;
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) return;
        ctx_.Report(detail::JoinPath(path_, key), "unknown field");
    });
}

namespace detail {
bool AssignGameObject(Ref<GameObject>& ref, GameObject& go) {
    ref = Ref<GameObject>(&go);
    return true;
}

bool AssignTransform(Ref<Transform>& ref, GameObject& go) {
    ref = Ref<Transform>(&go.transform());
    return true;
}

Component* FindComponentOn(GameObject& go, bool (*matches)(Component*)) {
    // The first match in component order wins when an object has several.
    for (const auto& c : go.components())
        if (matches(c.get())) return c.get();
    return nullptr;
}

bool TemplateExists(std::string_view name) {
    return g_templates.exists && g_templates.exists(name);
}

std::string JoinPath(std::string_view base, std::string_view name) {
    // The root has an empty path, so "speed" there stays "speed", while under "gun" it becomes
    // "gun.speed".
    if (base.empty()) return std::string(name);
    std::string out(base);
    out += '.';
    out += name;
    return out;
}
}  // namespace detail

void SetTemplateSource(TemplateSource source) {
    g_templates = source;
}

GameObject* TemplateRef::Get() const {
    if (name.empty() || !g_templates.get) return nullptr;
    return g_templates.get(name);
}

}  // namespace engine

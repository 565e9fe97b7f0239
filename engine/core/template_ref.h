#pragma once
// A reference to a template (an object tree stored as a data file) by its asset name.
#include <string>
#include <string_view>

namespace engine {

class GameObject;

struct TemplateRef {
    std::string name;  // empty: no template

    bool IsSet() const { return !name.empty(); }
    explicit operator bool() const { return IsSet(); }
    // The loaded template's root (loaded on first use); nullptr when unset or missing.
    GameObject* Get() const;
    bool operator==(const TemplateRef&) const = default;
};

// Where template names are looked up. The object-tree layer installs it at start-up; until then
// every name counts as missing.
struct TemplateSource {
    GameObject* (*get)(std::string_view name) = nullptr;
    bool (*exists)(std::string_view name) = nullptr;
};
void SetTemplateSource(TemplateSource source);

}  // namespace engine

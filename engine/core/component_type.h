#pragma once
// Registered component types: name, factory, and the operations that delayed calls may name.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

using ComponentMethod = void (*)(Component&);

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<std::pair<std::string, ComponentMethod>> methods;
    // The repeated calls (Hook bits) the type gives a body of its own, for the C++ type made by create.
    uint16_t hooks = 0xFFFF;
    const std::type_info* cppType = nullptr;
    // A small number of its own among the types made so far (kNoTypeIndex: none), so a look-up by type
    // can keep per type what it found out once.
    uint16_t index = kNoTypeIndex;
    static constexpr uint16_t kNoTypeIndex = 0xFFFF;

    // The operation of that name, or nullptr.
    ComponentMethod FindMethod(std::string_view method) const;
};

// The next number a component type takes; past kNoTypeIndex they run out (such types go unnumbered).
uint16_t NextComponentTypeIndex();

// Table of operations a component type lets delayed calls run by name.
template <class T>
class MethodTable {
  public:
    explicit MethodTable(ComponentType& type) : type_(type) {}
    template <auto Member>
    MethodTable& Add(std::string_view name) {
        type_.methods.emplace_back(std::string(name), [](Component& c) { (static_cast<T&>(c).*Member)(); });
        return *this;
    }

  private:
    ComponentType& type_;
};

// Every component type by name; data files create components through it.
class ComponentRegistry {
  public:
    static ComponentRegistry& Instance();

    template <class T>
    void Register() {
        types_.try_emplace(std::string(T::kTypeName), &T::StaticType());
    }
    const ComponentType* Find(std::string_view name) const;
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

  private:
    std::unordered_map<std::string, const ComponentType*> types_;
};

}  // namespace engine

#pragma once
// Behaviour<T>: the base of every concrete component (include behaviour.h, not this file). It ties the
// type's one field list to loading, dumping and cloning, and gives the type its registered description.
//
//   class Spinner : public engine::Behaviour<Spinner> {
//   public:
//       static constexpr std::string_view kTypeName = "Spinner";
//       template <class V> void Fields(V& v) { v("speed", speed); }
//       static void Methods(engine::MethodTable<Spinner>& m) { m.Add<&Spinner::Stop>("Stop"); }  // optional
//       float speed = 90;
//   };
//   class BoxCollider : public engine::Behaviour<BoxCollider, Collider> { ... };  // on another base
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/fields.h"

namespace engine {

// The repeated calls and end calls T (or a base between it and Component) overrides: a call T inherits
// from Component unchanged is named as Component's own.
template <class T>
constexpr uint16_t HooksOf() {
    using Frame = void (Component::*)();
    using Trigger = void (Component::*)(Collider&);
    using Contact = void (Component::*)(const Collision&);
    uint16_t hooks = 0;
    auto add = [&hooks](bool inherited, Hook hook) {
        if (!inherited) hooks |= hook;
    };
    add(std::is_same_v<decltype(&T::FixedUpdate), Frame>, kFixedUpdateHook);
    add(std::is_same_v<decltype(&T::Update), Frame>, kUpdateHook);
    add(std::is_same_v<decltype(&T::LateUpdate), Frame>, kLateUpdateHook);
    add(std::is_same_v<decltype(&T::OnTriggerEnter), Trigger>, kTriggerEnterHook);
    add(std::is_same_v<decltype(&T::OnTriggerStay), Trigger>, kTriggerStayHook);
    add(std::is_same_v<decltype(&T::OnTriggerExit), Trigger>, kTriggerExitHook);
    add(std::is_same_v<decltype(&T::OnCollisionEnter), Contact>, kCollisionEnterHook);
    add(std::is_same_v<decltype(&T::OnCollisionStay), Contact>, kCollisionStayHook);
    add(std::is_same_v<decltype(&T::OnCollisionExit), Contact>, kCollisionExitHook);
    add(std::is_same_v<decltype(&T::OnDisable), Frame>, kDisableHook);
    add(std::is_same_v<decltype(&T::OnDestroy), Frame>, kDestroyHook);
    return hooks;
}

// Base is Component, or an abstract component class of its own (e.g. the colliders' common base).
template <class T, class Base = Component>
class Behaviour : public Base {
  public:
    using Base::Base;

    static const ComponentType& StaticType() {
        static const ComponentType type = [] {
            ComponentType t;
            t.name = std::string(T::kTypeName);
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            t.cppType = &typeid(T);
            t.index = NextComponentTypeIndex();
            t.hooks = HooksOf<T>();
            if constexpr (requires(MethodTable<T> & m) { T::Methods(m); }) {
                MethodTable<T> table(t);
                T::Methods(table);
            }
            return t;
        }();
        return type;
    }
    const ComponentType& Type() const override { return StaticType(); }

    void ReadFields(FieldReader& reader) override { static_cast<T*>(this)->Fields(reader); }
    void WriteFields(FieldWriter& writer) override { static_cast<T*>(this)->Fields(writer); }
    void CopyFieldsFrom(const Component& source, CloneContext& context) override {
        CopyFields(*static_cast<T*>(this), static_cast<const T&>(source), context);
    }
};

}  // namespace engine

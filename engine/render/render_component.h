#pragma once
// The common base of drawn components (sprites, texts, particles): sorting layer and order, the fade
// multiplier of the UI animation layer, and the draw list registration while enabled.
//   class SpriteRenderer : public Behaviour<SpriteRenderer, RenderComponent> { ... };
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/fadable.h"
#include "engine/render/renderable.h"
#include "engine/render/sorting_group.h"

namespace engine {

class RenderComponent : public Component, public Fadable, public Renderable {
  public:
    std::string sortingLayer = "Default";
    int order = 0;  // higher draws on top within the sorting layer

    void SetAlphaMultiplier(float alpha) override { alphaMultiplier_ = alpha; }
    float AlphaMultiplier() const override { return alphaMultiplier_; }

    void OnEnable() override { RegisterRenderable(); }
    void OnDisable() override { UnregisterRenderable(); }

    const std::string& RenderSortingLayer() const override { return sortingLayer; }
    int RenderOrder() const override { return order; }
    int RenderGroup() const override { return SortingGroup::GroupOrderOf(gameObject()); }
    GameObject& RenderObject() const override { return gameObject(); }

  protected:
    RenderComponent() = default;
    explicit RenderComponent(std::string defaultLayer) : sortingLayer(std::move(defaultLayer)) {}

    // Each concrete type lists these among its fields.
    template <class V>
    void SortingFields(V& v) {
        v("sortingLayer", sortingLayer);
        v("order", order);
    }

    float alphaMultiplier_ = 1;
};

}  // namespace engine

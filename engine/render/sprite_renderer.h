#pragma once
// A sprite from an atlas, tinted, drawn at the object's transform (a negative scale mirrors it).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/render/fadable.h"
#include "engine/render/renderable.h"

namespace engine {

class SpriteRenderer : public Behaviour<SpriteRenderer>, public Fadable, public Renderable {
public:
    static constexpr std::string_view kTypeName = "SpriteRenderer";
    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("atlas", atlas);
        v("color", color);
        v("sortingLayer", sortingLayer);
        v("order", order);
    }

    std::string sprite;                   // sprite name; empty draws nothing
    std::string atlas;                    // empty: any atlas that has the sprite
    Color color = Color::White();         // tint
    std::string sortingLayer = "Default";
    int order = 0;                        // higher draws on top within the sorting layer

    void SetSprite(std::string name, std::string atlasName = {});

    void SetAlphaMultiplier(float alpha) override { alphaMultiplier_ = alpha; }
    float AlphaMultiplier() const override { return alphaMultiplier_; }

    void OnEnable() override { RegisterRenderable(); }
    void OnDisable() override { UnregisterRenderable(); }

    const std::string& RenderSortingLayer() const override { return sortingLayer; }
    int RenderOrder() const override { return order; }
    GameObject& RenderObject() const override { return gameObject(); }
    void Render(DrawContext& context) override;

private:
    float alphaMultiplier_ = 1;
};

}  // namespace engine

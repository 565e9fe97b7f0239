#pragma once
// Drawn components whose opacity the UI animation layer can fade (sprites, texts, particles).

namespace engine {

class Fadable {
  public:
    virtual ~Fadable() = default;
    // Multiplies the component's own colour alpha; 1 leaves it as authored.
    virtual void SetAlphaMultiplier(float alpha) = 0;
    virtual float AlphaMultiplier() const = 0;
};

}  // namespace engine

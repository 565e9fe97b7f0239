#pragma once
// A component that changes the size its object's drawings show at while it plays (a dialog's opening
// scale, a pulse). Texts below one are laid out and rasterised at every size it passes through on the
// screen before it (RenderService::PrepareTextsOf), as a text is drawn from glyphs made at the size it
// shows, and making them in the frames of the opening would stall them.
namespace engine {

class ScalesDrawings {
  public:
    // Multiplies smallest and largest by the least and the most it scales its object's height (1: its
    // own size).
    virtual void ScaleRange(float& smallest, float& largest) const = 0;

  protected:
    ~ScalesDrawings() = default;
};

}  // namespace engine

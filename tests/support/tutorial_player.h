#pragma once
// A player who follows the tutorial's guide as a person would: whenever a guide shows and no gesture is
// under way, it watches the guide a moment, reads its gesture and the control the guide sits on and plays
// that gesture there with one finger: a tap, a hold, a drag or a swipe across the pad. Each gesture is a
// short plan of finger events; the scene tests play it through an input script, the stage benchmark by direct
// calls (a script is parsed into new memory, which the benchmark must not count as the game's).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "game/input/gesture_type.h"
#include "game/ui/hud/panel.h"
#include "game/ui/hud/tutorial_panel.h"
#include "ui_input.h"

namespace testing_support {

// One finger event of a gesture, on a frame counted from 1.
struct FingerStep {
    enum class Kind { Down, Move, Up };
    int frame = 1;
    Kind kind = Kind::Down;
    engine::Vec2 pixel;  // of the drawn frame: origin top-left, y down
};

// The finger events of a gesture begun on a pixel. Holds and drags last long enough for the HUD's hold
// time and for the hero to set off; a swipe reaches the pad's edge within a few frames.
inline std::vector<FingerStep> GesturePlan(game::GestureType gesture, engine::Vec2 at) {
    using K = FingerStep::Kind;
    const auto side = [&](float dx) { return engine::Vec2{at.x + dx, at.y}; };
    switch (gesture) {
        case game::GestureType::Tap:
            return {{1, K::Down, at}, {4, K::Up, at}};
        case game::GestureType::Hold:
            return {{1, K::Down, at}, {45, K::Up, at}};
        case game::GestureType::DragLeft:
        case game::GestureType::DragRight: {
            const float s = gesture == game::GestureType::DragRight ? 1.f : -1.f;
            return {{1, K::Down, at},
                    {3, K::Move, side(40 * s)},
                    {6, K::Move, side(80 * s)},
                    {50, K::Up, side(80 * s)}};
        }
        case game::GestureType::SwipeLeft:
        case game::GestureType::SwipeRight: {
            const float s = gesture == game::GestureType::SwipeRight ? 1.f : -1.f;
            return {{1, K::Down, at},
                    {2, K::Move, side(60 * s)},
                    {3, K::Move, side(125 * s)},
                    {8, K::Up, side(125 * s)}};
        }
    }
    return {};
}

// The plan as an input script.
inline engine::InputScript GestureScript(const std::vector<FingerStep>& plan) {
    engine::InputScript script;
    for (const FingerStep& step : plan) {
        engine::InputScript::Entry entry;
        entry.frame = step.frame;
        entry.action = step.kind == FingerStep::Kind::Down   ? engine::InputScript::Entry::Action::Down
                       : step.kind == FingerStep::Kind::Move ? engine::InputScript::Entry::Action::Move
                                                             : engine::InputScript::Entry::Action::Up;
        entry.hasPosition = true;
        entry.position = step.pixel;
        script.Add(entry);
    }
    return script;
}

// The guide on show: its gesture and the pixel of the control it sits on; nothing when none shows.
struct ShownGuide {
    game::GestureType gesture;
    engine::Vec2 pixel;
};
inline std::optional<ShownGuide> FindShownGuide() {
    game::TutorialPanel* panel = game::Panel::Get() ? game::Panel::GetTutorial() : nullptr;
    if (!panel || !panel->gameObject().activeInHierarchy()) return std::nullopt;
    for (game::GestureType g :
         {game::GestureType::Tap, game::GestureType::Hold, game::GestureType::DragLeft,
          game::GestureType::DragRight, game::GestureType::SwipeLeft, game::GestureType::SwipeRight}) {
        const engine::GameObject* guide = panel->GuideOf(g)->Get();
        if (guide && guide->activeSelf()) return ShownGuide{g, test_support::UiPixel(panel->transform())};
    }
    return std::nullopt;
}

class TutorialPlayer {
  public:
    // How the gestures reach the game: through input scripts (the scene tests) or by direct calls.
    enum class Hands { Script, Direct };
    explicit TutorialPlayer(engine::Input& input, Hands hands = Hands::Script)
        : input_(input), hands_(hands) {}

    // Before each frame: starts the shown guide's gesture when none is under way, and with direct hands
    // plays this frame's finger events. Answers whether a gesture is under way.
    bool PlayFrame() {
        if (!Busy()) {
            const auto guide = FindShownGuide();
            watched_ = guide ? watched_ + 1 : 0;
            if (guide && watched_ > kReactionFrames) {
                watched_ = 0;
                plan_ = GesturePlan(guide->gesture, guide->pixel);
                gestures_.push_back(guide->gesture);
                frame_ = 0;
                next_ = 0;
                if (hands_ == Hands::Script) input_.PlayScript(GestureScript(plan_));
            }
        }
        ++frame_;
        if (hands_ == Hands::Direct)
            for (; next_ < plan_.size() && plan_[next_].frame <= frame_; ++next_) Deliver(plan_[next_]);
        return Busy();
    }
    // Every gesture begun so far, in order.
    const std::vector<game::GestureType>& gestures() const { return gestures_; }

  private:
    // The guide is looked at for a third of a second before the finger moves.
    static constexpr int kReactionFrames = 20;

    bool Busy() const {
        const int last = plan_.empty() ? 0 : plan_.back().frame;
        // A few frames of rest after the finger lifts, so the guide that follows is read afresh.
        return frame_ < last + 6;
    }
    // As a script delivers it: the pixel turned into the screen's coordinates.
    void Deliver(const FingerStep& step) {
        const engine::Vec2 screen = engine::Display::LogicalPixelsToScreen(step.pixel);
        if (step.kind == FingerStep::Kind::Down) input_.FingerDown(1, screen);
        if (step.kind == FingerStep::Kind::Move) input_.FingerMove(1, screen);
        if (step.kind == FingerStep::Kind::Up) input_.FingerUp(1, screen);
    }

    engine::Input& input_;
    Hands hands_;
    std::vector<FingerStep> plan_;
    std::vector<game::GestureType> gestures_;
    int frame_ = 0;
    size_t next_ = 0;
    int watched_ = 0;  // frames the shown guide has been watched
};

}  // namespace testing_support

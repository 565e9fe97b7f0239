/*
 * Feeds SDL events and input scripts to the input service and checks the fingers, controls and
 * one-shot flags that come out. Events handed to HandleEvent can be read at once, and a frame then
 * clears them. Touches, the mouse and mapped keys all turn into numbered fingers, with positions
 * in a 1280 by 720 screen whose y points up. Scripts are parsed first, with bad entries reported
 * and left out, and then played as entries fall due by frame number or elapsed time. Probe
 * behaviours record what game code sees during each frame.
 */
#include "engine/platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/display.h"
#include "test_world.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::InputScript;
using engine::Vec2;
using Kind = InputEvent::Kind;

// Records, once a frame, whether the back key was pressed.
class BackProbe : public engine::Behaviour<BackProbe> {
  public:
    static constexpr std::string_view kTypeName = "BackProbeTest";
    template <class V>
    void Fields(V&) {}
    // One value is added per frame, so index 0 is the first frame after the probe was created.
    void Update() override { seen.push_back(Input::Get()->BackPressed()); }
    std::vector<bool> seen;
};

class InputTest : public testing_support::TestWorld {
  protected:
    // At 1280 by 720 a window pixel equals a logical one, so the expected positions differ only by
    // the flipped y. The empty key map leaves no key bound until a test binds its own.
    InputTest() : input(engine.AddService<Input>()) {
        engine::Display::SetWindowSize(1280, 720);
        input.SetKeyMap({});
    }
    // The window size is static and would otherwise carry over to the next test.
    ~InputTest() override { engine::Display::SetWindowSize(1280, 720); }

    static SDL_Event Key(uint32_t type, SDL_Keycode key, uint16_t mod = 0, uint8_t repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }
    // SDL gives touch positions as fractions of the window, from 0 to 1 with y pointing down. The
    // default device is simply one that is not SDL's mark for touches made from the mouse.
    static SDL_Event Touch(uint32_t type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Mouse(uint32_t type, int x, int y, uint32_t which = 0) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events are different members of SDL's event union, so the position and
        // the mouse id must go into the one that matches the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    void Frame() { engine.Frame(1.0f / 60); }

    Input& input;
};

TEST_F(InputTest, TouchesBecomeFingersInLogicalScreenCoordinates) {
    engine::Display::SetWindowSize(2560, 1440);  // twice the logical size, no letterbox
    // Traced through, 0.5 of 2560 is pixel 1280, which is 640 logical. 0.25 of 1440 is pixel 360,
    // or 180 logical from the top, and 720 - 180 gives 540.
    input.HandleEvent(Touch(SDL_FINGERDOWN, 900, 0.5f, 0.25f));
    input.HandleEvent(Touch(SDL_FINGERDOWN, 901, 0.1f, 0.9f));
    input.HandleEvent(Touch(SDL_FINGERMOTION, 900, 0.75f, 0.25f));
    ASSERT_EQ(input.Events().size(), 3u);
    const InputEvent& first = input.Events()[0];
    EXPECT_EQ(first.kind, Kind::FingerDown);
    // SDL's finger ids can be large, here 900 and 901. The service hands out small ids of its own,
    // starting at 1.
    EXPECT_EQ(first.finger, 1);
    EXPECT_NEAR(first.screen.x, 640, 1e-3);
    EXPECT_NEAR(first.screen.y, 540, 1e-3) << "screen y points up";
    EXPECT_EQ(input.Events()[1].finger, 2);
    EXPECT_EQ(input.Events()[2].kind, Kind::FingerMove);
    EXPECT_NEAR(input.FindFinger(1)->position.x, 960, 1e-3);
    // A move changes the position (0.75 of 1280 is 960) but keeps the place where the finger went
    // down.
    EXPECT_NEAR(input.FindFinger(1)->startPosition.x, 640, 1e-3);

    input.HandleEvent(Touch(SDL_FINGERUP, 900, 0.75f, 0.25f));
    EXPECT_EQ(input.FindFinger(1), nullptr);
    // SDL's id 902 is new, yet the finger gets the free id 1, while finger 2 is still down.
    input.HandleEvent(Touch(SDL_FINGERDOWN, 902, 0.5f, 0.5f));
    EXPECT_EQ(input.Events().back().finger, 1) << "a lifted finger's id is reused";
    EXPECT_EQ(input.Fingers().size(), 2u);
}

TEST_F(InputTest, MouseIsOneFingerAndSdlCopiesBetweenMouseAndTouchAreIgnored) {
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 10, 10));  // no button: no finger
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 200, 100));
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 200, 100));
    // SDL can send a mouse copy of a touch and a touch copy of a mouse press, marked by these ids.
    // Taking them as well would count one press twice.
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
    input.HandleEvent(Touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    ASSERT_EQ(input.Events().size(), 3u);
    EXPECT_EQ(input.Events()[0].finger, Input::kMouseFinger);
    // Window y 100 counts from the top, so the screen y is 720 - 100 = 620.
    EXPECT_EQ(input.Events()[0].screen, (Vec2{100, 620}));
    EXPECT_EQ(input.Events()[1].kind, Kind::FingerMove);
    EXPECT_EQ(input.Events()[2].kind, Kind::FingerUp);
    EXPECT_TRUE(input.Fingers().empty());
}

TEST_F(InputTest, BackKeyIsOneShotPerFrame) {
    // SDLK_AC_BACK is the back key of Android devices, and Escape stands in for it on a keyboard.
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        input.HandleEvent(Key(SDL_KEYDOWN, key));
        EXPECT_TRUE(input.BackPressed());
        Frame();
        EXPECT_FALSE(input.BackPressed()) << "cleared by the next frame";
        input.HandleEvent(Key(SDL_KEYUP, key));
    }
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    EXPECT_FALSE(input.BackPressed());
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    // Consuming clears the flag at once, without waiting for the next frame, so two readers cannot
    // both act on one press.
    EXPECT_TRUE(input.ConsumeBackPressed());
    EXPECT_FALSE(input.BackPressed()) << "taken by the first reader";
}

TEST_F(InputTest, FullscreenToggleByF11OrAltEnterIsConsumedOnce) {
    struct Case {
        SDL_Keycode key;
        uint16_t mod;
        bool toggles;
    };
    // Return toggles only together with Alt, since on its own it is an ordinary key.
    for (const Case& c : {Case{SDLK_F11, 0, true}, Case{SDLK_RETURN, KMOD_LALT, true},
                          Case{SDLK_RETURN, 0, false}, Case{SDLK_F10, 0, false}}) {
        input.HandleEvent(Key(SDL_KEYDOWN, c.key, c.mod));
        input.HandleEvent(Key(SDL_KEYUP, c.key, c.mod));
        EXPECT_EQ(input.ConsumeFullscreenToggle(), c.toggles) << c.key;
        // The first call took the request, so asking again in the same frame must not switch the
        // window back.
        EXPECT_FALSE(input.ConsumeFullscreenToggle());
    }
}

TEST_F(InputTest, QuitStaysRequested) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.HandleEvent(quit);
    // The back key's flag would be cleared by this frame, but a request to quit has to last.
    Frame();
    EXPECT_TRUE(input.QuitRequested());
}

TEST_F(InputTest, MappedKeysPressTheirControlOnceUntilReleased) {
    engine::KeyMap map;
    // J is bound twice to provoke the warning, and the first binding wins, so J presses Attack and
    // never Guard. The pad point 3 lies outside the allowed range and is cut to 2.
    map.bindings = {{"J", "Attack", {}}, {"Right", "Pad", {3, 0}}, {"J", "Guard", {}}};
    engine::LogCapture log;
    input.SetKeyMap(map);
    EXPECT_TRUE(log.Contains("bound twice"));
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_j));
    // Auto-repeat sends more key-down events while a key is held. Taking them would press the
    // control again and again, so just three of these five events count.
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_j, 0, 1));  // auto-repeat
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_RIGHT));
    input.HandleEvent(Key(SDL_KEYUP, SDLK_j));
    input.HandleEvent(Key(SDL_KEYUP, SDLK_k));  // not held: nothing
    ASSERT_EQ(input.Events().size(), 3u);
    EXPECT_EQ(input.Events()[0].kind, Kind::ControlDown);
    EXPECT_EQ(input.Events()[0].control, "Attack");
    EXPECT_EQ(input.Events()[1].control, "Pad");
    EXPECT_EQ(input.Events()[1].point, (Vec2{2, 0})) << "points are clamped to twice the hit area";
    // Each held key acts as a finger of its own, so a direction and an attack can be held
    // together. The release carries the finger of its press, which tells the receiver which one
    // ended.
    EXPECT_NE(input.Events()[1].finger, input.Events()[0].finger);
    EXPECT_EQ(input.Events()[2].kind, Kind::ControlUp);
    EXPECT_EQ(input.Events()[2].finger, input.Events()[0].finger);
}

TEST_F(InputTest, HeldKeysPressTheirControlAgainFromTheNextFrame) {
    engine::KeyMap map;
    // Two keys share the pad, so the test can tell a key that is still held from one that was let
    // go.
    map.bindings = {{"D", "Pad", {0.6f, 0}}, {"A", "Pad", {-0.6f, 0}}, {"J", "Attack", {}}};
    input.SetKeyMap(map);
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_d));
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_j));
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_a));
    // A is released, so D is the one key left on the pad. J is held as well but belongs to another
    // control.
    input.HandleEvent(Key(SDL_KEYUP, SDLK_a));
    Frame();
    // Key fingers are numbered by the place of the binding, and D comes first in the map.
    const int padFinger = Input::kFirstKeyFinger;  // the first binding's
    input.PressHeldKeysAgain("Pad");               // asked during a frame, after its events were handed out
    // The request waits for the next frame, because events added now would come after this frame's
    // were handed out.
    EXPECT_TRUE(input.Events().empty());
    Frame();
    // Only the key still held on the pad presses it again, with its own finger and point.
    ASSERT_EQ(input.Events().size(), 1u);
    EXPECT_EQ(input.Events()[0].kind, Kind::ControlDown);
    EXPECT_EQ(input.Events()[0].control, "Pad");
    EXPECT_EQ(input.Events()[0].finger, padFinger);
    EXPECT_EQ(input.Events()[0].point, (Vec2{0.6f, 0}));
    // The request is used up by one frame and does not repeat while the key stays down.
    Frame();
    EXPECT_TRUE(input.Events().empty()) << "once";
    input.PressHeldKeysAgain("Guard");
    Frame();
    EXPECT_TRUE(input.Events().empty()) << "no key is held on that control";
}

TEST_F(InputTest, ShippedKeyMapLoadsCleanAndCoversTheBattleControls) {
    engine::KeyMap map;
    engine::LoadReport report;
    // ASSERT, since the checks below would mean nothing with a map that did not load.
    ASSERT_TRUE(
        engine::LoadSettingsFile(engine::AssetPaths::Root() / "Resources" / "KeyMap.asset", map, &report));
    EXPECT_EQ(report.Count(), 0u);
    engine::LogCapture log;
    input.SetKeyMap(map);
    // Applying the map logs faults such as a key bound twice, so an empty log means the shipped
    // bindings do not clash. The first line is read only when the check fails, when there is one.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // A set, because several keys may press the same control.
    std::set<std::string> controls;
    for (const auto& b : map.bindings) controls.insert(b.control);
    for (const char* name : {"Attack", "Guard", "Charge", "Skill1", "Skill2", "Skill3", "Ultimate",
                             "Transform", "Item", "Switch", "Pad"})
        EXPECT_TRUE(controls.count(name)) << name;
}

TEST(InputScriptTest, ParsesListsAndLinesAndSkipsBadEntries) {
    engine::LogCapture log;
    InputScript lines = InputScript::Parse(
        "{\"frame\": 2, \"down\": [1, 2], \"finger\": 3}\n\n"
        "{\"time\": 0.5, \"keyDown\": \"J\"}\n"
        "not json\n"
        "{\"frame\": 0, \"up\": true}\n"
        "{\"frame\": 4, \"up\": true}\n",
        "lines.txt");
    ASSERT_EQ(lines.entries().size(), 3u);
    EXPECT_EQ(lines.entries()[0].finger, 3);
    EXPECT_EQ(lines.entries()[0].position, (Vec2{1, 2}));
    EXPECT_EQ(lines.entries()[1].key, "J");
    // Lifting a finger may leave out the position, and the entry remembers that none was given.
    EXPECT_FALSE(lines.entries()[2].hasPosition);
    EXPECT_TRUE(log.Contains("lines.txt line 4: not JSON"));
    EXPECT_TRUE(log.Contains("lines.txt line 5"));

    struct Bad {
        const char* entry;
        const char* message;
    };
    // Each entry breaks one rule: it needs a frame or a time, exactly one action, a position of
    // two numbers, a time that is not negative, a key given by name and a finger number within
    // range.
    for (const Bad& b :
         {Bad{R"({"down": [1, 2]})", "needs \"frame\" or \"time\""}, Bad{R"({"frame": 1})", "exactly one of"},
          Bad{R"({"frame": 1, "down": [1, 2], "up": true})", "exactly one of"},
          Bad{R"({"frame": 1, "down": true})", "\"down\" must be a screen position"},
          Bad{R"({"frame": 1, "move": [1]})", "\"move\" must be a screen position"},
          Bad{R"({"time": -1, "keyUp": "J"})", "\"time\" must be"},
          Bad{R"({"frame": 1, "keyDown": 5})", "must be a key name"},
          Bad{R"({"frame": 1, "down": [1, 2], "finger": 1000})", "\"finger\" must be"},
          Bad{R"(7)", "must be an object"}}) {
        log.Clear();
        // The entry is alone in its list, so an empty result proves that it was dropped and not
        // partly kept.
        InputScript s = InputScript::Parse(std::string("[") + b.entry + "]", "list.json");
        EXPECT_TRUE(s.entries().empty()) << b.entry;
        EXPECT_TRUE(log.Contains(b.message)) << b.entry;
    }
}

TEST(InputScriptTest, BadEntriesAreKeptWithTheirPlacesAndOnlyTheFirstAreLogged) {
    engine::LogCapture log;
    InputScript lines = InputScript::Parse(
        "{\"frame\": 1, \"keyDown\": \"J\"}\nnot json\n\n{\"frame\": 2, \"keyUp\": \"NoSuchKey\"}\n"
        "{\"frame\": 0, \"up\": true}\n",
        "lines.txt");
    // The faults are kept with their line numbers next to the good entries, so a caller can list
    // them without reading the log.
    EXPECT_EQ(lines.faults(),
              (std::vector<std::string>{"line 2: not JSON", "line 4: unknown key name \"NoSuchKey\"",
                                        "line 5: \"frame\" must be a whole number from 1"}));
    EXPECT_EQ(lines.entries().size(), 1u);
    // A list that is cut off cannot be split into entries, so it gives one fault for the whole
    // text.
    EXPECT_EQ(InputScript::Parse("[{\"frame\": 1}, ", "cut.json").faults(),
              std::vector<std::string>{"the whole text: not a JSON list"});
    EXPECT_TRUE(InputScript::Parse("[{\"frame\": 1, \"keyDown\": \"J\"}]", "good.json").faults().empty());

    // A script of 25 bad lines is listed up to 20 lines and a count, and its long key names are cut.
    log.Clear();
    std::string text;
    // The 500-letter names would make very long log lines if they were not cut. The last check of
    // this test holds every line below 200 characters.
    for (int i = 0; i < 25; ++i) text += "{\"frame\": 1, \"keyDown\": \"" + std::string(500, 'Q') + "\"}\n";
    InputScript bad = InputScript::Parse(text, "bad.txt");
    EXPECT_EQ(bad.faults().size(), 25u);
    EXPECT_EQ(log.Count("entry skipped"), InputScript::kFaultsLogged);
    EXPECT_TRUE(log.Contains("line 20: unknown key name"));
    EXPECT_FALSE(log.Contains("line 21:"));
    EXPECT_TRUE(log.Contains("input script bad.txt: 5 more bad entries skipped"));
    for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 200u);
}

// The entries of each timing kind play in the order they fall due, entries due in the same frame in file
// order, whatever the order of the file.
TEST(InputScriptTest, EntriesDueInTheSameFramePlayInFileOrder) {
    InputScript s = InputScript::Parse(R"([{"frame": 3, "keyDown": "A"}, {"time": 0.02, "keyDown": "B"},
        {"frame": 1, "keyDown": "C"}, {"time": 0.01, "keyDown": "D"}, {"frame": 3, "keyDown": "E"},
        {"time": 0.04, "keyDown": "F"}, {"frame": 2, "keyDown": "G"}, {"time": 0.0, "keyDown": "H"}])",
                                       "s");
    s.Restart();
    // Joins the keys of the due entries into one string, so that a single comparison checks both
    // the choice and the order.
    auto keys = [](const std::vector<const InputScript::Entry*>& due) {
        std::string out;
        for (auto* e : due) out += e->key;
        return out;
    };
    // Time entries B (0.02), D (0.01) and H (0.0) are all due by 0.025 s, and so is C in frame 1.
    // They play in file order, not by time, which gives BCDH and leaves A, E, F and G.
    EXPECT_EQ(keys(s.NextFrame(0.025)), "BCDH");  // frame 1 at 0.025 s
    EXPECT_EQ(s.Remaining(), 4u);
    EXPECT_EQ(keys(s.NextFrame(0.01)), "G");    // frame 2 at 0.035 s
    EXPECT_EQ(keys(s.NextFrame(0.01)), "AEF");  // frame 3 at 0.045 s
    EXPECT_TRUE(s.Finished());
    s.Restart();  // plays again from the start
    EXPECT_EQ(s.Remaining(), 8u);
    // One frame of 1 s makes every time entry due but is still frame 1, so A, E and G have to wait
    // for their frames.
    EXPECT_EQ(keys(s.NextFrame(1.0)), "BCDFH");
}

TEST(InputScriptTest, EntriesBecomeDueAtTheirFrameOrTime) {
    InputScript s = InputScript::Parse(R"([{"frame": 2, "keyDown": "A"}, {"time": 0.1, "keyDown": "B"},
                                           {"frame": 1, "keyDown": "C"}])",
                                       "s");
    // Nothing plays until Restart is called, and until then the script counts as finished.
    EXPECT_TRUE(s.Finished()) << "not started";
    s.Restart();
    auto keys = [](const std::vector<const InputScript::Entry*>& due) {
        std::string out;
        for (auto* e : due) out += e->key;
        return out;
    };
    // Three frames of 1/30 s: 0.1 s is reached in the third frame despite float rounding.
    EXPECT_EQ(keys(s.NextFrame(1.0 / 30)), "C");
    EXPECT_EQ(keys(s.NextFrame(1.0 / 30)), "A");
    EXPECT_FALSE(s.Finished());
    EXPECT_EQ(keys(s.NextFrame(1.0 / 30)), "B");
    EXPECT_TRUE(s.Finished());
    // Asking for frames beyond the end is allowed and returns no entries.
    EXPECT_EQ(keys(s.NextFrame(1.0 / 30)), "");
}

TEST_F(InputTest, ScriptFileDrivesKeysAndFingers) {
    auto file =
        std::filesystem::temp_directory_path() / ("input-script-" + std::to_string(::getpid()) + ".jsonl");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // PlayScript reads it.
    std::ofstream(file) << "{\"frame\": 1, \"keyDown\": \"Escape\"}\n{\"frame\": 2, \"down\": [10, 700]}\n"
                           "{\"frame\": 2, \"keyDown\": \"Nope\"}\n";
    engine::LogCapture log;
    ASSERT_TRUE(input.PlayScript(file));
    EXPECT_TRUE(log.Contains("line 3: unknown key name \"Nope\"; entry skipped")) << "found before playing";
    auto& probe = engine.scene().CreateObject("Probe").AddComponent<BackProbe>();
    // The script's events are fed in before behaviours update, so the probe sees Escape in the
    // same frame. By the second frame the flag is cleared.
    Frame();
    Frame();
    EXPECT_EQ(probe.seen, (std::vector<bool>{true, false}));
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.Fingers()[0].position, (Vec2{10, 20})) << "the script's pixel 20 above the bottom edge";
    EXPECT_TRUE(input.ScriptFinished());
    std::filesystem::remove(file);
    // A missing file is reported by the return value.
    EXPECT_FALSE(input.PlayScript(file));
}

TEST(InputScriptTest, ClockAndAdvertEntriesParseAndBadOnesAreSkipped) {
    using Action = InputScript::Entry::Action;
    engine::LogCapture log;
    // A clock time without a suffix is local, and one ending in Z is UTC. Fractions of a second
    // are accepted.
    InputScript s = InputScript::Parse(R"([{"frame": 1, "setClock": "2025-03-01 23:59:50"},
        {"frame": 2, "setClock": "2025-03-01 06:30:00.0000000Z"}, {"time": 1, "advanceClock": 2.5},
        {"frame": 3, "advert": "never"}])",
                                       "s");
    ASSERT_EQ(s.entries().size(), 4u);
    EXPECT_EQ(s.entries()[0].action, Action::SetClock);
    EXPECT_EQ(s.entries()[0].clockTime,
              engine::DateTime::FromParts(2025, 3, 1, 23, 59, 50, engine::DateTimeKind::Local));
    EXPECT_EQ(s.entries()[0].clockTime.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(s.entries()[1].clockTime.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(s.entries()[2].action, Action::AdvanceClock);
    EXPECT_EQ(s.entries()[2].seconds, 2.5);
    EXPECT_EQ(s.entries()[3].action, Action::Advert);
    // The parser keeps the answer as text and leaves it to the handler to act on it.
    EXPECT_EQ(s.entries()[3].answer, "never");
    EXPECT_TRUE(log.Lines().empty());

    struct Bad {
        const char* entry;
        const char* message;
    };
    // 30 February has the right form but is no real date, so it is refused. Numbers must not be
    // given as strings, and answers must be in lower case, which rules out "Skipped".
    for (const Bad& b : {Bad{R"({"frame": 1, "setClock": "2025-02-30 10:00:00"})", "\"setClock\" must be"},
                         Bad{R"({"frame": 1, "setClock": "tomorrow"})", "\"setClock\" must be"},
                         Bad{R"({"frame": 1, "setClock": 5})", "\"setClock\" must be"},
                         Bad{R"({"frame": 1, "advanceClock": -1})", "\"advanceClock\" must be"},
                         Bad{R"({"frame": 1, "advanceClock": "1"})", "\"advanceClock\" must be"},
                         Bad{R"({"frame": 1, "advert": "Skipped"})", "\"advert\" must be"},
                         Bad{R"({"frame": 1, "advert": "skipped", "advanceClock": 1})", "exactly one of"}}) {
        log.Clear();
        InputScript bad = InputScript::Parse(std::string("[") + b.entry + "]", "list.json");
        EXPECT_TRUE(bad.entries().empty()) << b.entry;
        EXPECT_TRUE(log.Contains(b.message)) << b.entry;
    }
}

// Records the game's clock once a frame.
class ClockProbe : public engine::Behaviour<ClockProbe> {
  public:
    static constexpr std::string_view kTypeName = "ClockProbeTest";
    template <class V>
    void Fields(V&) {}
    // The clock is looked up anew each frame, so the probe follows a clock that a test has put in
    // place.
    void Update() override { seen.push_back(engine::Clock::Instance().Now()); }
    std::vector<engine::DateTime> seen;
};

TEST_F(InputTest, ClockEntriesCrossMidnightAtTheirFrame) {
    // The entries add up to a step over midnight: 23:59:50 plus 9.5 s is 23:59:59.5, still 1
    // March, and one more second gives 00:00:00.5 on 2 March.
    InputScript script = InputScript::Parse(R"([{"frame": 2, "setClock": "2025-03-01 23:59:50"},
        {"frame": 4, "advanceClock": 9.5}, {"frame": 5, "advanceClock": 1}])",
                                            "midnight");
    input.PlayScript(std::move(script));
    const auto morning = engine::DateTime::FromParts(2025, 3, 1, 8, 0, 0, engine::DateTimeKind::Local);
    // Both fakes stand still by themselves, so the script's entries cause every change that the
    // probe sees. The clock is installed before the first frame runs.
    engine::Clock::SetInstance(std::make_unique<engine::Clock>(
        std::make_shared<engine::FakeWallClock>(morning), std::make_shared<engine::FakeMonotonicClock>()));
    auto& probe = engine.scene().CreateObject("Probe").AddComponent<ClockProbe>();
    for (int i = 0; i < 6; ++i) Frame();
    // The fake is removed before the first ASSERT, so a failing check cannot leave it behind for
    // other tests.
    engine::Clock::SetInstance(nullptr);
    ASSERT_EQ(probe.seen.size(), 6u);
    const auto evening = engine::DateTime::FromParts(2025, 3, 1, 23, 59, 50, engine::DateTimeKind::Local);
    // Frame 1 has no entry. The change made in frame 2 is already visible to the probe in that
    // frame, at index 1.
    EXPECT_EQ(probe.seen[0], morning);
    EXPECT_EQ(probe.seen[1], evening);
    EXPECT_EQ(probe.seen[2], evening);  // frames alone do not move the fake
    EXPECT_EQ(probe.seen[3], evening.AddSeconds(9.5));
    EXPECT_EQ(probe.seen[3].Day(), 1);
    EXPECT_EQ(probe.seen[4], evening.AddSeconds(10.5));
    EXPECT_EQ(probe.seen[4].Day(), 2);
    EXPECT_EQ(probe.seen[4].Date(), engine::DateTime::FromDate(2025, 3, 2));
    // Frame 6 has no entry either, so the time stays where frame 5 left it.
    EXPECT_EQ(probe.seen[5], probe.seen[4]);
}

TEST_F(InputTest, AdvertEntriesGoToTheAdvertAnswerHandler) {
    std::vector<std::string> answers;
    input.PlayScript(
        InputScript::Parse(R"([{"frame": 1, "advert": "skipped"}, {"frame": 2, "advert": "never"}])", "a"));
    {
        engine::LogCapture log;
        Frame();
        // With no handler set, the answer is logged and dropped, not kept for a handler that comes
        // later.
        EXPECT_TRUE(log.Contains("no advert service takes the answer \"skipped\""));
    }
    input.SetAdvertAnswerHandler([&](std::string_view answer) { answers.emplace_back(answer); });
    Frame();
    // The extra frame after the last entry shows that "never" is handed over just once.
    Frame();
    EXPECT_EQ(answers, std::vector<std::string>{"never"});
}

}  // namespace

// The battle's dialogs cover the battle: on the pause, fail and complete dialogs of stage 1-1 the shade
// and the dialog draw after every battle object (the fighters, a dropped coin, a flying arrow, the
// background), read from the list the renderer draws by, and the fighters show darkened under the shade.
#include <SDL.h>

#include <string>
#include <vector>

#include "drawn_rect.h"
#include "engine/assets/template_library.h"
#include "engine/render/camera.h"
#include "engine/render/fill_renderer.h"
#include "engine/render/renderable.h"
#include "engine/services/adverts.h"
#include "game/combat/fire.h"
#include "game/levels/story_play_fixture.h"
#include "game/pool/pool.h"

namespace game {
namespace {

// One drawn component in the order the frame draws them: each camera by depth, and in it the drawn
// components of the layers it draws, by sorting layer, group, order and creation.
struct Drawn {
    const engine::GameObject* object;
    int rank;
};

bool DrawsLayer(const engine::Camera& camera, const std::string& layer) {
    if (camera.isUi || !camera.layers.empty()) return camera.DrawsLayer(layer);
    for (const engine::Camera* other : engine::Camera::Enabled())
        if (other->isUi && other->DrawsLayer(layer)) return false;
    return true;
}

std::vector<Drawn> DrawSequence() {
    std::vector<Drawn> drawn;
    for (const engine::Camera* camera : engine::Camera::Enabled())
        for (const engine::Renderable::DrawEntry& entry : engine::Renderable::DrawOrder()) {
            const engine::GameObject& object = entry.renderable->RenderObject();
            if (object.activeInHierarchy() && DrawsLayer(*camera, object.layer()))
                drawn.push_back({&object, static_cast<int>(drawn.size())});
        }
    return drawn;
}

bool Under(const engine::GameObject& object, const engine::Transform& root) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (t == &root) return true;
    return false;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// The mean brightness of a rectangle of the drawn frame (logical screen units, origin bottom-left).
float Brightness(engine::RenderService& render, const engine::ClipRect& screen) {
    render.DrawFrame();
    SDL_Surface* frame = render.ReadFrame();
    if (!frame) return -1;
    double sum = 0;
    int count = 0;
    for (int y = std::max(0, 720 - static_cast<int>(screen.max.y));
         y < std::min(720, 720 - static_cast<int>(screen.min.y)); ++y)
        for (int x = std::max(0, static_cast<int>(screen.min.x));
             x < std::min(1280, static_cast<int>(screen.max.x)); ++x) {
            const auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
            sum += p[0] + p[1] + p[2];
            ++count;
        }
    SDL_FreeSurface(frame);
    return count ? static_cast<float>(sum / count) : -1;
}

class DialogCoverTest : public story_play::StoryPlayTest {
  protected:
    // A coin dropped beside the hero and an arrow flying past him, as the battle leaves them.
    void DropCoinAndArrow() {
        const engine::Vec3 at = Level::Player()->transform().position();
        for (const auto& [name, parent, offset] : {std::tuple{"item_coin", Level::ItemParent(), 220.f},
                                                   std::tuple{"fire_arrow", Level::FireParent(), -220.f}}) {
            engine::GameObject* original = engine::TemplateLibrary::Instance().Get(name);
            ASSERT_NE(original, nullptr) << name;
            engine::GameObject* copy = Pool::Spawn(original, parent, at + engine::Vec3{offset, 60, 0}, 0);
            ASSERT_NE(copy, nullptr) << name;
            if (auto* arrow = copy->GetComponent<Fire>()) arrow->Launch(-1, 0);
        }
    }

    // Every component the dialog and the shade draw comes after every battle object's, and the hero
    // beside the dialog is darker than with the shade away.
    void ExpectCovered(const std::string& dialog) {
        SCOPED_TRACE(dialog);
        engine::Transform& hud = Panel::Get()->transform();
        engine::Transform* cover[] = {hud.Find("Frame"), hud.Find(dialog)};
        ASSERT_TRUE(cover[0] && cover[1]);
        int lastBattle = -1, firstCover = 1 << 30;
        std::string battleName, coverName;
        int fighters = 0, coins = 0, arrows = 0;
        for (const Drawn& d : DrawSequence()) {
            if (Under(*d.object, *cover[0]) || Under(*d.object, *cover[1])) {
                if (d.rank < firstCover) firstCover = d.rank, coverName = PathOf(*d.object);
            } else if (!Under(*d.object, hud)) {
                if (d.rank > lastBattle) lastBattle = d.rank, battleName = PathOf(*d.object);
                const std::string path = PathOf(*d.object);
                fighters += path.find("/Body") != std::string::npos;
                coins += path.find("item_coin") != std::string::npos;
                arrows += path.find("fire_arrow") != std::string::npos;
            }
        }
        EXPECT_GT(fighters, 0) << "fighters are drawn";
        EXPECT_GT(coins, 0) << "the coin is drawn";
        EXPECT_GT(arrows, 0) << "the arrow is drawn";
        EXPECT_LT(lastBattle, firstCover) << battleName << " draws after " << coverName;

        // Where the hero is not under the dialog's box, he shows darkened through the shade.
        const auto hero = test_support::ScreenRectOf(window, Level::Player()->animator->gameObject());
        const auto box = test_support::ScreenRectOf(window, cover[1]->Find("Back")->gameObject());
        ASSERT_TRUE(hero && box);
        if (hero->Overlaps(*box)) return;
        const float shaded = Brightness(window, *hero);
        // The same frame without the shade.
        auto* shade = hud.Find("Frame/Shade")->gameObject().GetComponent<engine::FillRenderer>();
        shade->SetEnabled(false);
        const float bare = Brightness(window, *hero);
        shade->SetEnabled(true);
        EXPECT_LT(shaded, bare * 0.7f) << "the hero shows darkened under the shade";
    }
};

TEST_F(DialogCoverTest, ThePauseAndFailDialogsCoverTheFighterTheCoinAndTheArrow) {
    OpenStoryOneOne();
    Tap("StartDialog/Buttons/Play");
    RunSeconds(2);
    DropCoinAndArrow();
    engine.RunFrames(1);
    Level::StateControl();
    RunSeconds(1);
    ASSERT_EQ(Level::state, Level::State::Paused);
    ExpectCovered("PauseDialog");
    Screenshot("pause_dialog_covers");
    Tap("PauseDialog/Buttons/Continue");
    ASSERT_EQ(Level::state, Level::State::Playing);

    Level::Player()->hp = 1;
    PlayWhilePlaying(60 * 60, false);
    ASSERT_EQ(Level::state, Level::State::Fail);
    RunSeconds(1);
    DropCoinAndArrow();
    RunSeconds(0.2f);
    ExpectCovered("FailDialog");
    Screenshot("fail_dialog_covers");
}

TEST_F(DialogCoverTest, TheCompleteDialogCoversTheBattleItWon) {
    OpenStoryOneOne();
    Tap("StartDialog/Buttons/Play");
    PlayWhilePlaying(60 * 90, true);
    ASSERT_EQ(Level::state, Level::State::Complete);
    RunSeconds(1);
    DropCoinAndArrow();
    RunSeconds(0.2f);
    ExpectCovered("CompleteDialog");
    Screenshot("complete_dialog_covers");
}

}  // namespace
}  // namespace game

/*
 * Boots a whole project over a data folder, then drives it through the game's services and through
 * presses on the input. Construction fixes the order: platform settings, assets and system
 * bindings first, then the composed project, then the test's own bindings and configuration, and
 * last the load itself. The helpers act by running frames until a condition holds or a set time
 * has gone by, so game time moves on within most calls. A game that does not load, a scene that
 * does not come up or a path that names nothing throws, which keeps a test from going on in the
 * wrong place.
 */
#include "support/game/MenuWorld.h"

#include <stdexcept>

#include "app/ProjectInstaller.h"
#include "frame/GameConstants.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/MissionService.h"
#include "meta/storage/AssetStorageHandler.h"
#include "platform/canvas/Element.h"
#include "platform/canvas/ScrollView.h"
#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "support/game/PassedTutorial.h"

namespace Testing {

using namespace Game;

namespace {

// With no wall clock given, the one from `TestSettings` stays.
Platform::WorldSettings InFolder(const std::filesystem::path& folder, std::shared_ptr<ManualWallClock> wall) {
    Platform::WorldSettings settings = TestSettings();
    settings.DataFolder = folder;
    if (wall) settings.Wall = std::move(wall);
    return settings;
}

}  // namespace

MenuWorld::MenuWorld(const std::filesystem::path& folder) : MenuWorld(folder, Options()) {}

MenuWorld::MenuWorld(const std::filesystem::path& folder, Options options) : TestWorld(InFolder(folder, options.Wall)) {
    // Assets and systems must be in place before `ComposeProject`, since what it composes may read
    // them.
    for (const auto& [path, json] : options.Assets) GetAssets().Provide(path, json);
    if (options.BindSystems) options.BindSystems(Systems());
    Installers::ComposeProject(*this, {});
    if (options.Bind) options.Bind(ProjectScope());
    if (options.EditConfig) {
        // The edit works on a copy, so the configuration the service holds stays whole until
        // `SetData` and the reload swap it.
        auto config = std::make_shared<GameConfig>(Get<GameConfigService>().Config());
        options.EditConfig(*config);
        Get<AssetStorageHandler<GameConfig>>().SetData(std::move(config));
        Get<GameConfigService>().LoadConfig(true);
    }
    if (!RunUntil([&] { return Get<GameStateService>().OnGameLoaded().Value(); }))
        throw std::runtime_error("The game did not load");
    // Neither the passed tutorial nor the menu applies to a new player; the caller brings up the
    // first scene.
    if (options.NewPlayer) return;
    PassTutorial(ProjectScope());
    Go(GameConstants::MenuSceneName);
}

void MenuWorld::Go(std::string_view scene) {
    Get<SceneLoadService>().LoadScene(std::string(scene));
    if (!RunUntil([&] {
            return SceneName() == scene && Get<GameStateService>().CurrentGameLoadingState().Value() ==
                                               GameStateService::GameLoadingState::Playing;
        })) {
        throw std::runtime_error(fmt::format("The scene {} did not come up", scene));
    }
    // Until the loading curtain has lifted, it takes the taps.
    Platform::Object* curtain = SceneRoot().FindNamed("Curtain/Cover");
    // The outcome is ignored: a curtain still there after 5 seconds does not fail the call, and a
    // scene without one passes at once.
    RunUntil([&] { return !curtain || !curtain->IsActive(); }, 5);
    RunSeconds(0.2f);
}

Platform::Object& MenuWorld::At(std::string_view path) {
    Platform::Object* found = SceneRoot().FindNamed(path);
    if (!found) throw std::logic_error(fmt::format("Nothing at \"{}\"", path));
    return *found;
}

// An id that is not in the table taps nothing and only lets the half second pass.
void MenuWorld::OpenTab(std::string_view screen) {
    static constexpr std::pair<std::string_view, std::string_view> tabs[] = {
        {"map", "Interface/BottomBar/Map"}, {"hero", "Interface/BottomBar/Hero"}, {"shop", "Interface/BottomBar/Shop"}};
    for (const auto& [id, path] : tabs) {
        if (id == screen) Tap(path);
    }
    RunSeconds(0.5f);
}

void MenuWorld::Drag(Platform::Vec2 from, Platform::Vec2 to) {
    auto& input = Get<Platform::Input>();
    input.Press(Platform::Input::Mouse, from);
    RunFrames(1);
    constexpr int steps = 20;
    for (int step = 1; step <= steps; ++step) {
        input.Move(Platform::Input::Mouse, from + (to - from) * (static_cast<float>(step) / steps));
        RunFrames(1);
    }
    // Held still before the lift, so that it does not glide on.
    RunFrames(6);
    input.Release(Platform::Input::Mouse, to);
    RunSeconds(0.8f);
}

bool MenuWorld::Reveal(Platform::Object& target) {
    auto* list = target.FindAbove<Platform::ScrollView>();
    if (!list) return true;
    const Platform::Rect view = list->GetObject().Get<Platform::Element>().ScreenRect();
    for (int tries = 0; tries < 12; ++tries) {
        const Platform::Rect shown = target.Get<Platform::Element>().ScreenRect();
        const float below = view.Min().y - shown.Min().y, above = shown.Max().y - view.Max().y;
        if (below <= 0 && above <= 0) return true;
        // A target hanging 100 below the view gives 100 + 24 = 124, a drag upwards; one 100 above
        // gives -124. The 24 leaves a margin, and the clamp limits a single drag to 600, so a far
        // target takes several tries.
        const float by = std::clamp(below > 0 ? below + 24 : -(above + 24), -600.0f, 600.0f);
        // Starting half the way before the centre keeps the drag centred on the list: for 124 it
        // runs from 62 under the middle to 62 over it.
        const Platform::Vec2 from((view.Min().x + view.Max().x) / 2, (view.Min().y + view.Max().y) / 2 - by / 2);
        Drag(from, from + Platform::Vec2(0, by));
    }
    return false;
}

int MenuWorld::Held(CurrencyType type) {
    return Get<Services::Common::CurrencyService>().GetCurrency(type);
}

void MenuWorld::Give(CurrencyType type, int amount) {
    auto& currencies = Get<Services::Common::CurrencyService>();
    // The sign picks the call: -50 becomes a take of 50.
    if (amount >= 0) {
        currencies.AddCurrency(type, amount);
    } else {
        currencies.TakeCurrency(type, -amount);
    }
}

void MenuWorld::Quit() {
    App().Quit();
}

}  // namespace Testing

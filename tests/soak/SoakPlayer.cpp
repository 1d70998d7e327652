#include "soak/SoakPlayer.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/ProjectInstaller.h"
#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "frame/state/GameStateService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Element.h"
#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/scene/Object.h"
#include "platform/web/WebClient.h"
#include "support/game/PassedTutorial.h"
#include "ui/map/MissionMap.h"

namespace Testing {

using namespace Platform;
using Game::GameStateService;

namespace {

constexpr std::string_view FirstScene = "PrePreLoader";

/// What a player taps to get out of where they are. Only the title's start leads in, and the map is then up anyway.
constexpr std::array WaysOut = {"Start", "Close", "Continue", "Next", "Yes", "Exit", "PauseButton", "Get", "Map"};

/// Warnings that are the right answer to what a careless hand does.
constexpr std::array Answers = {
    // The developer's import on the title screen, with no spreadsheets named.
    "no sheets are configured",
};

bool LeadsOut(const Object& object) {
    const auto named = [](const Object* at) {
        return at && std::find(WaysOut.begin(), WaysOut.end(), at->Name()) != WaysOut.end();
    };
    // A result's button is named for its look; the holder round it for what it does.
    return named(&object) || (object.Name() == "Button" && named(object.Parent()));
}

std::string PathOf(const Object& object) {
    std::string path = object.Name();
    for (const Object* at = object.Parent(); at && at->Parent(); at = at->Parent()) path = at->Name() + "/" + path;
    return path;
}

/// The shipped switches with the developer's panel on, so that a careless hand also ends missions, adds money and
/// starts the game afresh.
constexpr std::string_view DebugPanelOn = R"({
  "EnableDebugPanel": true, "LocalSaveOnly": false, "LocalLoadOnly": false, "ShowItemsDebugInfo": false,
  "IgnoreTutors": true, "ShowTutorialDebug": false, "ShowAdsLog": false, "ShowSaveLoadLog": false,
  "ShowSaveLoadProfile": false
})";

}  // namespace

SoakPlayer::SoakPlayer(std::filesystem::path folder, std::uint64_t seed) : _folder(std::move(folder)), _random(seed) {
    Start();
}

SoakPlayer::~SoakPlayer() {
    CollectProblems();
}

void SoakPlayer::Start() {
    WorldSettings settings = TestSettings();
    settings.DataFolder = _folder;
    settings.Seed = _random();
    settings.IdSeed = _random();
    settings.Wall = _wall;
    _world = std::make_unique<TestWorld>(std::move(settings));
    // Every other life has the developer's panel.
    // The training keeps a new player from the map until it is done; the soak plays the game around it.
    if (_restarts % 2 == 1) {
        _world->GetAssets().Provide("settings/DebugSettings.json", std::string(DebugPanelOn));
    } else {
        ::Testing::SetTutorialAside(*_world);
    }
    Game::Installers::ComposeProject(*_world, {});
    Scope& project = _world->ProjectScope();
    project.Get<WebClient>().AssumeReachability(Reachability::None);
    // Without a server the profile is read as the game is composed; saves made on the way in only count it up.
    const int loaded = project.Get<Game::Services::PlayerProfileService>().CurrentVersion();
    if (!_world->LoadScene(FirstScene)) throw std::runtime_error("The first scene is missing");

    auto& state = project.Get<GameStateService>();
    for (int frame = 0; frame < 600 && !state.OnGameLoaded().Value(); ++frame) Run(1);
    if (!state.OnGameLoaded().Value()) throw std::runtime_error(fmt::format("The game did not load. {}", Describe()));

    // Nothing that was stored is lost: what is in play is at least as new as the profile last stored.
    if (loaded < _storedVersion) {
        _problems.push_back(fmt::format("frame {}: the profile stored as version {} came back as version {}", _frames,
                                        _storedVersion, loaded));
    }
}

void SoakPlayer::Restart(bool kill) {
    ++_restarts;
    // A quit saves; a kill leaves the folder as the last save did.
    if (!kill) _world->App().Quit();
    _storedVersion = _world->ProjectScope().Get<Game::Config::PrefsStorageHandler<Game::PlayerData>>().GetVersion();
    CollectProblems();
    _world.reset();
    Start();
}

void SoakPlayer::Play(int frames) {
    const long long end = _frames + frames;
    while (_frames < end) {
        Act();
        CollectProblems();
    }
}

void SoakPlayer::Act() {
    const int roll = Between(0, 999);
    if (roll < 400) {
        TapButton(ReachableButtons());
    } else if (roll < 520) {
        TapAt(AnyPoint());
    } else if (roll < 600) {
        Drag(AnyPoint(), AnyPoint(), Between(2, 40));
    } else if (roll < 760) {
        if (IsInBattle()) {
            Steer();
        } else {
            Wait(0.5f);
        }
    } else if (roll < 870) {
        Wait(static_cast<float>(Between(1, 60)) / 10);
    } else if (roll < 900) {
        StartMission();
    } else if (roll < 930) {
        PressKeys();
    } else if (roll < 955) {
        PauseAndResume();
    } else if (roll < 975) {
        _world->ProjectScope().Get<Game::GameMessenger>().RaiseEvent(Game::ForceSavePlayerDataRequest(Chance(0.5)));
        Run(1);
    } else if (roll < 985) {
        JumpClock();
    } else if (roll < 990) {
        Restart(Chance(0.7));
    } else {
        // A tap in the middle of a scene's load, or of a popup's roll-in.
        TapAt(AnyPoint());
        Run(Between(0, 3));
        TapButton(ReachableButtons());
    }
}

std::string SoakPlayer::FindWayToMap() {
    for (int step = 0; step < 120; ++step) {
        if (IsMapUp()) return {};
        const auto buttons = ReachableButtons();
        std::vector<Button*> out;
        std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(out), [&](Button* button) {
            // The title's start is the one way in that leads out of the title.
            return LeadsOut(button->GetObject()) &&
                   (button->GetObject().Name() != "Start" || _world->SceneName() == FirstScene);
        });
        // Now and then another button, in case the ways out go round in a circle.
        TapButton(!out.empty() && !Chance(0.2) ? out : buttons);
        Wait(buttons.empty() ? 1.0f : 0.6f);
    }
    return IsMapUp() ? std::string() : fmt::format("No way back to the map. {}", Describe());
}

std::string SoakPlayer::Describe() {
    std::vector<std::string> buttons;
    for (Button* button : ReachableButtons()) buttons.push_back(PathOf(button->GetObject()));
    const auto& state = _world->ProjectScope().Get<GameStateService>();
    return fmt::format("After {} frames and {} restarts, in the scene {} ({}), loading {}; to be tapped: {}", _frames,
                       _restarts, _world->SceneName(), static_cast<int>(state.CurrentGameLoadingState().Value()),
                       _world->IsLoadingScene(), buttons);
}

void SoakPlayer::StartMission() {
    // Taps among the map's many buttons seldom start a battle, and battles are where most can go wrong.
    if (!IsMapUp()) return Run(1);
    const auto nodes = _world->FindAll<Game::MissionView>();
    if (nodes.empty() || Chance(0.5)) {
        if (Object* start = _world->SceneRoot().FindNamed("Interface/Screens/MapHolder/MapScreen/Start")) {
            TapAt(start->Get<Element>().ScreenRect().Center());
        }
    } else if (Object* spot =
                   nodes[static_cast<size_t>(Between(0, static_cast<int>(nodes.size()) - 1))]->GetObject().FindNamed(
                       "Spot")) {
        TapAt(spot->Get<Element>().ScreenRect().Center());
        Wait(0.6f);
        for (Button* button : ReachableButtons()) {
            if (button->GetObject().Name() == "Start")
                return TapAt(button->GetObject().Get<Element>().ScreenRect().Center());
        }
    }
    Wait(1);
}

void SoakPlayer::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _wall->Advance(std::chrono::microseconds(16'667));
        _world->RunFrames(1);
        ++_frames;
        ++_sceneFrames[_world->SceneName()];
    }
}

void SoakPlayer::Wait(float seconds) {
    Run(static_cast<int>(seconds / TestWorld::FrameTime));
}

void SoakPlayer::TapButton(const std::vector<Button*>& buttons) {
    if (buttons.empty()) return Run(1);
    Button& button = *buttons[static_cast<size_t>(Between(0, static_cast<int>(buttons.size()) - 1))];
    TapAt(button.GetObject().Get<Element>().ScreenRect().Center());
    Run(Between(1, 30));
}

void SoakPlayer::TapAt(Vec2 point) {
    Input& input = _world->ProjectScope().Get<Input>();
    input.Press(Input::Mouse, point);
    Run(Between(1, 8));
    input.Release(Input::Mouse, point);
    Run(1);
}

void SoakPlayer::Drag(Vec2 from, Vec2 to, int frames) {
    Input& input = _world->ProjectScope().Get<Input>();
    input.Press(Input::Mouse, from);
    Run(1);
    for (int frame = 1; frame <= frames; ++frame) {
        input.Move(Input::Mouse, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        Run(1);
    }
    input.Release(Input::Mouse, to);
    Run(Between(1, 20));
}

void SoakPlayer::Steer() {
    // The thumb comes down in the lower part of the screen and leans this way and that for a while.
    Input& input = _world->ProjectScope().Get<Input>();
    const Vec2 screen = _world->Settings().ScreenSize;
    const Vec2 down(static_cast<float>(Between(100, static_cast<int>(screen.x) - 100)),
                    static_cast<float>(Between(150, static_cast<int>(screen.y / 3))));
    input.Press(Input::Mouse, down);
    Run(2);
    for (int lean = Between(1, 6); lean > 0; --lean) {
        const float angle = static_cast<float>(Between(0, 359)) * 3.14159265f / 180;
        input.Move(Input::Mouse, down + Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(Between(0, 300)));
        Run(Between(10, 120));
    }
    input.Release(Input::Mouse, down);
    Run(1);
}

void SoakPlayer::PressKeys() {
    Input& input = _world->ProjectScope().Get<Input>();
    std::vector<Key> keys;
    for (int count = Between(1, 3); count > 0; --count) {
        keys.push_back(static_cast<Key>(Between(0, static_cast<int>(Key::Count) - 1)));
    }
    for (Key key : keys) input.PressKey(key);
    Run(Between(1, 10));
    for (Key key : keys) input.ReleaseKey(key);
    Run(1);
}

void SoakPlayer::PauseAndResume() {
    // The window goes to the background, perhaps with a finger still down, and comes back.
    _world->App().SetPaused(true);
    Run(Between(1, 30));
    _world->App().SetPaused(false);
    Run(1);
}

void SoakPlayer::JumpClock() {
    using std::chrono::hours;
    // Set back by up to a year, or on by up to five.
    const auto by = Chance(0.5) ? -hours(Between(1, 24 * 365)) : hours(Between(1, 24 * 365 * 5));
    _wall->Advance(by);
    Run(1);
}

void SoakPlayer::CollectProblems() {
    if (!_world) return;
    for (auto& problem : _world->Logs.TakeProblems()) {
        if (std::any_of(Answers.begin(), Answers.end(),
                        [&](const char* answer) { return problem.find(answer) != std::string::npos; }))
            continue;
        _problems.push_back(fmt::format("frame {} in {}: {}", _frames, _world->SceneName(), problem));
    }
}

std::vector<Button*> SoakPlayer::ReachableButtons() {
    auto& canvas = _world->Get<CanvasSystem>();
    const Vec2 screen = _world->Settings().ScreenSize;
    std::vector<Button*> reachable;
    for (Button* button : _world->FindAll<Button>()) {
        if (!button->IsEnabled() || !button->Accepts()) continue;
        const auto* element = button->GetObject().Find<Element>();
        if (!element) continue;
        const Vec2 centre = element->ScreenRect().Center();
        if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) continue;
        const Graphic* hit = canvas.GraphicAt(centre);
        if (hit && hit->GetObject().FindAbove<Touchable>() == button) reachable.push_back(button);
    }
    return reachable;
}

bool SoakPlayer::IsMapUp() {
    if (_world->SceneName() != Game::GameConstants::MenuSceneName || _world->IsLoadingScene()) return false;
    const auto* map = _world->Find<Game::MissionStartScreen>();
    if (!map) return false;
    const auto* element = map->GetObject().Find<Element>();
    const Graphic* hit = element ? _world->Get<CanvasSystem>().GraphicAt(element->ScreenRect().Center()) : nullptr;
    for (const Object* at = hit ? &hit->GetObject() : nullptr; at; at = at->Parent()) {
        if (at == &map->GetObject()) return true;
    }
    return false;
}

bool SoakPlayer::IsInBattle() {
    const std::string& scene = _world->SceneName();
    return scene.starts_with("Level_") || scene.starts_with("Arena_");
}

Vec2 SoakPlayer::AnyPoint() {
    const Vec2 screen = _world->Settings().ScreenSize;
    return {static_cast<float>(Between(0, static_cast<int>(screen.x))),
            static_cast<float>(Between(0, static_cast<int>(screen.y)))};
}

int SoakPlayer::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

bool SoakPlayer::Chance(double probability) {
    return std::bernoulli_distribution(probability)(_random);
}

}  // namespace Testing

#pragma once

// A new player as the game meets one: from an empty data folder and the title's start button through both training
// missions and the menu's lessons to the campaign, touching only the screen: the stick, the centre of what the
// finger points at, the officer's bubble and the popups' own buttons.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/RandomSource.h"
#include "platform/input/Input.h"
#include "platform/reactive/Stream.h"
#include "support/game/MenuTutorial.h"
#include "support/game/MenuWorld.h"
#include "support/game/Thumb.h"

namespace Game {
class IPlayerHero;
}

namespace Testing {

/// The tutorial's stages in the order a new player meets them.
extern const std::vector<std::string> TutorialStages;

/// A new player's game, started from its title on a data folder that outlives it, and played to the campaign. The
/// game can be killed between two frames and started again on the same folder, and a restless finger can land on
/// the screen now and then.
class NewPlayer {
public:
    /// Thrown out of the game's frames when `killWhen` says so.
    struct Killed {};

    explicit NewPlayer(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Starts the game as the program does and taps the title's start button.
    void Launch();
    /// Plays on from wherever the game stands until the menu has nothing more to teach and shows the campaign.
    void PlayToTheCampaign();
    /// Launches the game and plays it to the campaign; the menu is left on the map, with no details open.
    void ReachTheCampaign();
    /// Launches, plays to the campaign and starts its first mission from the map.
    void PlayThrough();
    /// A mission from the map's tab, its node on the map and its start button; again when a stray tap closed the
    /// mission's details first.
    void StartFromTheMap(const std::string& mission);

    MenuWorld& World() { return *world; }
    double Now() const;
    bool Passed(const std::string& stage);

    /// The data folder, which the next launch uses.
    std::filesystem::path folder;
    std::unique_ptr<MenuWorld> world;
    std::unique_ptr<MenuTutorial> lessons;
    std::unique_ptr<Thumb> thumb;
    /// Enemies felled in the training mission now played.
    int kills = 0;
    /// The stages that started and completed since the last launch, in order, and when and how long.
    std::vector<std::string> started, completed;
    std::map<std::string, double> startedAt, took;
    /// Asked every frame; true kills the game there.
    std::function<bool()> killWhen;
    /// Whether Boot Camp's hero is left to the officer once, and Live Fire left from its pause menu once.
    bool fallToTheOfficer = false, leaveLiveFire = false;
    /// The chance that lands a stray finger; none keeps the finger to what it means to touch.
    std::optional<Platform::RandomSource> strays;
    int strayTaps = 0;

private:
    void Check();
    bool RunUntil(const std::function<bool()>& condition, float seconds = 20);
    std::string Hint();
    Game::IPlayerHero* Hero();
    bool Alive();
    bool ControlEnabled();
    void Enter(std::string_view mission);
    void TouchStick();
    bool Walk(Platform::Vec3 station, float near = 0.4f, float seconds = 30);
    void RunTo(Platform::Vec3 station, float near = 0.4f);
    void TapAbility();
    void PlayBootCamp();
    void PlayLiveFire();
    void WinAndLeave();
    void FallAndLeave();
    void Leave();
    void PlayMenu();
    void CloseDetails();

    Platform::Subscriptions _watching;
    bool _trained = false;
    double _nextStray = 0;
    static constexpr Platform::Input::Device StrayFinger = 7;
};

}  // namespace Testing

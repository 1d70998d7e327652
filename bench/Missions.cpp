// The missions as a player meets them, drawn at the size of a small phone's screen: the game composed over a data
// folder of its own, the menu, and each mission started from it as the map starts it. Each runs in a process of
// its own, so that its memory is its own.

#include <algorithm>
#include <cstdio>

#include "Benchmark.h"
#include "enemies/EnemyPool.h"
#include "frame/GameConstants.h"
#include "frame/messages/Messengers.h"
#include "frame/state/GameStateService.h"
#include "meta/config/GameConfigService.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/window/Window.h"
#include "records/GameConfig.h"
#include "support/game/BattleWorld.h"
#include "support/game/MenuWorld.h"
#include "support/platform/Allocations.h"
#include "support/platform/TemporaryFolder.h"
#include "ui/missions/MissionPopups.h"
#include "units/effects/UnitEffects.h"
#include "units/registry/BattleUnits.h"

namespace Bench {
namespace {

using namespace Game;

constexpr glm::ivec2 Pixels{540, 1169};
constexpr int Crowd = 30;
constexpr float FrameTime = Testing::TestWorld::FrameTime;

/// The game in a window's place, played frame by frame as the program plays it.
class Player {
public:
    /// `tough`: enemies that never fall, so that a fight stays as it is while it is measured.
    explicit Player(bool tough)
        : _world(_folder.Path(), {.EditConfig = [tough](Config::GameConfig& config) {
                     if (!tough) return;
                     for (auto& enemy : config.CommonEnemyParameters) enemy.Health = 1000000;
                 }}) {
        _world.Give(Config::CurrencyType::Energy, 100000);
        // The menu is on the screen, as it is when a player starts a mission.
        for (int frame = 0; frame < 3; ++frame) Frame();
    }

    /// The missions of the map that have a scene, in its order.
    std::vector<std::string> Missions() {
        std::vector<std::string> missions;
        for (const auto& mission : _world.Get<Services::GameConfigService>().Config().MissionsSettings) {
            if (!mission.IsTutorial && _world.HasScene(mission.SceneName)) missions.push_back(mission.Id);
        }
        return missions;
    }

    /// One frame: the world's step and, unless told otherwise, its picture. Its wall time in milliseconds.
    double Frame(bool draw = true) {
        return Milliseconds([&] {
            _world.Step(FrameTime);
            if (!draw) return;
            _renderer.Draw(Pixels);
            Platform::Gl::Finish();
        });
    }

    /// Starts the mission from the menu and waits until the hero stands in it and the start view has gone. The wall
    /// time of the frame that replaces the scene, drawing it for the first time.
    double Start(const std::string& mission) {
        _world.Get<GameMessenger>().RaiseEvent(StartMissionRequest(mission));
        double load = 0;
        for (int frame = 0; frame < 600 && _world.SceneName() != mission; ++frame) load = Frame();
        if (_world.SceneName() != mission) throw std::runtime_error(mission + " did not load");
        if (!_world.RunUntil([&] { return Hero() && !_world.Find<::Game::UI::Views::MissionStartView>(); }, 20)) {
            throw std::runtime_error("the hero of " + mission + " did not get going");
        }
        Frame();
        return load;
    }

    /// Brings the enemies up to a crowd of 30 around a hero who cannot fall, and sets them all on it.
    void Surround() {
        IPlayerHero& hero = *Hero();
        hero.AddEffect(std::make_unique<BattleUnit::Effects::ImmortalEffect>("bench", 1e6f));
        const auto& config = _world.Get<Services::GameConfigService>().Config();
        const char* kinds[] = {"Zombie", "ZombieGunner", "Zombie", "Pyro", "Zombie", "Scout", "ZombieOfficer", "Ram"};
        for (int index = Units().EnemiesActiveCount(); index < Crowd; ++index) {
            const float angle = static_cast<float>(index) * 2.4f;
            const Platform::Vec3 place = hero.Position() + Platform::Vec3(std::sin(angle), 0, std::cos(angle)) *
                                                               (6.0f + static_cast<float>(index % 3));
            Testing::SpawnShippedEnemy(
                _world, *config.GetElement<Config::SpawnEnemyConfig>(kinds[index % std::size(kinds)]), place);
        }
        _world.RunUntil([&] { return Units().EnemiesActiveCount() >= Crowd; }, 20);
        if (Units().EnemiesActiveCount() < Crowd) throw std::runtime_error("not every enemy appeared");
        for (const auto& enemy : Units().EnemiesActive()) {
            if (IEnemy* alive = enemy.Get()) alive->TakeDamage({.Damage = 1}, alive->Position(), Hero());
        }
        _world.RunSeconds(1);
    }

    /// Back to the menu as the pause view's button goes there.
    void Leave() {
        _world.Get<GameMessenger>().RaiseEvent(ShowMenuSceneRequest());
        _world.Go(GameConstants::MenuSceneName);
    }

    /// Ends the mission in defeat, as a fallen hero does, and takes the result's way back to the menu.
    void Lose() {
        _world.Get<GameMessenger>().RaiseEvent(LevelFinishedEvent(true));
        if (!_world.RunUntil([&] { return _world.Find<::Game::UI::Views::MissionFinishView>() != nullptr; })) {
            throw std::runtime_error("no result after a defeat");
        }
        Leave();
    }

    BattleUnits& Units() { return _world.SceneRoot().NearestScope().Get<BattleUnits>(); }
    IPlayerHero* Hero() {
        auto* units = _world.SceneRoot().NearestScope().Find<BattleUnits>();
        return units ? units->PlayerHero().Value().Get() : nullptr;
    }
    GameMessenger& Bus() { return _world.Get<GameMessenger>(); }

private:
    Platform::Window _window{{.Title = "Bench", .Size = glm::ivec2(64, 64), .Offscreen = true}};
    Testing::TemporaryFolder _folder;
    Testing::MenuWorld _world;
    Platform::Renderer _renderer{_world};
};

/// Every mission loaded in turn; the busiest, the one whose frames take longest with a crowd, is then played with
/// its crowd through an autosave.
Benchmarks::Figures PlayBusiest() {
    Player player(true);
    std::fprintf(stderr, "menu: resident %.1f MB (peak %.1f)\n", ResidentMegabytes(), PeakResidentMegabytes());
    std::string busiest;
    double slowestLoad = 0, busiestFrame = 0;
    for (const std::string& mission : player.Missions()) {
        const double load = player.Start(mission);
        player.Surround();
        std::vector<double> frames;
        for (int frame = 0; frame < 90; ++frame) frames.push_back(player.Frame());
        const double frame = Percentile(frames, 0.5);
        std::fprintf(stderr, "%s: load %.1f ms, frame %.1f ms, resident %.1f MB (peak %.1f)\n", mission.c_str(), load,
                     frame, ResidentMegabytes(), PeakResidentMegabytes());
        slowestLoad = std::max(slowestLoad, load);
        if (frame > busiestFrame) busiest = mission, busiestFrame = frame;
        player.Leave();
        for (int frame = 0; frame < 3; ++frame) player.Frame();
    }

    player.Start(busiest);
    player.Surround();
    int saves = 0;
    const auto counting = player.Bus().Subscribe<SavePlayerData>([&] { ++saves; });
    // The game saves every 15 s of game time; 20 s hold at least one save.
    std::vector<double> frames;
    int drawCalls = 0;
    const double cpuBefore = ProcessorMilliseconds();
    for (int frame = 0; frame < 1200; ++frame) {
        const auto before = Platform::Gl::Drawn().DrawCalls;
        frames.push_back(player.Frame());
        drawCalls = std::max(drawCalls, static_cast<int>(Platform::Gl::Drawn().DrawCalls - before));
    }
    const double cpuPerFrame = (ProcessorMilliseconds() - cpuBefore) / 1200;
    if (saves == 0) throw std::runtime_error("the game did not save while it was measured");

    // A steady fight: nobody falls and nobody new comes.
    const int enemies = player.Units().EnemiesActiveCount();
    constexpr int Counted = 300;
    const size_t allocations = Testing::AllocationsIn([&] {
        for (int frame = 0; frame < Counted; ++frame) player.Frame();
    });
    if (player.Units().EnemiesActiveCount() != enemies) throw std::runtime_error("the fight did not stay steady");

    std::fprintf(stderr, "busiest: %s with %d enemies, %d saves\n", busiest.c_str(), enemies, saves);
    return {{"frame_ms_p50", Percentile(frames, 0.5)},
            {"frame_ms_p99", Percentile(frames, 0.99)},
            {"frame_cpu_ms", cpuPerFrame},
            {"draw_calls", drawCalls},
            {"allocations_per_frame", static_cast<double>(allocations) / Counted},
            {"load_ms", slowestLoad},
            {"rss_mb", PeakResidentMegabytes()}};
}

/// Fifty missions in one run, each fought for a while with a crowd and lost, the map's missions in turn. The
/// growth of resident memory from the tenth mission's end to the fiftieth's.
double Growth() {
    Player player(false);
    const std::vector<std::string> missions = player.Missions();
    double tenth = 0;
    for (int played = 1; played <= 50; ++played) {
        const std::string& mission = missions[static_cast<size_t>(played) % missions.size()];
        player.Start(mission);
        player.Surround();
        for (int frame = 0; frame < 20; ++frame) player.Frame();
        for (int frame = 0; frame < 240; ++frame) player.Frame(false);
        player.Lose();
        for (int frame = 0; frame < 3; ++frame) player.Frame();
        std::fprintf(stderr, "after mission %d (%s): %.1f MB\n", played, mission.c_str(), ResidentMegabytes());
        if (played == 10) tenth = ResidentMegabytes();
    }
    return ResidentMegabytes() - tenth;
}

const Benchmarks busiest({"frame_ms_p50", "frame_ms_p99", "frame_cpu_ms", "draw_calls", "allocations_per_frame",
                          "load_ms", "rss_mb"},
                         PlayBusiest, Process::Own);
const Benchmark growth("rss_growth_mb", Growth, Process::Own);

}  // namespace
}  // namespace Bench

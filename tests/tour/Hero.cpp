// The player's heroes, composed as in a battle. On the street corner the selected hero, put down facing the camera,
// has turned to the nearest walker in sight and aims at it; in the studio the three stand side by side, each firing
// its class's weapon.

#include "Tour.h"
#include "frame/messages/BattleMessages.h"
#include "platform/scene/Object.h"
#include "support/game/HeroStage.h"
#include "units/registry/BattleUnits.h"

namespace Tour {
namespace {

using namespace Platform;

/// A walker that has appeared at this place, for the heroes to shoot at.
Testing::TestUnit& Walker(Testing::HeroWorld& world, Object& stage, Vec3 place) {
    Object& walker = world.SpawnJson(R"({"components": {"TestUnitInstaller": {"health": 100000}}})");
    Testing::TestUnit& target = walker.NearestScope().Get<Testing::TestUnit>();
    target.Place = place;
    auto& battle = stage.NearestScope().Get<Game::BattleMessenger>();
    battle.RaiseEvent(Game::EnemySpawnStartedEvent(&target));
    battle.RaiseEvent(Game::EnemySpawnCompletedEvent(&target));
    return target;
}

const Stop hero("battle_hero", [](Studio& studio) {
    auto& world = studio.NewWorldOf<Testing::HeroWorld>();
    // The street with the real hero in place of the figure, facing the camera.
    world.LoadSceneNow("Showcase_Outskirts");
    Object& figure = *world.SceneRoot().FindNamed("Hero");
    const Vec3 place = figure.Position();
    figure.Destroy();
    Object& stage = world.SpawnJson(R"({"components": {"HeroStageInstaller": {}}})");
    world.Spawn("battle/HeroRanger", {.Parent = &stage, .Position = place, .Rotation = YawRotation(180)});
    world.RunFrames(3);
    Walker(world, stage, world.SceneRoot().FindNamed("Clawer")->Position());
    world.RunSeconds(0.6f);
    studio.Shoot("battle_hero");
});

const Stop heroes("battle_heroes", [](Studio& studio) {
    auto& world = studio.NewWorldOf<Testing::HeroWorld>(Vec2(1080, 1080));
    world.LoadSceneNow("Studio");
    Object& stage = world.SpawnJson(R"({"components": {"HeroStageInstaller": {}}})");
    Object& line = world.NewObject("Line", &stage);
    const std::pair<const char*, float> standing[] = {{"Bulwark", -1.5f}, {"Ranger", 0}, {"Wisp", 1.4f}};
    for (const auto& [hero, x] : standing) {
        world.SelectHero(hero);
        world.Spawn("battle/Hero" + std::string(hero), {.Parent = &line, .Position = Vec3(x, 0, 0)});
    }
    world.RunFrames(3);
    // One walker far off before them: each turns towards it and fires.
    Walker(world, stage, Vec3(0.5f, 0, 7));
    world.RunSeconds(1.05f);
    studio.ShootFramed(line, "battle_heroes");
});

}  // namespace
}  // namespace Tour

// The player's heroes, composed as in a battle. On the street corner the selected hero, put down facing the camera,
// has turned to the nearest walker in sight and aims at it; in the studio the three stand side by side, each firing
// its class's weapon; and the six weapons fire side by side.

#include "Tour.h"
#include "frame/messages/BattleMessages.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "support/game/HeroStage.h"
#include "ui/battle/HeroDisplays.h"
#include "units/contracts/UnitEvents.h"
#include "units/registry/BattleUnits.h"

namespace Tour {
namespace {

using namespace Platform;

const Stop hero("battle_hero", [](Studio& studio) {
    auto& world = studio.NewWorldOf<Testing::HeroWorld>();
    // The street with the real hero in place of the figure, facing the camera.
    world.LoadSceneNow("Showcase_Outskirts");
    Object& figure = *world.SceneRoot().FindNamed("Hero");
    const Vec3 place = figure.Position();
    figure.Destroy();
    Object& stage = world.SpawnJson(R"({"components": {"HeroStageInstaller": {}}})");
    Object& hero =
        world.Spawn("battle/HeroRanger", {.Parent = &stage, .Position = place, .Rotation = YawRotation(180)});
    world.RunFrames(3);
    world.SpawnWalker(world.SceneRoot().FindNamed("Clawer")->Position(), &stage.NearestScope());
    world.RunSeconds(0.6f);
    studio.Shoot("battle_hero");

    // Halfway through a reload the weapon is tipped down and the head bent over it.
    hero.NearestScope().Get<Game::UnitMessenger>().RaiseEvent(Game::BattleUnit::WeaponReloadingEvent(1));
    world.RunSeconds(0.25f);
    studio.Shoot("battle_hero_reload");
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
    world.SpawnWalker(Vec3(0.5f, 0, 7), &stage.NearestScope());
    world.RunSeconds(1.05f);
    // Framed on the figures, not on how far they reach.
    for (auto* ring : world.FindAll<Game::HeroWeaponRangeDisplay>()) ring->GetObject().SetActive(false);
    studio.ShootFramed(line, "battle_heroes");
});

const Stop held("battle_held_weapons", [](Studio& studio) {
    auto& world = studio.NewWorldOf<Testing::HeroWorld>(Vec2(1080, 1080));
    world.LoadSceneNow("Studio");
    Object& stage = world.SpawnJson(R"({"components": {"HeroStageInstaller": {}}})");
    Object& line = world.NewObject("Line", &stage);
    const std::pair<const char*, const char*> arms[] = {
        {"Ranger", "Rifle_Common_1"},    {"Ranger", "SpiralGun_Common_1"},
        {"Bulwark", "Shotgun_Common_1"}, {"Bulwark", "GrenadeLauncher_Common_1"},
        {"Wisp", "Pistol_Common_1"},     {"Wisp", "SawLauncher_Common_1"}};
    float x = 4;
    for (const auto& [hero, weapon] : arms) {
        world.SelectHero(hero);
        world.ArmWith(weapon);
        // Turned a little, so that each weapon shows its side.
        world.Spawn("battle/Hero" + std::string(hero),
                    {.Parent = &line, .Position = Vec3(x, 0, 0), .Rotation = YawRotation(-35)});
        x -= 1.6f;
    }
    world.RunSeconds(0.3f);
    for (auto* ring : world.FindAll<Game::HeroWeaponRangeDisplay>()) ring->GetObject().SetActive(false);
    studio.ShootFramed(line, "battle_held_weapons");
});

const Stop arsenal("battle_arsenal", [](Studio& studio) {
    auto& world = studio.NewWorldOf<Testing::HeroWorld>(Vec2(1080, 1080));
    world.LoadSceneNow("Studio");
    Object& stage = world.SpawnJson(R"({"components": {"HeroStageInstaller": {}}, "children": [
        {"name": "Floor", "layer": "Ground", "position": [0, -0.1, 0],
         "components": {"BoxCollider": {"size": [40, 0.2, 40]}}}]})");
    const std::pair<const char*, const char*> arms[] = {
        {"Wisp", "Pistol_Common_1"},      {"Ranger", "Rifle_Common_1"},
        {"Bulwark", "Shotgun_Common_1"},  {"Bulwark", "GrenadeLauncher_Common_1"},
        {"Wisp", "SawLauncher_Common_1"}, {"Ranger", "SpiralGun_Common_1"}};
    float x = -5.5f;
    for (const auto& [hero, weapon] : arms) {
        world.SelectHero(hero);
        world.ArmWith(weapon);
        world.Spawn("battle/Hero" + std::string(hero), {.Parent = &stage, .Position = Vec3(x, 0, 0)});
        x += 2.2f;
    }
    world.RunFrames(3);
    // A row of walkers well ahead: each hero takes the one before it.
    for (x = -5.5f; x < 6; x += 2.2f) world.SpawnWalker(Vec3(x, 0, 6.5f), &stage.NearestScope());
    world.RunSeconds(0.4f);
    // Six reach rings would hide the shots.
    for (auto* ring : world.FindAll<Game::HeroWeaponRangeDisplay>()) ring->GetObject().SetActive(false);
    // Seen from behind and above, as in a battle.
    Object& camera = world.Find<Camera>()->GetObject();
    camera.SetPosition({0, 10.5f, -7.5f});
    camera.SetRotation(EulerRotation({44, 0, 0}));
    world.Find<Camera>()->SetFieldOfView(52);
    world.Step(0);
    studio.Shoot("battle_arsenal", {720, 720});
    // The first shell bursts among the walkers.
    world.RunSeconds(0.95f);
    studio.Shoot("battle_arsenal_blast", {720, 720});
});

}  // namespace
}  // namespace Tour

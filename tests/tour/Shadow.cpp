// The shadow at the hero's side on Main Street: Wisp's dark double, fresh from the ability, firing at the zombies that
// come for them.

#include "Tour.h"
#include "frame/messages/GameMessages.h"
#include "frame/views/InterfaceServices.h"
#include "meta/player/BattleSessionService.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "ui/battle/Abilities.h"

namespace Tour {
namespace {

using namespace Platform;

const Stop shadow("battle_shadow", [](Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.SelectHero("Wisp");
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission("Level_Outskirts_01");
    world.LoadSceneNow("Level_Outskirts_01");
    Game::IPlayerHero* hero = world.WaitForHero();
    world.RunSeconds(0.5f);
    world.Project<Game::GameMessenger>().RaiseEvent(Game::PlayerAddAngerGameEventRequest{.Anger = 400});
    world.RunSeconds(1.2f);
    world.Tap(world.SceneRoot().FindBelow<Game::HeroAbilities::UI::AbilityButtonView>()->GetObject());
    // The hero steps aside, leaving its shadow where it stood.
    world.Project<Game::Services::UserControlService>().SetControlEnabled(true);
    world.Get<Input>().PressKey(Key::D);
    world.RunSeconds(0.45f);
    world.Get<Input>().ReleaseKey(Key::D);
    for (const Vec3 place : {Vec3(-2.5f, 0, 7), Vec3(1.5f, 0, 8.5f), Vec3(3, 0, 6)}) {
        world.SpawnShipped("Zombie", hero->Position() + place);
    }
    world.RunSeconds(1.6f);
    studio.Shoot("battle_shadow");
});

}  // namespace
}  // namespace Tour

// The juggernaut in its casting hall, fighting the hero by its own decisions: pounding it with its arm cannon, lining
// up with its run marked on the floor, charging with the fire trail stretched out behind it, and the trail burning on
// after the charge.

#include "Tour.h"
#include "battle/hero/HeroUnit.h"
#include "enemies/EnemyPool.h"
#include "enemies/ai/AiController.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "support/game/BattleWorld.h"

namespace Tour {
namespace {

using namespace Platform;

/// The hall with the hero come in and the juggernaut, tough enough to stand for the pictures, before it.
struct JuggernautHall {
    explicit JuggernautHall(Studio& studio) : world(studio.NewWorldOf<Testing::BattleWorld>()) {
        const auto& config = world.Project<Game::Services::GameConfigService>().Config();
        const_cast<Game::Config::CommonEnemySettings&>(
            *config.GetElement<Game::Config::CommonEnemySettings>("JuggernautBoss"))
            .Health = 100000;
        world.LoadSceneNow("Arena_JuggernautBoss");
        hero = world.WaitForHero();
        boss = &world.SpawnShipped("JuggernautBoss", Vec3(1.2f, 0, 5)).GetObject();
    }
    std::string State() const {
        const auto* ai = boss->FindBelow<Game::AiResearch::AiController>();
        return ai && ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
    }
    /// Plays on until the boss's decisions are in that state, the hero holding out, and that long after.
    void Until(std::string_view state, float after) {
        world.RunUntil(
            [&] {
                if (hero->Health().Value() < hero->MaxHealth().Value() / 2) hero->Heal();
                return State() == state;
            },
            30);
        world.RunSeconds(after);
    }

    Testing::BattleWorld& world;
    Game::IPlayerHero* hero = nullptr;
    Object* boss = nullptr;
};

const Stop cannon("battle_juggernaut_hall", [](Studio& studio) {
    JuggernautHall hall(studio);
    hall.Until("attack", 1.4f);
    studio.Shoot("battle_juggernaut_hall");
});

const Stop lining("battle_juggernaut_hall_rush", [](Studio& studio) {
    JuggernautHall hall(studio);
    hall.Until("rotate_to_target", 0.9f);
    studio.Shoot("battle_juggernaut_hall_rush");
});

const Stop trail("battle_juggernaut_hall_trail", [](Studio& studio) {
    JuggernautHall hall(studio);
    hall.Until("rush", 0.2f);
    hall.Until("recover", 0.4f);
    studio.Shoot("battle_juggernaut_hall_trail");
});

}  // namespace
}  // namespace Tour

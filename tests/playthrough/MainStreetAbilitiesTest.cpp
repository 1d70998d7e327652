// The shadow in a played mission: on Main Street the hero's own hits fill its anger, a tap on the ability's button
// pays for the shadow, which fights beside the hero among the street's enemies, draws them and expires.

#include <gmock/gmock.h>

#include "battle/abilities/HeroAbilities.h"
#include "battle/abilities/Shadow.h"
#include "enemies/ai/AiController.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "meta/config/GameConfigService.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/MainStreetRoute.h"
#include "support/game/Thumb.h"
#include "ui/battle/Abilities.h"
#include "ui/missions/MissionPopups.h"

namespace Game {
namespace {

using HeroAbilities::HeroAbilitiesSystem;
using HeroAbilities::Shadow::ShadowMono;
using HeroAbilities::UI::AbilityButtonView;

/// Main Street started as the map starts it, with the hero of that class and the attack style given.
class StreetAbilities {
public:
    StreetAbilities(std::string_view heroClass, Config::HeroAttackControlType style) {
        world.SelectHero(heroClass);
        world.Project<Services::GameConfigService>().EditGeneralConfig().AttackControlType = style;
        world.Project<GameMessenger>().RaiseEvent(StartMissionRequest("Level_Outskirts_01"));
        world.RunUntil([this] { return world.SceneName() == "Level_Outskirts_01"; });
        hero = world.WaitForHero(3);
        world.RunUntil([this] { return world.Find<::Game::UI::Views::MissionStartView>() == nullptr; });
        heard += world.BattleBus().Subscribe<UnitTakesDamageEvent>([this](const UnitTakesDamageEvent& hit) {
            if (!hit.Attacker) return;
            if (hit.Attacker->Attitude() == Attitude::PlayerAlly) ++allyHits;
            if (hit.Attacker == hero) ++heroHits;
        });
    }

    HeroAbilitiesSystem& Abilities() { return world.Battle().Get<HeroAbilitiesSystem>(); }
    int Anger() { return Abilities().AngerCounter().Value(); }
    int Price() { return (*Abilities().Abilities().begin())->Price(); }
    /// Fights up the street leg by leg until the anger pays for the ability; false when the route ran out first.
    bool FightUntilReady() {
        for (; leg < std::size(Testing::MainStreetRoute); ++leg) {
            if (Anger() >= Price()) return true;
            if (!thumb.Fight(fighter, leg)) return false;
        }
        return Anger() >= Price();
    }
    /// The thumb leaves the stick for the button, as a player's does.
    void TapTheButton() {
        thumb.Lift();
        world.RunFrames(2);
        world.Tap(world.SceneRoot().FindBelow<AbilityButtonView>()->GetObject());
    }

    Testing::BattleWorld world;
    IPlayerHero* hero = nullptr;
    Testing::Thumb thumb{world};
    Testing::Fighter fighter{world, Testing::MainStreetRoute};
    size_t leg = 0;
    int allyHits = 0;
    int heroHits = 0;
    Subscriptions heard;
};

class StreetShadow : public testing::TestWithParam<Config::HeroAttackControlType> {};

TEST_P(StreetShadow, TheHerosHitsPayForTheShadowWhichFightsDrawsTheStreetsEnemiesAndExpires) {
    StreetAbilities street("Wisp", GetParam());
    ASSERT_NE(street.hero, nullptr);
    ASSERT_TRUE(street.FightUntilReady()) << street.Anger() << " of " << street.Price();
    EXPECT_GT(street.heroHits, 0) << "the anger comes from the hero's own hits";
    const int anger = street.Anger();
    street.TapTheButton();
    auto* mono = street.world.SceneRoot().FindBelow<ShadowMono>();
    ASSERT_NE(mono, nullptr) << "the tap calls the shadow";
    const double calledAt = street.world.Clock().Time();
    EXPECT_LE(street.Anger(), anger - street.Price() + 10);
    // Held loosely: the shadow's object is destroyed a while after it has vanished.
    const Handle<IBattleUnit> shadow = mono->GetObject().NearestScope().Get<Property<Handle<IBattleUnit>>>().Value();
    ASSERT_TRUE(shadow);
    const IBattleUnit* shadowUnit = shadow.Get();
    const auto alive = [&] { return shadow && shadow->IsAlive().Value(); };

    // The hero fights on up the street; the shadow follows, shoots and is gone for.
    bool drawn = false;
    double vanishedAt = -1;
    const Subscription watching = street.world.GetScheduler().On(Phase::LateTick).Subscribe([&] {
        if (vanishedAt < 0 && !alive()) vanishedAt = street.world.Clock().Time();
        for (const auto* decisions : street.world.FindAll<AiResearch::AiController>())
            drawn |= decisions->Target().Value().Get() == shadowUnit;
    });
    while (alive() && street.leg < std::size(Testing::MainStreetRoute)) {
        if (!street.thumb.Fight(street.fighter, street.leg++)) break;
    }
    street.world.RunUntil([&] { return !alive(); }, 12);
    EXPECT_FALSE(alive());
    EXPECT_NEAR(vanishedAt - calledAt, 12, 0.05) << "it lasts its lifetime";
    EXPECT_GT(street.allyHits, 0) << "the shadow hit the street's enemies";
    EXPECT_TRUE(drawn) << "an enemy went for the shadow";
    EXPECT_TRUE(street.hero->IsAlive().Value());
}

INSTANTIATE_TEST_SUITE_P(Styles, StreetShadow,
                         testing::Values(Config::HeroAttackControlType::Quorvel,
                                         Config::HeroAttackControlType::Brimwade),
                         [](const testing::TestParamInfo<Config::HeroAttackControlType>& info) {
                             return std::string(EnumName(info.param));
                         });

}  // namespace
}  // namespace Game

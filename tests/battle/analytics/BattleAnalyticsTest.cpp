/*
 * Runs battles in a test world whose analytics service is a journal that turns each event into one
 * line of text, then compares those lines with the expected ones. The fixture sets the mission and
 * notes the hero's details first, Enter loads the battle with the journal's installer, and the
 * tests raise messages on the battle and project buses. Damage is only announced and never dealt,
 * so the expected totals are plain sums of the numbers passed in. Journal, Battle and Hero look
 * into the current scene, so they need a prior Enter.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "battle/analytics/BattleAnalytics.h"
#include "battle/hero/HeroMovement.h"
#include "battle/hero/HeroUnit.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "frame/sound/SfxManager.h"
#include "frame/state/GameStateService.h"
#include "meta/analytics/AnalyticsService.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/HeroItemRules.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Object.h"
#include "records/PlayerData.h"
#include "support/game/BattleWorld.h"
#include "units/registry/BattleUnits.h"

namespace Game {
namespace {

using testing::ElementsAre;

/// Writes down what would go to the dashboards, without the shared header.
class AnalyticsJournal final : public IAnalyticsService {
public:
    const Property<bool>& IsInitialized() const override { return _ready; }
    // Builds the event name followed by " key=value" for each parameter, in the order the
    // parameters iterate. The tests compare whole lines, so a producer that reorders its
    // parameters fails them too.
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override {
        std::string line = eventName;
        for (const auto& [key, value] : parameters) {
            // Skipped so that the expected lines need not know these values.
            if (key == "appVersion" || key == "uid" || key == "utc") continue;
            line += " " + key + "=" +
                    std::visit(
                        [](const auto& held) -> std::string {
                            using Held = std::decay_t<decltype(held)>;
                            // Each alternative gets its own instantiation, so the formatter is
                            // never compiled for monostate. An unset value reads "none", as in
                            // arenaId=none for a death before any zone message.
                            if constexpr (std::is_same_v<Held, std::monostate>)
                                return "none";
                            else if constexpr (std::is_same_v<Held, std::string>)
                                return held;
                            else
                                return fmt::format("{}", held);
                        },
                        value);
        }
        Lines.push_back(line);
    }
    // Leaves Lines empty, so the next Take holds only what was sent in between.
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }

    std::vector<std::string> Lines;

private:
    Property<bool> _ready{true};
};

/// Puts the journal in place of the game's analytics for the battle's producers.
class AnalyticsJournalInstaller final : public Installer {
public:
    // Producers ask for the interface, while Journal() finds the same object by its concrete type.
    void InstallBindings(Scope& scope) override { scope.Add<AnalyticsJournal>().As<IAnalyticsService>(); }
    FIELDS(AnalyticsJournalInstaller, (Installer));
};

class BattleAnalytics : public testing::Test {
protected:
    // The installer type must be registered before Enter names it in the scene's JSON. The ids and
    // power come from the selected hero's configuration, so the expected lines follow a change of
    // balance data.
    BattleAnalytics() {
        world.Types().Add<AnalyticsJournalInstaller>();
        const Services::HeroDataModel& hero = world.SelectedHero();
        heroId = hero.CurrentHeroConfig->Id;
        weaponId = hero.CurrentWeaponConfig->Id;
        power = hero.CurrentHeroConfig->Power;
        Project<Services::Common::BattleSessionService>().SetCurrentMission("Level_Tutorial_01");
    }
    template <class T>
    T& Project() {
        return world.ProjectScope().Get<T>();
    }
    Scope& SceneScope() { return world.SceneRoot().NearestScope(); }
    BattleMessenger& Battle() { return SceneScope().Get<BattleMessenger>(); }
    AnalyticsJournal& Journal() { return SceneScope().Get<AnalyticsJournal>(); }
    IPlayerHero& Hero() { return *SceneScope().Get<BattleUnits>().PlayerHero().Value(); }

    // The three frames let the hero spawn, since Hero() dereferences the registered unit.
    void Enter() {
        world.LoadBattle(false, R"("AnalyticsJournalInstaller": {})");
        world.RunFrames(3);
    }
    /// A hit between these two, as the battle bus tells it.
    void Hit(IBattleUnit* victim, IBattleUnit* attacker, int damage) {
        // Raises the message without calling TakeDamage, so no health changes. A null attacker
        // stands for a hit that nobody dealt.
        DamageInfo hit;
        hit.Damage = damage;
        Battle().RaiseEvent(UnitTakesDamageEvent(victim, attacker, hit));
    }
    std::string Level() const { return "levelId=Training/Boot Camp heroId=" + heroId + " weaponId=" + weaponId; }

    Testing::BattleWorld world;
    std::string heroId, weaponId;
    int power = 0;
};

TEST_F(BattleAnalytics, AMissionReportsItsStartWithTheHeroAndItsEndWithWhatHappened) {
    Enter();
    EXPECT_THAT(Journal().Take(), ElementsAre("LevelStarted " + Level()));

    Testing::TestUnit& enemy = world.SpawnUnit();
    Hit(&Hero(), &enemy, 30);
    Hit(&Hero(), nullptr, 5);
    Hit(&enemy, &Hero(), 50);
    Battle().RaiseEvent(ItemCollectedEvent("coin", 3));
    Battle().RaiseEvent(ItemCollectedEvent("key", 1));
    // The wall clock moves only by hand here. 83.9 seconds must be reported as 83, so the time is
    // cut to whole seconds and not rounded. Damage taken is 30 + 5 = 35, with the attackerless hit
    // included, and items are 3 + 1 = 4.
    static_cast<Testing::ManualWallClock&>(*world.Settings().Wall).Advance(std::chrono::milliseconds(83'900));
    Battle().RaiseEvent(PlayerHeroSpawnedEvent(&Hero()));  // A second registration starts nothing.
    Project<GameMessenger>().RaiseEvent(GameMessages::LevelFinishedEvent(true));
    const int stars = Project<Services::Common::BattleSessionService>().GetCurrentMissionStarsCount();
    EXPECT_THAT(Journal().Take(),
                ElementsAre(fmt::format(
                    "LevelCompleted {} stars={} damageTaken=35 itemsCollected=4 timeSpentSeconds=83", Level(), stars)));
}

TEST_F(BattleAnalytics, TheHerosDeathsAndRevivesCarryTheLastArenaAndTheDamageSoFar) {
    Enter();
    // Drops the start line, so the final match sees just the death and the two revives.
    Journal().Take();
    Testing::TestUnit& enemy = world.SpawnUnit();
    const std::string hero = "heroId=" + heroId + " weaponId=" + weaponId + " heroPower=" + std::to_string(power);

    Hit(&enemy, &Hero(), 40);
    Hit(&Hero(), &enemy, 12);
    Battle().RaiseEvent(MainHeroIsDeadEvent());
    // The arena is the one named last, whatever state was requested: zone_1 wins although it was
    // being deactivated. Totals run on across the death: inflicted goes from 40 to 50, without the
    // 99, and taken from 12 to 20.
    Battle().RaiseEvent(ZoneChangeStateRequestEvent("zone_2", Zones::ZoneState::Activated));
    Battle().RaiseEvent(ZoneChangeStateRequestEvent("zone_1", Zones::ZoneState::Deactivated));
    Hit(&enemy, &Hero(), 10);
    Hit(&enemy, nullptr, 99);  // A blast has no attacker.
    Battle().RaiseEvent(MainHeroRevivedEvent({CurrencyType::Gems, 100}));
    Hit(&Hero(), &enemy, 8);
    Battle().RaiseEvent(MainHeroRevivedAdsEvent());
    EXPECT_THAT(Journal().Take(), ElementsAre("HeroIsDead levelId=Training/Boot Camp arenaId=none " + hero +
                                                  " damageInflicted=40 damageTaken=12",
                                              "HeroRevived levelId=Training/Boot Camp arenaId=zone_1 " + hero +
                                                  " damageInflicted=50 damageTaken=12 revivePrice=" +
                                                  Config::CurrencyPrice{CurrencyType::Gems, 100}.ToString(),
                                              "HeroRevived levelId=Training/Boot Camp arenaId=zone_1 " + hero +
                                                  " damageInflicted=50 damageTaken=20 revivePrice=ads"));
}

TEST_F(BattleAnalytics, ANewBattleCountsAfresh) {
    Enter();
    // These 30 points belong to the first battle and must not show up in the second one's
    // damageTaken.
    Hit(&Hero(), nullptr, 30);
    world.LoadSceneJson(R"({"name": "Menu"})");
    world.RunFrames(2);
    Enter();
    Journal().Take();
    Project<GameMessenger>().RaiseEvent(GameMessages::LevelFinishedEvent(false));
    ASSERT_EQ(Journal().Lines.size(), 1u);
    EXPECT_THAT(Journal().Lines[0], testing::HasSubstr("damageTaken=0 itemsCollected=0 timeSpentSeconds=0"));
}

}  // namespace
}  // namespace Game

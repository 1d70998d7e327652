/*
 * Gives a zombie a stun weapon made from test data and checks when its blast stuns the hero. The
 * fixture provides a scene template and a weapon config, then points a copy of the Zombie spawn
 * record at both by id. For each case the test sets the stun chance, spawns the enemy, raises the
 * swing's animation event by hand and looks for the stun effect on the hero.
 */
#include "EnemyBattle.h"
#include "platform/scene/Object.h"
#include "units/contracts/UnitEvents.h"
#include "units/effects/UnitEffects.h"
#include "weapons/views/LogWeaponView.h"

namespace Game::Enemies {
namespace {

/// A zombie that carries a log as well: a stun weapon whose blast reaches 3 around it.
class LogBattle : public EnemyBattle {
protected:
    LogBattle() {
        world.GetAssets().Provide("templates/enemies/TestLogger.json", R"({"extends": "Clawer", "children": [
            {"name": "Log", "components": {"WeaponViewInstaller": {}, "LogWeaponView": {"weaponType": "Stun"}}}]})");
        Config::WeaponConfig log;
        log.Id = "TestLog";
        log.WeaponType = WeaponType::Stun;
        log.AttackDelay = 1;
        log.MaxAttackRange = 3;
        log.StunDuration = 1.5f;
        // The list keeps its own copy, so a later change to the chance has to look the entry up by
        // id; editing `log` would do nothing.
        const_cast<Config::GameConfig&>(Configuration()).WeaponConfigs.push_back(log);
        record = *Configuration().GetElement<Config::SpawnEnemyConfig>("Zombie");
        record.AssetReferenceId = "enemies/TestLogger";
        record.WeaponIds = {"TestLog"};
    }

    /// The log's blast as the boss's swing lands.
    void Swing(EnemyPoolWorker& worker) {
        ScopeOf(worker).Get<UnitMessenger>().RaiseEvent(BattleUnit::UnitAnimationPointEvent(AnimationPoint::Special1));
    }

    Config::SpawnEnemyConfig record;
};

TEST_F(LogBattle, ASwingStunsTheHeroByChanceWithinReachOnly) {
    struct Case {
        float chance;
        Vec3 at;
        bool stuns;
    };
    // With a reach of 3, the first two cases differ by distance (2.5 inside, 4 outside); the third
    // stands inside at 2 but has no chance to stun.
    for (const Case& each :
         {Case{1, Vec3(0, 0, 2.5f), true}, Case{1, Vec3(0, 0, 4), false}, Case{0, Vec3(0, 0, 2), false}}) {
        SCOPED_TRACE(fmt::format("chance {} at {}", each.chance, each.at.z));
        const_cast<Config::WeaponConfig&>(*Configuration().GetElement<Config::WeaponConfig>("TestLog")).StunChance =
            each.chance;
        Config::SpawnEnemyConfig spawn = record;
        EnemyPoolWorker& boss = Spawn(spawn, each.at);
        ASSERT_TRUE(WaitUntilActive());
        auto* view = boss.GetObject().FindBelow<::Game::Weapons::LogWeaponView>();
        ASSERT_NE(view, nullptr) << "its log is its current weapon";
        EXPECT_FLOAT_EQ(view->StunZoneRadius(), 3);
        Swing(boss);
        EXPECT_EQ(Hero().HasEffect(::Game::Weapons::LogWeaponView::StunId), each.stuns);
        // Stun and mark are both cleared so that the next case's result owes nothing to this one.
        Hero().CancelEffect(::Game::Weapons::LogWeaponView::StunId);
        Hero().CancelEffect(BattleUnit::Effects::StunEffect::NoStunMark);
        DamageInfo end;
        end.Damage = 1000000;
        Facade(boss).TakeDamage(end, Vec3(0), nullptr);
        world.RunSeconds(11);
    }
}

}  // namespace
}  // namespace Game::Enemies

/*
 * Checks the pyro's two ways of hurting: the delayed blast at its death and the flame it sprays
 * while alive. The blast tests place units by hand, kill the pyro with a blow that has no
 * attacker, and read a journal of attackerless hits against game time. The flame test lets the
 * pyro's own decision graph run in a composed battle and records when the hero is burnt. Both
 * sides run the pyro through two lives, because its pooled body is used again and must not carry a
 * countdown, ring or flame over. Config edits go into the live settings, so they are made before
 * the spawn or kill that depends on them.
 */
#include <gmock/gmock.h>

#include "EnemyBattle.h"
#include "enemies/Enemy.h"
#include "enemies/PyroExplosion.h"
#include "enemies/ai/AiController.h"
#include "frame/messages/BattleMessages.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"
#include "weapons/views/FlameWeaponView.h"

namespace Game::Enemies {
namespace {

/// Every hit of the battle that came from no attacker, as blasts come: which unit took how much, and when.
struct BlastJournal {
    struct Hit {
        IBattleUnit* Victim;
        int Damage;
    };
    // The handler captures this journal's address, so a journal must stay where it was built. A
    // killing blow dealt with a null attacker lands here as well, which is why the tests clear
    // Hits right after a kill.
    explicit BlastJournal(BattleMessenger& bus) {
        heard = bus.Subscribe<UnitTakesDamageEvent>([this](const UnitTakesDamageEvent& event) {
            if (!event.Attacker) Hits.push_back({event.Victim, event.DamageInfo.Damage});
        });
    }
    int On(const IBattleUnit& unit) const {
        return static_cast<int>(std::ranges::count_if(Hits, [&](const Hit& hit) { return hit.Victim == &unit; }));
    }
    std::vector<Hit> Hits;
    // Declared after Hits, so it is destroyed first and no event can reach a list that is already
    // gone.
    Subscription heard;
};

class PyroBattle : public EnemyBattle {
protected:
    /// Whether a sound of that recipe is playing anywhere in the battle.
    bool Sounding(std::string_view recipe) {
        // Clips are compared by address, so this relies on the asset store handing out the same
        // instance for a recipe that is already loaded.
        const std::shared_ptr<const SoundClip> clip = world.GetAssets().Load<SoundClip>(recipe);
        const std::vector<AudioSource*> sources = world.SceneRoot().FindAllBelow<AudioSource>();
        return std::ranges::any_of(sources, [&](const AudioSource* source) {
            return source->IsPlaying() && source->Clip().get() == clip.get();
        });
    }
    const Config::PyroSettings& Blast() { return *Configuration().GetElement<Config::PyroSettings>("Pyro"); }
    Object& Ring(EnemyPoolWorker& pyro) { return *pyro.GetObject().FindNamed("Ring"); }
    /// The hero fires at whatever is nearest: a pyro tough enough to outlast that dies only when the test says.
    PyroBattle() { Edit<Config::CommonEnemySettings>("Pyro").Health = 100000; }
    static void Kill(IEnemy& enemy) { enemy.TakeDamage({.Damage = 10000000}, enemy.Position(), nullptr); }
    /// A zombie that outlasts the hero's fire and stands where it is put.
    IEnemy& Bystander(Vec3 place) {
        Edit<Config::CommonEnemySettings>("Zombie").Health = 100000;
        return Facade(Spawn("Zombie", place));
    }
};

TEST_F(PyroBattle, KilledItRingsTheBlastForItsDelayOfGameTimeThenHurtsTheHeroAndAnotherEnemyWithinReachOnce) {
    const Config::PyroSettings& blast = Blast();
    EnemyPoolWorker& worker = Spawn("Pyro", Vec3(0, 0, 1.8f));
    IEnemy& pyro = Facade(worker);
    // From the pyro this one is offset by 1.6 and 0.8, about 1.79 away, much like the hero's 1.8.
    // The far one is more than 1.2 beyond the blast radius even before its sideways offset counts.
    IEnemy& near = Bystander(Vec3(1.6f, 0, 2.6f));
    IEnemy& far = Bystander(Vec3(-1, 0, 1.8f + blast.DeathExplosionRadius + 1.2f));
    ASSERT_TRUE(WaitUntilActive(3));
    Object& ring = Ring(worker);
    EXPECT_FALSE(ring.IsActive()) << "no ring while it lives";

    BlastJournal journal(SceneScope().Get<BattleMessenger>());
    const int heroBefore = Hero().Health().Value();
    // Killed in a pause: the fuse burns only while the game runs.
    world.Clock().SetScale(0);
    Kill(pyro);
    journal.Hits.clear();  // The killing blow itself came from no one.
    EXPECT_TRUE(ring.IsActive());
    EXPECT_NEAR(ring.LocalScale().x, blast.DeathExplosionRadius * 2, 1e-4f) << "as wide as the blast";
    // Longer than the whole fuse, so a countdown on unscaled time would go off here and fill the
    // journal.
    world.RunSeconds(blast.ExplosionDelay + 1);
    EXPECT_TRUE(journal.Hits.empty()) << "paused";
    world.Clock().SetScale(1);
    // The three runs after the pause add up around the delay: 0.3 + (delay - 0.4) ends 0.1 s
    // before it, and the further 0.2 s ends 0.1 s after it.
    world.RunSeconds(0.3f);
    EXPECT_TRUE(Sounding("enemies/pyro_fuse")) << "falling, it lights the fuse";
    world.RunSeconds(blast.ExplosionDelay - 0.4f);
    EXPECT_TRUE(journal.Hits.empty()) << "nothing before the delay is up";
    EXPECT_TRUE(ring.IsActive());

    world.RunSeconds(0.2f);
    EXPECT_EQ(journal.On(Hero()), 1);
    EXPECT_EQ(journal.On(near), 1) << "its own kind too, and once for all its colliders";
    EXPECT_EQ(journal.On(far), 0) << "out of reach";
    for (const BlastJournal::Hit& hit : journal.Hits) EXPECT_EQ(hit.Damage, blast.DeathExplosionDamage);
    EXPECT_EQ(heroBefore - Hero().Health().Value(), blast.DeathExplosionDamage);
    EXPECT_FALSE(ring.IsActive());
    EXPECT_TRUE(worker.GetObject().FindNamed("Blast")->IsActive()) << "the fireball shows";
    EXPECT_TRUE(Sounding("enemies/pyro_blast"));

    world.RunSeconds(3);
    EXPECT_EQ(journal.Hits.size(), 2u) << "one blast a death";
}

TEST_F(PyroBattle, APyroPooledBeforeItsFuseBurnsDownNeverBlastsAndItsNextLifeBlastsAsTheFirst) {
    // A fuse longer than the corpse lies: the pool takes it back mid-countdown.
    auto& blast = Edit<Config::PyroSettings>("Pyro");
    const float delay = blast.ExplosionDelay;
    // The corpse must be back in the pool within 12 seconds, well before these 30 are over, so the
    // countdown is certain to be cut short.
    blast.ExplosionDelay = 30;
    BlastJournal journal(SceneScope().Get<BattleMessenger>());
    EnemyPoolWorker& first = Spawn("Pyro", Vec3(0, 0, 1.8f));
    Object& ring = Ring(first);
    ASSERT_TRUE(WaitUntilActive());
    Kill(Facade(first));
    journal.Hits.clear();
    EXPECT_TRUE(ring.IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return !first.GetObject().IsActive(); }, 12)) << "back in its pool";
    EXPECT_FALSE(first.GetObject().Get<PyroExplosionDisplay>().IsCountingDown());
    world.RunSeconds(25);
    EXPECT_TRUE(journal.Hits.empty());

    // The normal delay has to be back before the second death, or the last wait of the test would
    // end long before the blast.
    blast.ExplosionDelay = delay;
    EnemyPoolWorker& second = Spawn("Pyro", Vec3(0, 0, 1.8f));
    // The ring was looked up on the first life's body, so the checks on it below mean something
    // only if the pool returns that same body.
    ASSERT_EQ(&second, &first) << "the same pyro, from its pool";
    EXPECT_FALSE(ring.IsActive()) << "a new life starts without the last one's ring";
    ASSERT_TRUE(WaitUntilActive());
    Kill(Facade(second));
    journal.Hits.clear();
    EXPECT_TRUE(ring.IsActive());
    world.RunSeconds(delay + 0.1f);
    EXPECT_EQ(journal.On(Hero()), 1);
    EXPECT_FALSE(ring.IsActive());
}

// Finds the controller even on a deactivated object, and gives "off" both when there is none and
// when its graph is not running, so callers can poll it at any point of a life.
std::string State(Object& enemy) {
    const AiResearch::AiController* ai = enemy.FindBelow<AiResearch::AiController>(Search::InactiveToo);
    return ai && ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
}

/// The shipped pyro with its own decisions, against the hero of a composed battle.
class PyroFights : public testing::Test {
protected:
    // The battle is already composed here, so the health is changed in its live config before a
    // pyro is spawned. The flamer pointer leads into that same config and is good as long as
    // `battle` lives.
    PyroFights() {
        const auto& config = battle.ProjectScope().Get<Services::GameConfigService>().Config();
        const_cast<Config::CommonEnemySettings&>(*config.GetElement<Config::CommonEnemySettings>("Pyro")).Health =
            100000;
        flamer = config.GetElement<Config::WeaponConfig>("PyroFlamer");
    }
    Object& HeroObject() { return *battle.Battle().Get<PlayerHeroSpawner>().Hero(); }
    float Now() { return static_cast<float>(battle.Clock().Time()); }

    Testing::AiBattle battle;
    const Config::WeaponConfig* flamer = nullptr;
};

TEST_F(PyroFights, ClosesInSpraysFlameThatBurnsAtItsRateWithinItsAngleAndDoesSoAgainInItsNextLife) {
    ASSERT_NE(battle.Hero, nullptr);
    Object* object = nullptr;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        EnemyPoolWorker& worker = battle.SpawnNextLife("Pyro", Vec3(0, 0, 8), object);
        Handle<IEnemy> pyro(worker.GetObject().NearestScope().Get<EnemyFacadeValue>().Value());
        auto& flame = *object->FindBelow<::Game::Weapons::FlameWeaponView>(Search::InactiveToo);

        // It lumbers up until the hero is within its flame's reach, stops and sprays.
        std::vector<float> burns;
        Subscription heard = battle.Battle().Get<BattleMessenger>().Subscribe<UnitTakesDamageEvent>(
            [&](const UnitTakesDamageEvent& hit) {
                // Young or stray hits are not the concern: a hit counts if this pyro dealt it to
                // the hero, and each must carry the flamer's full damage info.
                if (hit.Victim != battle.Hero || hit.Attacker != pyro.Get()) return;
                EXPECT_EQ(hit.DamageInfo, flamer->DamageInfo());
                burns.push_back(Now());
            });
        std::set<std::string> states;
        // The condition also collects the states, since it is polled while the battle runs;
        // checking the state just once at the end would miss the approach.
        ASSERT_TRUE(battle.RunUntil(
            [&] {
                states.insert(State(*object));
                return !burns.empty();
            },
            12))
            << "burnt";
        EXPECT_THAT(states, testing::IsSupersetOf({"get_chase_target", "attack"}));
        const float reached = Distance(pyro->Position(), battle.Hero->Position());
        EXPECT_LT(reached, flamer->MaxAttackRange + 0.2f) << "it closed in";
        EXPECT_GT(reached, 1.5f) << "but keeps the length of its lance";

        // The flame burns at once and then at its rate, until the spray ends.
        ASSERT_TRUE(battle.RunUntil([&] { return !flame.IsFlaming(); }, 3));
        ASSERT_GE(burns.size(), 5u);
        // Five burns give at least four gaps to compare. A DotFrequency of 5, for example, would
        // ask for gaps of 0.2 s, give or take 0.02.
        for (size_t i = 1; i < burns.size(); ++i) {
            EXPECT_NEAR(burns[i] - burns[i - 1], 1 / flamer->DotFrequency, 0.02f) << "burn " << i;
        }

        // A hero that steps aside out of the flame's angle stops burning until the pyro has turned after it.
        burns.clear();
        ASSERT_TRUE(battle.RunUntil([&] { return flame.IsFlaming() && !burns.empty(); }, 4)) << "the next spray";
        // Turning the hero's offset by 100 degrees around the pyro keeps the distance as it was,
        // so the angle alone can stop the burning.
        const Vec3 aside = pyro->Position() + YawRotation(100) * (battle.Hero->Position() - pyro->Position());
        HeroObject().SetPosition(aside);
        // Cleared again after the move, so burns from the old spot don't count. The quarter second
        // that follows is kept short, before the pyro has turned far enough.
        burns.clear();
        battle.RunSeconds(0.25f);
        EXPECT_TRUE(burns.empty()) << "outside its angle";
        EXPECT_TRUE(battle.RunUntil([&] { return !burns.empty(); }, 3)) << "it turns after the hero and burns again";

        // The handler refers to locals of this round, so it is dropped before the kill and the
        // next life subscribes anew.
        heard = {};
        pyro->TakeDamage({.Damage = 1000000}, pyro->Position(), nullptr);
        EXPECT_FALSE(flame.IsFlaming()) << "the dead do not burn";
        ASSERT_TRUE(battle.RunUntil([&] { return !object->IsActive(); }, 12)) << "back in its pool";
    }
}

}  // namespace
}  // namespace Game::Enemies

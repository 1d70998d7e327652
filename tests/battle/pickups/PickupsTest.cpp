/*
 * Plays pickups through a loaded battle: each test enters the scene, puts pickups on the ground
 * through a factory, a shipped template or the scene's pool, and usually walks the hero onto them.
 * Results are read from the gold and item events heard on the battle bus, the hero's health, speed
 * and effects, and whether the pickup's object still exists. Frames must run between an action and
 * its check, since collecting, flying and expiring all happen as the world advances.
 */
#include "battle/pickups/LootBattle.h"
#include "frame/effects/VfxPoolComponent.h"
#include "platform/scene/World.h"
#include "units/effects/UnitEffects.h"

namespace Game::Testing {
namespace {

// The times are set against each other: haste of 1 and 2 seconds can overlap and still end at
// clearly different moments.
constexpr const char* PickupRecords = R"({
    "EffectPowerUpSettings": [{"Id": "brief_shield", "PowerUpType": "Shield", "Time": 1},
                              {"Id": "short_haste", "PowerUpType": "Haste", "Value": 1.5, "Time": 1},
                              {"Id": "brief_haste", "PowerUpType": "Haste", "Value": 1.5, "Time": 2}]})";

struct Pickups : LootBattle {
    Pickups() : LootBattle(PickupRecords) {}

    DamageInfo Hit(int damage) {
        DamageInfo hit;
        hit.Damage = damage;
        return hit;
    }
    /// The looping effects now shown on the hero.
    int AurasOnHero() {
        int count = 0;
        // Both conditions matter: a stopped effect may still be found in the world, and other
        // playing effects do not have "Aura" in their object's name.
        for (auto* effect : world.FindAll<::Common::Vfx::VfxPoolComponent>()) {
            if (effect->IsPlaying() && effect->GetObject().Name().find("Aura") != std::string::npos) ++count;
        }
        return count;
    }
    /// A power-up pickup handed out by the scene's collectable pool, as the loot drop takes one.
    PowerUpCollectView& FromPool(std::string_view address) {
        // The pool is asked for first and given two frames to become ready before an object is
        // taken. Those frames also age any power-up already running.
        auto& pool = Scene<Loot::CollectablePoolCollection>().GetPool(std::string(address), nullptr, 1);
        world.RunFrames(2);
        auto* pickup = dynamic_cast<PowerUpCollectView*>(pool.GetObject());
        // An empty pool and an object of another type both end here, because the cast gives null
        // for either.
        if (!pickup) throw std::logic_error("no pickup");
        return *pickup;
    }
};

TEST_F(Pickups, ACoinFliesIntoTheHeroAndCountsItsGoldOnArrivalOnce) {
    Enter();
    auto heard = Listen();
    Coin& single = *Scene<CoinFactory>().Create(Vec3(3, 0, 0), 0);
    Coin& five = *Scene<CoinFactory>().Create(Vec3(-3, 0, 0), 5);
    EXPECT_EQ(single.GoldAmount(), 1) << "no amount is a single coin's worth";
    EXPECT_EQ(five.GoldAmount(), 5);
    EXPECT_EQ(single.GetObject().Position(), Vec3(3, 0, 0));
    // The handle can be tested after the coin is destroyed, when the reference `single` may no
    // longer be used.
    Handle<Object> coin(&single.GetObject());

    PutHeroAt({3, 0, 0});
    EXPECT_TRUE(heard->Gold.empty()) << "the touch only starts the flight";
    world.RunSeconds(0.1f);
    EXPECT_TRUE(heard->Gold.empty());
    world.RunSeconds(0.1f);
    EXPECT_THAT(heard->Gold, testing::ElementsAre(1));
    EXPECT_FALSE(coin) << "the coin is gone";
    world.RunSeconds(0.5f);
    EXPECT_THAT(heard->Gold, testing::ElementsAre(1)) << "counted once, however long the hero stays";

    PutHeroAt({-3, 0, 0});
    world.RunSeconds(0.3f);
    EXPECT_THAT(heard->Gold, testing::ElementsAre(1, 5));
}

TEST_F(Pickups, AGateKeyCountsAsOneItemWhateverItWasDroppedWith) {
    Enter();
    auto heard = Listen();
    // Created with an amount of 3, yet the event below must report 1.
    GateKey& key = *Scene<GateKeyFactory>().Create(Vec3(0, 0, 4), 3, "red_key");
    EXPECT_EQ(key.Id(), "red_key");
    PutHeroAt({0, 0, 4});
    EXPECT_THAT(heard->Items, testing::ElementsAre(std::pair<std::string, int>("red_key", 1)));
    world.RunFrames(2);
    EXPECT_EQ(world.FindAll<GateKey>().size(), 0u);
}

TEST_F(Pickups, AMedKitWaitsForAHurtHeroAndThenHealsItFully) {
    Enter();
    MedKit& kit = Place<MedKit>("MedKit", {0, 0, 3});
    Handle<Object> kitObject(&kit.GetObject());
    PutHeroAt({0, 0, 3});
    world.RunSeconds(0.5f);
    EXPECT_TRUE(kitObject) << "at full health the kit stays";
    // Half of the maximum leaves the hero alive but hurt, without the hero leaving the kit.
    Hero().TakeDamage(Hit(Hero().MaxHealth().Value() / 2), Vec3(0), nullptr);
    world.RunFrames(3);
    EXPECT_EQ(Hero().Health().Value(), Hero().MaxHealth().Value()) << "asked again while the hero stands on it";
    EXPECT_FALSE(kitObject);
}

TEST_F(Pickups, APowerUpShowsItsEffectOnTheHeroForAsLongAsItLastsAndARefusedOneStaysOnTheGround) {
    Enter();
    auto& first = Place<PowerUpCollectView>("PowerUpShield", {0, 0, 3});
    first.SetPowerUpId("brief_shield");
    auto& second = Place<PowerUpCollectView>("PowerUpShield", {0, 0, 3});
    second.SetPowerUpId("brief_shield");
    Handle<Object> firstObject(&first.GetObject()), secondObject(&second.GetObject());
    PutHeroAt({0, 0, 3});
    EXPECT_TRUE(Hero().HasEffect("Immortal"));
    // Adding the two negated handles counts the pickups gone, so the check holds whichever of the
    // two is taken first.
    EXPECT_EQ(!firstObject + !secondObject, 1) << "one is taken, the other waits on the ground";
    EXPECT_EQ(AurasOnHero(), 1);
    world.RunSeconds(0.8f);
    EXPECT_EQ(!firstObject + !secondObject, 1) << "and is tried again while the hero stands there";
    // About 1.2 seconds in all, past the first shield's 1 second, so the waiting pickup has been
    // taken and its own second has begun.
    world.RunSeconds(0.4f);
    EXPECT_FALSE(firstObject || secondObject) << "taken once the first shield is over";
    EXPECT_TRUE(Hero().HasEffect("Immortal"));
    world.RunSeconds(1.6f);
    EXPECT_FALSE(Hero().HasEffect("Immortal"));
    EXPECT_EQ(AurasOnHero(), 0) << "the effect ends with its power-up";
}

TEST_F(Pickups, EachPooledPowerUpOwnsTheEffectOfItsOwnApplicationAndOnlyTimedOnesShowOne) {
    Enter();
    PutHeroAt({0, 0, 3});
    const float speed = Hero().UnitParameters().Speed().Value();
    PowerUpCollectView& pickup = FromPool("PowerUpHaste");
    // No frame runs between placing the pickup on the hero and naming its settings, so it cannot
    // be collected with other ones.
    pickup.Init(Vec3(0, 0, 3));
    pickup.SetPowerUpId("short_haste");
    world.RunFrames(2);
    ASSERT_GT(Hero().UnitParameters().Speed().Value(), speed) << "a pooled pickup reaches the hero";
    ASSERT_FALSE(pickup.GetObject().IsActive()) << "and goes back to its pool";
    EXPECT_EQ(AurasOnHero(), 1);

    // The same copy comes out again, with a longer haste, before the first has ended.
    PowerUpCollectView& again = FromPool("PowerUpHaste");
    // Getting the same object back is what makes the case: one pickup now has two applications
    // running, and each must keep its own effect.
    ASSERT_EQ(&again, &pickup);
    PutHeroAt({0, 0, -3});
    again.Init(Vec3(0, 0, -3));
    again.SetPowerUpId("brief_haste");
    world.RunFrames(2);
    ASSERT_FALSE(again.GetObject().IsActive());
    EXPECT_EQ(AurasOnHero(), 2);
    // After 1.5 seconds the 1-second haste is over and the 2-second one has about half a second
    // left; the further second below outlasts that too.
    world.RunSeconds(1.5f);
    EXPECT_EQ(AurasOnHero(), 1) << "the first haste's effect ends with it, the second's runs on";
    world.RunSeconds(1);
    EXPECT_EQ(AurasOnHero(), 0);

    // A medkit or meteor never finishes, so it shows no lasting effect.
    Hero().TakeDamage(Hit(10), Vec3(0), nullptr);
    Place<PowerUpCollectView>("PowerUpHeal", {0, 0, 5});
    Place<PowerUpCollectView>("PowerUpMeteor", {0, 0, 5});
    PutHeroAt({0, 0, 5});
    world.RunFrames(2);
    EXPECT_EQ(world.FindAll<PowerUpCollectView>().size(), 0u) << "both taken";
    EXPECT_EQ(AurasOnHero(), 0);
}

TEST_F(Pickups, APowerUpIdlesWhileItLiesAndStopsWhenItGoes) {
    Enter();
    PowerUpCollectView& pickup = FromPool("PowerUpHaste");
    pickup.Init(Vec3(0, 0, 8));  // Out of the hero's reach.
    Object& model = *pickup.GetObject().FindNamed("Float");
    Object& shadow = *pickup.GetObject().FindNamed("Shadow");
    // Read before any frame runs after Init, so it is the height from which the floating starts.
    const Vec3 rest = model.LocalPosition();
    EXPECT_TRUE(pickup.IsIdling());
    world.RunSeconds(0.7f);
    EXPECT_GT(model.LocalPosition().y, rest.y + 0.05f) << "floats up";
    EXPECT_GT(shadow.LocalScale().x, 1.05f) << "its shadow grows";
    // The absolute dot product is 1 when the model faces along or against the world's forward
    // axis; below 0.9 it has turned at least about 26 degrees off that axis.
    EXPECT_LT(std::abs(glm::dot(model.Forward(), WorldForward)), 0.9f) << "and turns";
    world.RunSeconds(0.7f);
    EXPECT_NEAR(model.LocalPosition().y, PowerUpCollectView::FloatHeight, 0.02f);
    pickup.ReturnToPool();
    EXPECT_FALSE(pickup.IsIdling());
    PowerUpCollectView& again = FromPool("PowerUpHaste");
    // Checked without calling Init, so the height must already be back at rest when the pool hands
    // the pickup out.
    EXPECT_NEAR(again.GetObject().FindNamed("Float")->LocalPosition().y, rest.y, 1e-4f) << "a new life starts at rest";
}

}  // namespace
}  // namespace Game::Testing

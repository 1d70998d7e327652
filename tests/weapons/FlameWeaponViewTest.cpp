/*
 * Checks the view of a flame weapon: the outline of its fan, when it burns a target and what puts
 * it out. The fixture spawns a shooter with a nozzle below it and works the flame by raising
 * animation events on the shooter's bus, not by attacking. Targets carry a collider and note the
 * clock time of their hits, from which the tests read the burning rate. The weapon model itself is
 * fired only to bring about a reload.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/messages/GameMessages.h"
#include "support/game/TestUnit.h"
#include "weapons/views/FlameWeaponView.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::Pointwise;
using Testing::TestUnit;

/// A hero-side target that keeps the time of every hit.
class Burnable final : public Component, public IDamageable {
public:
    const Property<int>& MaxHealth() const override { return _health; }
    const Property<int>& Health() const override { return _health; }
    const Property<bool>& IsAlive() const override { return _alive; }
    Vec3 Position() const override { return GetObject().Position(); }
    Vec3 AttackPosition() const override { return GetObject().Position(); }
    // Health is never lowered, so a target goes on taking hits for as long as a test runs. Hits
    // grows with every call, while Damage and Attacker keep the latest one.
    void TakeDamage(DamageInfo damageInfo, Vec3, IBattleUnit* attacker, std::optional<Vec3>) override {
        Hits.push_back(static_cast<float>(GetWorld().Clock().Time()));
        Damage = damageInfo.Damage;
        Attacker = attacker;
    }
    std::vector<float> Hits;
    int Damage = 0;
    IBattleUnit* Attacker = nullptr;
    FIELDS(Burnable, (Component));

private:
    Property<int> _health{100};
    Property<bool> _alive{true};
};

constexpr const char* Flamers = R"({"WeaponConfigs": [
    {"Id": "Flamer", "WeaponType": "RangedSimple", "Damage": 7, "AttackDelay": 0.2, "MaxAttackRange": 4,
     "ShotAngleDispersion": 60, "DotFrequency": 4, "AttackAreaAppearanceTime": 0.1, "ClipSize": 3, "ClipDelay": 1,
     "BurstLimitRestoreTime": 60}]})";

// The Flamer reaches 4 units over 60 degrees, 30 to either side, and takes 0.1 s to unfold. Its
// DotFrequency of 4 means a hit every 1 / 4 = 0.25 s, independent of the 0.2 s between its shots.
struct FlameView : testing::Test {
    FlameView() {
        // Registered before Target spawns JSON that names the type.
        world.Types().Add<Burnable>();
        world.GetAssets().Provide("config/weapons/TestFlamers.json", Flamers);
        Installers::ComposeProject(world, {});
        world.LoadSceneJson(R"({"name": "Yard"})");
        Object& unit = world.SpawnJson(R"({"components": {"TestUnitInstaller": {"weaponIds": ["Flamer"]}},
            "children": [{"name": "Nozzle", "position": [0, 1, 0.5], "components": {
                "WeaponViewInstaller": {}, "FlameWeaponView": {"weaponType": "AnyRanged", "shotPoint": "."}}}]})");
        view = unit.FindBelow<FlameWeaponView>(Search::InactiveToo);
        shooter = &unit.NearestScope().Get<TestUnit>();
        // Gives the view time to bind to its weapon, without which it has no flame object.
        world.RunFrames(2);
    }
    Burnable& Target(Vec3 place) {
        return world
            .SpawnJson(R"({"layer": "Hero", "components": {"Burnable": {}, "SphereCollider": {"radius": 0.4}}})",
                       {.Position = place})
            .Get<Burnable>();
    }
    // Works as a switch: one event lights the flame, the next puts it out.
    void FirePoint() { shooter->Bus().RaiseEvent(UnitAnimationPointEvent(AnimationPoint::FirearmAttack)); }
    float Now() { return static_cast<float>(world.Clock().Time()); }

    Testing::UnitWorld world;
    FlameWeaponView* view = nullptr;
    TestUnit* shooter = nullptr;
};

// The first point is the tip of the fan and the rest lie on its arc. A width of 45 starts at
// -22.5, goes by tens to 17.5 and ends with a step of 5 at 22.5, so the far edge is met exactly:
// six points and the tip.
TEST(FlameSector, StepsTenDegreesAcrossItsWidthWithAShorterLastStep) {
    struct Case {
        float width;
        std::vector<float> degrees;
    };
    for (const Case& each :
         {Case{60, {-30, -20, -10, 0, 10, 20, 30}}, Case{45, {-22.5f, -12.5f, -2.5f, 7.5f, 17.5f, 22.5f}}}) {
        const std::vector<Vec3> points = FlameWeaponView::SectorPoints(2, each.width);
        ASSERT_EQ(points.size(), each.degrees.size() + 1) << each.width;
        EXPECT_EQ(points[0], Vec3(0));
        for (size_t index = 0; index < each.degrees.size(); ++index) {
            const Vec3 point = points[index + 1];
            // Angles count from the forward z axis, positive towards x.
            EXPECT_NEAR(std::atan2(point.x, point.z) * 180 / std::numbers::pi_v<float>, each.degrees[index], 1e-3f);
            EXPECT_NEAR(Length(point), 2, 1e-4f);
        }
    }
}

TEST_F(FlameView, BurnsAtOnceThenAtItsRateUntilTheFlameGoesOutAndANewFlameBurnsAgainAtOnce) {
    ASSERT_NE(view->FlameObject(), nullptr) << "the reach and width are known once the weapon is bound";
    Burnable& target = Target({0, 1, 3});
    world.RunFrames(2);
    EXPECT_TRUE(target.Hits.empty()) << "no flame yet";

    FirePoint();
    ASSERT_TRUE(view->IsFlaming());
    const float lit = Now();
    // It burns once the unfolding flame reaches it, then every quarter second.
    world.RunSeconds(1.04f);
    // One hit soon after lighting and four more a quarter second apart fit into 1.04 s.
    ASSERT_EQ(target.Hits.size(), 5u);
    EXPECT_LT(target.Hits[0] - lit, 0.1f);
    for (size_t hit = 1; hit < target.Hits.size(); ++hit)
        EXPECT_NEAR(target.Hits[hit] - target.Hits[hit - 1], 0.25f, 0.02f);
    EXPECT_EQ(target.Damage, 7);
    EXPECT_EQ(target.Attacker, shooter);

    FirePoint();  // The second fire point puts it out.
    EXPECT_FALSE(view->IsFlaming());
    world.RunSeconds(1);
    EXPECT_EQ(target.Hits.size(), 5u);

    FirePoint();
    const float relit = Now();
    // Shorter than the 0.25 s between hits, so only the first hit of the new flame fits in.
    world.RunSeconds(0.2f);
    ASSERT_EQ(target.Hits.size(), 6u) << "a new flame burns again";
    EXPECT_LT(target.Hits[5] - relit, 0.1f) << "as soon as it has unfolded as far as the target";
}

TEST_F(FlameView, SparesWhatStandsBesideItAndGoesOutOnReloadAndWithItsOwner) {
    // About 3 units from the nozzle, which is at z 0.5, so within the reach of 4. It stands some
    // 88 degrees off the axis, against a half width of 30, so only the angle spares it.
    Burnable& beside = Target({3, 1, 0.6f});
    Burnable& ahead = Target({0, 1, 2});
    FirePoint();
    world.RunSeconds(0.3f);
    EXPECT_TRUE(beside.Hits.empty()) << "outside the flame's angle";
    EXPECT_FALSE(ahead.Hits.empty());

    // Reloading puts it out, even between fire points.
    IUnitWeaponModel& weapon = *shooter->CurrentWeapon().Value();
    // Three shots 0.2 s apart empty the clip. No second fire point is raised meanwhile, so it is
    // the reload that puts the flame out.
    for (int shot = 0; shot < 120 && !weapon.ReloadingInProgress().Value(); ++shot) {
        weapon.Attack(&ahead);
        world.RunFrames(1);
    }
    ASSERT_TRUE(weapon.ReloadingInProgress().Value());
    EXPECT_FALSE(view->IsFlaming());

    shooter->TakeDamage(DamageInfo{.Damage = 1000}, Vec3(0), nullptr);
    FirePoint();
    world.RunFrames(2);
    const size_t hits = ahead.Hits.size();
    // Two burning intervals long, so a flame that was lit would have added hits by then.
    world.RunSeconds(0.5f);
    EXPECT_EQ(ahead.Hits.size(), hits) << "a dead owner's flame stays out";
}

}  // namespace
}  // namespace Game

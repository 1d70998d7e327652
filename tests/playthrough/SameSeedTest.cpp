// The same draws of chance play the same game: two campaigns of the Outskirts in one process, where every object lies
// elsewhere in memory the second time, go frame by frame alike, through the menu and every fight. The seed sweeps and
// the campaign's figures count on it.

#include <gmock/gmock.h>

#include "platform/scene/Object.h"
#include "playthrough/CampaignPlayer.h"
#include "playthrough/OutskirtsRoutes.h"
#include "support/game/MainStreetRoute.h"
#include "support/platform/TemporaryFolder.h"
#include "units/registry/BattleUnits.h"

namespace Game {
namespace {

/// A frame as the player would see it: the scene, where everyone stands and with what health, and the next draw.
struct Moment {
    std::string Scene;
    std::vector<float> Figures;
    std::uint64_t NextDraw = 0;
    bool operator==(const Moment&) const = default;
};

std::string Describe(const Moment& moment) {
    return fmt::format("{} {:x} {}", moment.Scene, moment.NextDraw, fmt::join(moment.Figures, " "));
}

Moment Now(Testing::MenuWorld& world) {
    Moment moment{world.SceneName()};
    Platform::RandomSource chance = world.Random();
    moment.NextDraw = chance.Bits();
    if (!moment.Scene.starts_with("Level")) return moment;
    const auto note = [&](const IDamageable& unit) {
        const Platform::Vec3 at = unit.Position();
        moment.Figures.insert(moment.Figures.end(), {at.x, at.z, static_cast<float>(unit.Health().Value())});
    };
    const auto& units = world.SceneRoot().NearestScope().Get<BattleUnits>();
    if (const IPlayerHero* hero = units.PlayerHero().Value().Get()) note(*hero);
    for (const Handle<IEnemy>& enemy : units.EnemiesActive()) {
        if (enemy.Get()) note(*enemy.Get());
    }
    return moment;
}

std::vector<Moment> PlayTheOutskirts() {
    Testing::TemporaryFolder folder;
    Testing::MenuWorld world(folder.Path());
    std::vector<Moment> moments;
    Platform::Subscription next;
    std::function<void()> note = [&] {
        moments.push_back(Now(world));
        next = world.GetScheduler().AfterFrames(1, note);
    };
    next = world.GetScheduler().AfterFrames(1, note);
    Testing::CampaignPlayer player(world);
    EXPECT_TRUE(player.Play({"Level_Outskirts_01", Testing::MainStreetRoute}, 1));
    EXPECT_TRUE(player.Play({"Level_Outskirts_02", Testing::RoadblockRoute}, 1));
    player.Play({"Level_Outskirts_03", Testing::HybridRoute}, 1);
    return moments;
}

TEST(SameSeed, PlaysTheSameCampaignFrameByFrameWhereverItLiesInMemory) {
    const std::vector<Moment> first = PlayTheOutskirts();
    const std::vector<Moment> second = PlayTheOutskirts();
    const auto parted = std::ranges::mismatch(first, second);
    if (parted.in1 == first.end() && parted.in2 == second.end()) return;
    ADD_FAILURE() << "the runs part at frame " << parted.in1 - first.begin() << " of " << first.size() << " and "
                  << second.size() << ":\n"
                  << (parted.in1 != first.end() ? Describe(*parted.in1) : "(ended)") << "\n"
                  << (parted.in2 != second.end() ? Describe(*parted.in2) : "(ended)");
}

}  // namespace
}  // namespace Game

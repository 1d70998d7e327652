// The first land's street corner, with the hero firing into a handful of zombies.

#include "Tour.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Line.h"
#include "platform/render/Shapes.h"

namespace Tour {
namespace {

using namespace Platform;

// Dereferences the lookup directly, so every name used below has to exist in the showcase scene
// and carry an `Animator`.
Animator& AnimatorOf(Testing::TestWorld& world, std::string_view name) {
    return world.SceneRoot().FindNamed(name)->Get<Animator>();
}

/// Lets the figures run into their stride, then fires one shot and catches its flash.
void FireIntoTheCrowd(Testing::TestWorld& world) {
    AnimatorOf(world, "Hero").SetFloat("Speed", 1);
    AnimatorOf(world, "Clawer").SetFloat("Speed", 1);
    AnimatorOf(world, "Gunner").SetFloat("Speed", 0.6f);
    AnimatorOf(world, "Officer").SetFloat("Speed", 1);
    AnimatorOf(world, "Swiper").SetFloat("Speed", 0.3f);
    AnimatorOf(world, "Fallen").SetBool("IsDead", true);
    // Parameters only take effect as the world runs: this time lets the blends settle and the
    // fallen one finish going down.
    world.RunSeconds(0.8f);
    // Triggered 0.25 s ahead of the shot, so the swing is well under way, 0.28 s in, when the
    // picture is taken.
    AnimatorOf(world, "Swiper").SetTrigger("Attack");
    world.RunSeconds(0.25f);

    Object& muzzle = *world.SceneRoot().FindNamed("Hero/Muzzle");
    Object& target = *world.SceneRoot().FindNamed("Clawer");
    AnimatorOf(world, "Hero").SetTrigger("Shoot");
    muzzle.Get<ParticleSystem>().Play();
    target.FindNamed("Impact")->Get<ParticleSystem>().Play();
    // The flash lasts 0.2 s and the picture comes 0.03 s after it starts, so it is still bright.
    target.Get<Dye>().Flash(Color{1, 1, 1, 0.6f}, 0.2f);
    AnimatorOf(world, "Clawer").SetTrigger("Hit");
    // Just long enough for the particles and the hit to show. A longer run would lose the muzzle
    // flash.
    world.RunSeconds(0.03f);

    // Read after the last run, so the tracer lines up with where the animated muzzle is in the
    // picture.
    const Vec3 from = muzzle.Position();
    const Vec3 to = target.Position() + Vec3(0, 1.4f, 0);
    // Draws only the middle of the shot: over a distance of 10 the line runs from 3.5 to 9, clear
    // of both the muzzle and the target.
    world.SceneRoot().FindNamed("Tracer")->Get<Line>().SetPoints({Lerp(from, to, 0.35f), Lerp(from, to, 0.9f)});
}

void ShootTheCorner(Studio& studio, const std::string& name, bool withPopup) {
    Testing::TestWorld& world = studio.NewWorld();
    world.LoadSceneNow("Showcase_Outskirts");
    if (withPopup) {
        // Raised, so that the hero shows beneath it.
        world.SpawnJson(
            R"({"extends": "Popup", "overrides": {"Panel": {"components": {"Element": {"position": [0, 470]}}}}})");
    }
    // Comes after the popup is spawned, so the popup gets the same 1.08 s to appear, and nothing
    // runs between the shot and the picture.
    FireIntoTheCrowd(world);
    studio.Shoot(name);
}

const Stop corner("outskirts_corner", [](Studio& studio) { ShootTheCorner(studio, "outskirts_corner", false); });
const Stop cornerWithPopup("outskirts_popup", [](Studio& studio) { ShootTheCorner(studio, "outskirts_popup", true); });

}  // namespace
}  // namespace Tour

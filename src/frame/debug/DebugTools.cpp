/*
 * Spawns tinted marker shapes, tints an object's visuals through the same helper, and logs when an
 * object is disabled.
 */
#include "frame/debug/DebugTools.h"

#include "platform/core/Log.h"
#include "platform/render/Visual.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace Game::DebugTools {

namespace {

void Colour(Object& object, const Color& color) {
    // Inactive visuals are tinted too, so a part switched on later already shows the colour.
    for (Visual* visual : object.FindAllBelow<Visual>(Search::InactiveToo)) visual->SetTint(color);
}

}  // namespace

Object& RuntimeGizmos::SpawnSphereGizmo(World& world, Vec3 position, float radius, const Color& color) {
    Object& gizmo = world.Spawn(SphereTemplate, {.Position = position});
    // The scale is a diameter: radius 1.5 gives 3 on each axis.
    gizmo.SetLocalScale(Vec3(2 * radius));
    Colour(gizmo, color);
    return gizmo;
}

Object& RuntimeGizmos::SpawnFlatGizmo(World& world, Vec3 position, Vec2 size, const Color& color,
                                      const std::string& name) {
    Object& gizmo = world.Spawn(FlatTemplate, {.Position = position});
    // The plate lies flat, so size.y runs along z: a size of (4, 2) scales to (4, 0.01, 2).
    gizmo.SetLocalScale(Vec3(size.x, 0.01f, size.y));
    Colour(gizmo, color);
    if (!name.empty()) gizmo.SetName(name);
    return gizmo;
}

void DebugColorizer::OnFirstFrame() {
    Colour(GetObject(), _color);
}

void DisableChecker::OnDisable() {
    Log::Info("DisableChecker: {} was switched off", GetObject().Name());
}

}  // namespace Game::DebugTools

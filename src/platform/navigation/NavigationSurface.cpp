/*
 * Sorts the scene's colliders into floors and area shapes, bakes a mesh from them and hands it to
 * Navigation. Obstacles stay out of the bake: each registers with Navigation, adds its solid
 * colliders to the mesh's baker and keeps the numbers it gets back, so that it can take the
 * carvings out when it is switched off.
 */
#include "platform/navigation/NavigationSurface.h"

#include "platform/assets/Assets.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace Platform {

void NavigationSurface::OnCreate() {
    const auto settings = GetWorld().GetAssets().Load<BakeSettings>("Navigation");
    std::vector<ConvexShape> floors;
    std::vector<AreaShape> areas;
    for (const Collider* collider : GetWorld().SceneRoot().FindAllBelow<Collider>()) {
        const Object& object = collider->GetObject();
        // AttachedBody searches the parents while a collider is not running, so bodies are
        // recognised even before their colliders are enabled.
        if (!collider->IsEnabled() || collider->AttachedBody() || object.FindAbove<NavigationObstacle>()) continue;

        // Comes before the trigger and layer tests, so a region's colliders count whatever their
        // layer, triggers included.
        if (const auto* region = object.FindAbove<NavigationRegion>()) {
            areas.push_back({collider->WorldShape(), region->Area()});
        } else if (!collider->IsTrigger() && settings->Floors.Has(object.Layer())) {
            floors.push_back(collider->WorldShape());
        } else if (!collider->IsTrigger() && settings->Walls.Has(object.Layer())) {
            areas.push_back({collider->WorldShape(), NavigationArea::NotWalkable});
        }
    }
    auto mesh = std::make_unique<NavigationMesh>(*settings, floors);
    for (const AreaShape& area : areas) mesh->Baker().Add(area);
    GetWorld().Get<Navigation>().SetMesh(std::move(mesh));
}

void NavigationSurface::OnDestroy() {
    GetWorld().Get<Navigation>().SetMesh(nullptr);
}

void NavigationObstacle::OnEnable() {
    GetWorld().Get<Navigation>()._obstacles.push_back(this);
    Carve();
}

void NavigationObstacle::OnDisable() {
    auto& navigation = GetWorld().Get<Navigation>();
    std::erase(navigation._obstacles, this);
    for (const int carving : _carvings) navigation._mesh->Baker().Remove(carving);
    _carvings.clear();
}

void NavigationObstacle::Carve() {
    // Meant for a mesh without this obstacle's carvings: the old numbers are forgotten here, not
    // removed from the baker.
    _carvings.clear();
    NavigationMesh* mesh = GetWorld().Get<Navigation>()._mesh.get();
    if (!mesh) return;
    for (const Collider* collider : GetObject().FindAllBelow<Collider>(Search::InactiveToo)) {
        if (!collider->IsTrigger()) _carvings.push_back(mesh->Baker().Add({collider->WorldShape()}));
    }
}

}  // namespace Platform

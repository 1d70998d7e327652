/*
 * Picks the visuals for a camera's picture or the overlay, sorts them and lets them add themselves
 * to the shot. `Shoot` and `ShootOverlay` both gather into `_seen`, which `AddInOrder` then sorts,
 * so they must not run at the same time on one stage.
 */
#include "platform/render/Stage.h"

#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/assets/TypeTable.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/Line.h"
#include "platform/render/Shapes.h"
#include "platform/scene/World.h"

namespace Platform {

Camera* Stage::MainCamera() const {
    const std::vector<Camera*>& cameras = Cameras.Members();
    // Members are oldest first, so searching from the back finds the camera enabled last.
    const auto newest = std::find_if(cameras.rbegin(), cameras.rend(), std::mem_fn(&Camera::DrawsWorld));
    return newest == cameras.rend() ? nullptr : *newest;
}

Light Stage::CurrentLight() const {
    return Lights.Members().empty() ? Lighting().ToLight() : Lights.Members().back()->ToLight();
}

void Stage::Shoot(const Camera& camera, Shot& shot) const {
    shot.From = camera.CurrentSight();
    shot.Lighting = CurrentLight();
    shot.Background = ToVector(camera.Background());
    shot.InWorld = !camera.Subject();
    shot.Meshes.clear();
    shot.Blended.Clear();
    if (shot.InWorld) {
        shot.Background.a = 1;
    } else {
        // A subject is lit from over the camera's shoulder, whatever the scene behind it is like.
        shot.Lighting = Lighting().ToLight();
        shot.Lighting.ToSun = normalize(shot.From.Up() * 0.7f - shot.From.Right() * 0.5f - shot.From.Forward() * 0.6f);
    }

    const Vec2 slant = shot.Lighting.ShadowSlant();
    _seen.clear();
    for (const Visual* visual : Visuals.Members()) {
        // A visual within no subject yields null, which matches a camera without one. So what
        // belongs to a subject stays out of the world's picture.
        if (visual->_overlay || SubjectOf(*visual) != camera.Subject()) continue;
        Extent extent = visual->WorldExtent();
        if (extent.IsEmpty()) continue;
        // Measured before the box grows by its shadow, so that the shadow does not alter the
        // drawing order.
        const float distance = dot(extent.Center() - shot.From.Eye(), shot.From.Forward());
        // Something out of sight may still throw its shadow into it.
        const Vec3 fall = Vec3(slant.x, -1, slant.y) * std::max(extent.Max.y, 0.0f);
        // With the top at y = 3 and a slant of (0.5, 0), `fall` is (1.5, -3, 0): the box grows by
        // 1.5 along x and down to the ground.
        extent.Include({extent.Min + fall * Vec3(1, 0, 1), extent.Max + fall});
        if (shot.From.Sees(extent)) _seen.push_back({visual, distance, static_cast<unsigned>(_seen.size())});
    }
    AddInOrder(shot);
}

void Stage::ShootOverlay(Vec2 screenSize, Shot& shot) const {
    constexpr float Depth = 1e5f;
    // The pose is the identity, so positions are screen units: x from 0 to the width lands on -1
    // to 1.
    shot.From = Sight(Mat4(1), glm::orthoLH_NO(0.0f, screenSize.x, 0.0f, screenSize.y, -Depth, Depth));
    shot.Lighting = {};
    shot.Background = {};
    shot.InWorld = true;
    shot.Meshes.clear();
    shot.Blended.Clear();
    _seen.clear();
    for (const Visual* visual : Visuals.Members()) {
        if (visual->_overlay) _seen.push_back({visual, 0, static_cast<unsigned>(_seen.size())});
    }
    AddInOrder(shot);
}

std::vector<PlacedMesh> Stage::SolidScenery() const {
    std::vector<PlacedMesh> meshes;
    for (const Scenery* scenery : Sceneries.Members()) {
        meshes.push_back({&scenery->GetMesh(), scenery->GetObject().Matrix(), ToVector(scenery->Tint())});
    }
    return meshes;
}

const Object* Stage::SubjectOf(const Visual& visual) const {
    // When subjects are nested, the camera enabled first claims the visual.
    for (const Camera* camera : Cameras.Members()) {
        if (camera->Subject() && visual.GetObject().IsWithin(*camera->Subject())) return camera->Subject();
    }
    return nullptr;
}

void Stage::AddInOrder(Shot& shot) const {
    // Lowest order first, then far to near. A stable sort would want a buffer of its own.
    std::ranges::sort(_seen, {},
                      [](const Seen& seen) { return std::tuple(seen.Sight->_order, -seen.Distance, seen.Index); });
    for (const Seen& seen : _seen) seen.Sight->AddTo(shot);
}

void AddDrawing(Scope& systems, TypeTable& types) {
    systems.Add<Stage>();
    types.Add<Camera, Lighting, Shapes, Scenery, Dye, Line, Trail>();
}

}  // namespace Platform

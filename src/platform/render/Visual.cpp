/*
 * Enters a visual in its stage's roster while it is enabled.
 */
#include "platform/render/Visual.h"

#include "platform/render/Camera.h"
#include "platform/render/Stage.h"
#include "platform/scene/World.h"

namespace Platform {

Bounds Visual::WorldBounds() const {
    const Extent extent = WorldExtent();
    const Vec3 position = GetObject().Position();
    return extent.IsEmpty() ? Bounds{position, position} : Bounds{extent.Min, extent.Max};
}

void Visual::OnEnable() {
    GetStage().Visuals.Add(*this);
}

void Visual::OnDisable() {
    GetStage().Visuals.Remove(*this);
}

Stage& Visual::GetStage() const {
    // Looked up at first use and then kept, so the visual must stay with the same world and stage.
    if (!_stage) _stage = &GetWorld().Get<Stage>();
    return *_stage;
}

}  // namespace Platform

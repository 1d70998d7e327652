#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "records/Namespaces.h"

namespace Platform {
class World;
}

namespace Game::DebugTools {

/// Marker shapes placed while the game runs, to see where something happens.
class RuntimeGizmos {
public:
    static constexpr std::string_view SphereTemplate = "Debug/GizmoSphere";
    static constexpr std::string_view FlatTemplate = "Debug/GizmoFlat";

    /// A sphere of that radius and colour.
    static Object& SpawnSphereGizmo(World& world, Vec3 position, float radius, const Color& color);
    /// A flat plate of that size lying on the point; named when the name is not empty.
    static Object& SpawnFlatGizmo(World& world, Vec3 position, Vec2 size, const Color& color,
                                  const std::string& name = {});
};

/// Colours its object's shapes once, in its first frame.
class DebugColorizer final : public Component {
public:
    FIELDS(DebugColorizer, (Component), _color);

private:
    void OnFirstFrame() override;

    Color _color{1, 0, 1, 1};
};

/// Says in the log each time its object is switched off.
class DisableChecker final : public Component {
public:
    FIELDS(DisableChecker, (Component));

private:
    void OnDisable() override;
};

}  // namespace Game::DebugTools

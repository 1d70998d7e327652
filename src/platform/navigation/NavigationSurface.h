#pragma once

#include <vector>

#include "platform/navigation/NavigationTypes.h"
#include "platform/scene/Component.h"

namespace Platform {

class Navigation;

/// Bakes its scene's navigation mesh from the solid colliders that stand in it without a body. One to a level.
class NavigationSurface final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The colliders on and below its object give the floor under them an area, in place of being walls or floors.
class NavigationRegion final : public Component {
public:
    NavigationArea Area() const { return _area; }

private:
    NavigationArea _area = NavigationArea::OnlyFly;
    FIELDS(NavigationRegion, (Component), _area);
};

/// While it runs, the colliders on and below its object are carved out of the mesh, where they stood when it was
/// switched on. They are never baked in.
class NavigationObstacle final : public Component {
private:
    friend Navigation;

    void OnEnable() override;
    void OnDisable() override;
    void Carve();

    std::vector<int> _carvings;
};

}  // namespace Platform

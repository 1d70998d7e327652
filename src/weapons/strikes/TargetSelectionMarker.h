#pragma once

#include "frame/effects/Placeable.h"
#include "frame/pools/PoolReady.h"
#include "records/Enums.h"

namespace Game::Battle::Weapons {

/// Follows a target somebody has picked, to show whom.
class ITargetSelectionMarker : public virtual ::Skaltools::Pools::IPoolReady {
public:
    virtual void Init(IPositioned* target, float radius, Attitude attitude) = 0;
};

/// A ring under the picked target, in the ally's colour when an ally picked it.
class TargetSelectionMarker final : public ::Skaltools::Pools::PoolReadyComponent, public ITargetSelectionMarker {
public:
    void OnSpawned() override;
    void OnDespawned() override;

    void Init(IPositioned* target, float radius, Attitude attitude) override;

    FIELDS(TargetSelectionMarker, (PoolReadyComponent), _container, _defaultTargetColor, _allyTargetColor,
           _coloredPart);

private:
    void OnLateFrame() override;
    Object* Named(const std::string& name) const;

    std::string _container;
    Color _defaultTargetColor{1, 0.3f, 0.2f, 1};
    Color _allyTargetColor{0.3f, 0.8f, 1, 1};
    std::string _coloredPart;
    Handle<IPositioned> _target;
    bool _active = false;
};

}  // namespace Game::Battle::Weapons

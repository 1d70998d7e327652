#pragma once

#include "platform/reactive/Stream.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "records/Namespaces.h"

namespace Skaltools::Pools {

/// A component that a pool hands out. It goes back by raising its own signal; the pool that made it listens.
class IPoolReady : public virtual Tracked {
public:
    virtual ~IPoolReady() = default;
    virtual const Stream<IPoolReady*>& ReturnToPoolSignal() const = 0;
    virtual void SetParent(Object* parent) = 0;
    /// Nothing happens when no pool listens.
    virtual void ReturnToPool() = 0;
    /// The pool has taken it back; it switches itself off.
    virtual void OnDespawned() = 0;
    /// The pool hands it out.
    virtual void OnSpawned() = 0;
};

/// The usual pooled component: it is switched on while handed out and off while idle.
class PoolReadyComponent : public Component, public virtual IPoolReady {
public:
    const Stream<IPoolReady*>& ReturnToPoolSignal() const override { return _returnToPool; }
    void SetParent(Object* parent) override { GetObject().SetParent(parent, Keep::LocalPose); }
    void ReturnToPool() override { _returnToPool.Emit(this); }
    void OnDespawned() override { GetObject().SetActive(false); }
    void OnSpawned() override { GetObject().SetActive(true); }

    FIELDS(PoolReadyComponent, (Component));

private:
    Stream<IPoolReady*> _returnToPool;
};

/// The object of a pooled thing known only by its interface; pooled things are components.
inline Object& PooledObject(IPoolReady& instance) {
    return dynamic_cast<Component&>(instance).GetObject();
}

}  // namespace Skaltools::Pools

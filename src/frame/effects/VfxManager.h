#pragma once

#include <functional>

#include "frame/effects/VfxPoolComponent.h"
#include "frame/pools/ComponentPool.h"

namespace Common::Vfx {

using VfxPool = ::Skaltools::Pools::ComponentPool<VfxPoolComponent>;
using FxCatcher = std::function<void(::Skaltools::Pools::IPoolReady*)>;

/// Plays a scene's pooled particle effects by address, by template or from a pool, once or looping, following a thing
/// or not. A pool is made on first use; plays wait until its template has loaded, in the order they were asked for.
class VfxManager {
public:
    explicit VfxManager(World& world);
    ~VfxManager();

    /// The playing effect, or none while its template is still loading.
    ::Skaltools::Pools::IPoolReady* Play(const std::string& resourceAddress, Vec3 position, bool loop = false,
                                         ::Game::IPlaceable* followTarget = nullptr);
    ::Skaltools::Pools::IPoolReady* Play(const std::string& resourceAddress, Vec3 position, bool loop,
                                         Object* followTransform);
    /// Hands the effect to `fxCatcher` once it plays.
    void Play(const std::string& resourceAddress, Vec3 position, FxCatcher fxCatcher, bool loop = false,
              ::Game::IPlaceable* followTarget = nullptr);

    ::Skaltools::Pools::IPoolReady* Play(const TemplateRef& templateComponent, Vec3 position, bool loop = false,
                                         ::Game::IPlaceable* followTarget = nullptr);
    ::Skaltools::Pools::IPoolReady* Play(const TemplateRef& templateComponent, Vec3 position, bool loop,
                                         Object* followTransform);

    ::Skaltools::Pools::IPoolReady* Play(VfxPool& pool, Vec3 position, bool loop = false,
                                         ::Game::IPlaceable* followTarget = nullptr);
    ::Skaltools::Pools::IPoolReady* Play(VfxPool& pool, Vec3 position, bool loop, Object* followTransform);
    void Play(VfxPool& pool, Vec3 position, FxCatcher fxCatcher, bool loop = false,
              ::Game::IPlaceable* followTarget = nullptr);

    /// Only before the first play of that address or template: a pool, once made, stays as it is.
    void Prewarm(const std::string& resourcePath, int initSize, Object* parent = nullptr);
    void Prewarm(const TemplateRef& templateComponent, int initSize, Object* parent = nullptr);

private:
    /// What a deferred play follows: a thing, or an object.
    struct Follow {
        ::Platform::Handle<::Game::IPlaceable> Target;
        ::Platform::Handle<Object> Transform;
        bool ByTransform = false;
    };

    ::Skaltools::Pools::IPoolReady* PlayOn(VfxPool* pool, Vec3 position, bool loop, Follow follow, FxCatcher fxCatcher);
    static VfxPoolComponent* Start(VfxPoolComponent* effect, Vec3 position, bool loop, const Follow& follow);

    ::Skaltools::Pools::AddressPoolCollection<VfxPoolComponent> _addressPools;
    ::Skaltools::Pools::TemplatePoolCollection<VfxPoolComponent> _templatePools;
    Subscriptions _deferred;
};

}  // namespace Common::Vfx

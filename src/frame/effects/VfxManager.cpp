/*
 * Each Play overload finds or takes a pool, packs what to follow into a Follow and ends in PlayOn.
 * When the pool is ready, PlayOn starts an effect at once; otherwise it returns null and leaves a
 * subscription in _deferred that starts the effect on the pool's ready notice. Both paths go
 * through Start, which picks the effect's own Play overload.
 */
#include "frame/effects/VfxManager.h"

namespace Common::Vfx {

using ::Skaltools::Pools::IPoolReady;

VfxManager::VfxManager(World& world) : _addressPools(world, nullptr), _templatePools(world, nullptr) {}

VfxManager::~VfxManager() = default;

IPoolReady* VfxManager::Play(const std::string& resourceAddress, Vec3 position, bool loop,
                             ::Game::IPlaceable* followTarget) {
    return PlayOn(&_addressPools.GetPool(resourceAddress, nullptr, 0), position, loop, {.Target = followTarget}, {});
}

// ByTransform stays true even for a null followTransform; the effect then simply plays in place.
IPoolReady* VfxManager::Play(const std::string& resourceAddress, Vec3 position, bool loop, Object* followTransform) {
    return PlayOn(&_addressPools.GetPool(resourceAddress, nullptr, 0), position, loop,
                  {.Transform = followTransform, .ByTransform = true}, {});
}

// Nothing is returned because the effect may not exist yet: the catcher runs within this call if
// the pool is ready, otherwise on its ready notice.
void VfxManager::Play(const std::string& resourceAddress, Vec3 position, FxCatcher fxCatcher, bool loop,
                      ::Game::IPlaceable* followTarget) {
    PlayOn(&_addressPools.GetPool(resourceAddress, nullptr, 0), position, loop, {.Target = followTarget},
           std::move(fxCatcher));
}

IPoolReady* VfxManager::Play(const TemplateRef& templateComponent, Vec3 position, bool loop,
                             ::Game::IPlaceable* followTarget) {
    return PlayOn(_templatePools.GetPool(templateComponent.Address, nullptr, 0), position, loop,
                  {.Target = followTarget}, {});
}

IPoolReady* VfxManager::Play(const TemplateRef& templateComponent, Vec3 position, bool loop, Object* followTransform) {
    return PlayOn(_templatePools.GetPool(templateComponent.Address, nullptr, 0), position, loop,
                  {.Transform = followTransform, .ByTransform = true}, {});
}

IPoolReady* VfxManager::Play(VfxPool& pool, Vec3 position, bool loop, ::Game::IPlaceable* followTarget) {
    return PlayOn(&pool, position, loop, {.Target = followTarget}, {});
}

IPoolReady* VfxManager::Play(VfxPool& pool, Vec3 position, bool loop, Object* followTransform) {
    return PlayOn(&pool, position, loop, {.Transform = followTransform, .ByTransform = true}, {});
}

void VfxManager::Play(VfxPool& pool, Vec3 position, FxCatcher fxCatcher, bool loop, ::Game::IPlaceable* followTarget) {
    PlayOn(&pool, position, loop, {.Target = followTarget}, std::move(fxCatcher));
}

// The lookup itself makes the pool, so its result is not needed.
void VfxManager::Prewarm(const std::string& resourcePath, int initSize, Object* parent) {
    (void)_addressPools.GetPool(resourcePath, parent, initSize);
}

void VfxManager::Prewarm(const TemplateRef& templateComponent, int initSize, Object* parent) {
    (void)_templatePools.GetPool(templateComponent.Address, parent, initSize);
}

VfxPoolComponent* VfxManager::Start(VfxPoolComponent* effect, Vec3 position, bool loop, const Follow& follow) {
    if (!effect) return nullptr;
    // The handles are read only now, so a target that went away while the template loaded gives
    // null and the effect plays without following.
    if (follow.ByTransform) {
        effect->Play(position, loop, follow.Transform.Get());
    } else {
        effect->Play(position, loop, follow.Target.Get());
    }
    return effect;
}

IPoolReady* VfxManager::PlayOn(VfxPool* pool, Vec3 position, bool loop, Follow follow, FxCatcher fxCatcher) {
    // Without a pool the catcher is not called at all.
    if (!pool) return nullptr;
    if (pool->IsReady()) {
        VfxPoolComponent* effect = Start(pool->GetObject(), position, loop, follow);
        // Start passes a null effect through, so a catcher has to cope with null.
        if (fxCatcher) fxCatcher(effect);
        return effect;
    }
    // The lambda keeps its own copies of the request but only a plain pointer to the pool. The
    // position stays as asked: for (2, 0, 0) and a target that has moved to (5, 0, 0) by the time
    // of loading, the effect starts at (2, 0, 0) and follows with an offset of (-3, 0, 0).
    _deferred +=
        pool->OnReady().Once([pool, position, loop, follow = std::move(follow), fxCatcher = std::move(fxCatcher)] {
            VfxPoolComponent* effect = Start(pool->GetObject(), position, loop, follow);
            if (fxCatcher) fxCatcher(effect);
        });
    return nullptr;
}

}  // namespace Common::Vfx

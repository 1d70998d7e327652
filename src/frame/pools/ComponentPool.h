#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/pools/PoolReady.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/scene/World.h"

namespace Skaltools::Pools {

/// Makes new instances of one template, at once or once it has loaded.
template <class T>
class IPoolObjectSource {
public:
    virtual ~IPoolObjectSource() = default;
    virtual bool IsReady() const = 0;
    virtual const Stream<>& OnReady() const = 0;
    /// At the given place, else at the parent's, else at the origin; none when the template lacks `T`.
    virtual T* GetNewInstance(std::optional<Vec3> position, std::optional<Quat> rotation, Object* parent) = 0;
};

/// Spawns a template that the assets hold, and finds `T` on the copy.
template <class T>
class TemplateObjectSource : public IPoolObjectSource<T> {
public:
    TemplateObjectSource(World& world, std::string address) : _world(world), _address(std::move(address)) {}

    bool IsReady() const override { return _isReady; }
    const Stream<>& OnReady() const override { return _onReady; }

    T* GetNewInstance(std::optional<Vec3> position, std::optional<Quat> rotation, Object* parent) override {
        if (!_isReady) throw std::logic_error("Trying to get new instance before asset itself is loaded");
        if (!position && parent) position = parent->Position();
        if (!rotation && parent) rotation = parent->Rotation();
        Object& copy = _world.Spawn(
            _address,
            {.Parent = parent, .Position = position.value_or(Vec3{}), .Rotation = rotation.value_or(Quat{1, 0, 0, 0})});
        if (T* found = copy.Find<T>()) return found;
        Log::Error("{}: the template \"{}\" doesn't contain requested type {}", SourceName(), _address, TypeName<T>());
        copy.Destroy();
        return nullptr;
    }

protected:
    virtual std::string_view SourceName() const { return "TemplateObjectSource"; }
    void BecomeReady() {
        _isReady = true;
        _onReady.Emit();
    }

    World& _world;
    std::string _address;
    bool _isReady = true;
    Stream<> _onReady;
};

/// The same, but it reads the template first, in the next frame; an unreadable one leaves it not ready for good.
template <class T>
class AddressObjectSource : public TemplateObjectSource<T> {
public:
    AddressObjectSource(World& world, std::string address) : TemplateObjectSource<T>(world, std::move(address)) {
        this->_isReady = false;
        _initOperation = world.LoadTemplate(this->_address, [this](bool loaded) {
            if (loaded) {
                this->BecomeReady();
            } else {
                Log::Error("AddressObjectSource: loading the source template failed by the address \"{}\"",
                           this->_address);
            }
        });
    }

private:
    std::string_view SourceName() const override { return "AddressObjectSource"; }

    Subscription _initOperation;
};

/// Keeps the idle copies of one template and hands them out, the one returned last first. Copies live in the scene
/// under the pool's root; the pool only keeps track of them.
template <class T>
class ComponentPool {
public:
    using Prewarm = std::function<void(T&)>;

    ComponentPool(std::unique_ptr<IPoolObjectSource<T>> objectSource, Object* root, int initSize,
                  Prewarm prewarmAction = {})
        : _objectSource(std::move(objectSource)), _root(root) {
        _objects.reserve(static_cast<size_t>(std::max(initSize, 1)));
        if (_objectSource->IsReady()) {
            Init(initSize, std::move(prewarmAction));
        } else {
            _waitForSource = _objectSource->OnReady().Once(
                [this, initSize, prewarm = std::move(prewarmAction)]() mutable { Init(initSize, std::move(prewarm)); });
        }
    }
    ComponentPool(const ComponentPool&) = delete;

    bool IsReady() const { return _objectSource->IsReady(); }

    /// Once ready; handlers that wait for it run once, in order, after the first copies are made.
    const Stream<ComponentPool*>& OnReady() const { return _onReady; }

    /// None until ready, or when no copy can be made.
    T* GetObject() {
        if (!IsReady()) return nullptr;
        T* instance = nullptr;
        while (!instance && !_objects.empty()) {
            instance = _objects.back().Get();
            _objects.pop_back();
        }
        if (!instance) instance = CreateInstance();
        if (!instance) return nullptr;
        _handedOut[instance] = true;
        instance->OnSpawned();
        return instance;
    }

    /// At once when ready, else as soon as it is.
    void GetObjectAsync(std::function<void(T*)> callback) {
        if (IsReady()) {
            callback(GetObject());
        } else {
            _waiting += _onReady.Once([this, callback = std::move(callback)] { callback(GetObject()); });
        }
    }

    int IdleCount() const { return static_cast<int>(_objects.size()); }

private:
    void Init(int initSize, Prewarm prewarmAction) {
        _prewarmAction = std::move(prewarmAction);
        std::vector<T*> prewarmed;
        for (int index = 0; index < initSize; ++index) {
            if (T* instance = GetObject()) prewarmed.push_back(instance);
        }
        for (T* instance : prewarmed) instance->ReturnToPool();
        _onReady.Emit(this);
    }

    T* CreateInstance() {
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        if (_root) {
            position = _root->Position();
            rotation = _root->Rotation();
        }
        T* instance = _objectSource->GetNewInstance(position, rotation, _root);
        if (!instance) return nullptr;
        Object& object = PooledObject(*instance);
        object.SetParent(_root, Keep::LocalPose);
        object.SetLocalPosition({});
        object.SetName(fmt::format("{}_{}", object.Name(), _instanceNum++));
        _subscriptions += instance->ReturnToPoolSignal().Subscribe([this, instance] { Return(instance); });
        if (_prewarmAction) _prewarmAction(*instance);
        return instance;
    }

    void Return(T* instance) {
        // A copy that is idle already must not be stacked twice and handed to two users.
        auto handedOut = _handedOut.find(instance);
        if (handedOut == _handedOut.end() || !handedOut->second) return;
        handedOut->second = false;
        instance->SetParent(_root);
        instance->OnDespawned();
        _objects.push_back(Handle<T>(instance));
    }

    std::unique_ptr<IPoolObjectSource<T>> _objectSource;
    Object* _root;
    std::vector<Handle<T>> _objects;
    std::map<T*, bool> _handedOut;
    int _instanceNum = 1;
    Prewarm _prewarmAction;
    Stream<ComponentPool*> _onReady;
    Subscription _waitForSource;
    Subscriptions _waiting;
    Subscriptions _subscriptions;
};

/// One pool per template, made on the first request; later requests get the same pool whatever else they ask.
template <class T>
class TemplatePoolCollection {
public:
    TemplatePoolCollection(World& world, Object* commonParent) : _world(world), _commonParent(commonParent) {}

    /// None, with a warning, when there is no such template.
    ComponentPool<T>* GetPool(const std::string& address, Object* parent, int initSize,
                              typename ComponentPool<T>::Prewarm prewarmAction = {}) {
        return Get(address, parent, initSize, std::move(prewarmAction), true);
    }

    /// The pool of the template named after the class, or none.
    template <class View>
    ComponentPool<T>* GetPool(int initSize, Object* parent, typename ComponentPool<T>::Prewarm prewarmAction = {}) {
        return Get(std::string(TypeName<View>()), parent, initSize, std::move(prewarmAction), false);
    }

private:
    ComponentPool<T>* Get(const std::string& address, Object* parent, int initSize,
                          typename ComponentPool<T>::Prewarm prewarmAction, bool warn) {
        if (auto found = _poolsByAsset.find(address); found != _poolsByAsset.end()) return found->second.get();
        if (!_world.HasTemplate(address)) {
            if (warn) Log::Warning("No template \"{}\" with a {} to pool", address, TypeName<T>());
            return nullptr;
        }
        auto pool =
            std::make_unique<ComponentPool<T>>(std::make_unique<TemplateObjectSource<T>>(_world, address),
                                               parent ? parent : _commonParent, initSize, std::move(prewarmAction));
        return _poolsByAsset.emplace(address, std::move(pool)).first->second.get();
    }

    World& _world;
    Object* _commonParent;
    std::map<std::string, std::unique_ptr<ComponentPool<T>>, std::less<>> _poolsByAsset;
};

/// One pool per address, each reading its template in the background.
template <class T>
class AddressPoolCollection {
public:
    AddressPoolCollection(World& world, Object* commonParent) : _world(world), _commonParent(commonParent) {}

    ComponentPool<T>& GetPool(const std::string& address, Object* parent, int initSize,
                              typename ComponentPool<T>::Prewarm prewarmAction = {}) {
        auto& pool = _poolsByAddress[address];
        if (!pool) {
            pool =
                std::make_unique<ComponentPool<T>>(std::make_unique<AddressObjectSource<T>>(_world, address),
                                                   parent ? parent : _commonParent, initSize, std::move(prewarmAction));
        }
        return *pool;
    }

private:
    World& _world;
    Object* _commonParent;
    std::map<std::string, std::unique_ptr<ComponentPool<T>>, std::less<>> _poolsByAddress;
};

}  // namespace Skaltools::Pools

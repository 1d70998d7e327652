/*
 * Runs the frames and decides when objects, components and scenes come and go. `Step` takes the
 * phases in a fixed order and frees what was doomed at its end. `LoadScene` only notes a name,
 * which the next check in `Step` hands to `LoadSceneNow`. Templates and scenes both come from
 * `ObjectBuilder` as dormant trees, which are adopted first and woken afterwards. `Free` is the
 * one way out for whole objects, shared by scene changes, doomed objects and the destructor.
 */
#include "platform/scene/World.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Modules.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectBuilder.h"

namespace Platform {
namespace {

void ExpireAllHandles(const Object& object) {
    object.ExpireHandles();
    for (size_t index = 0; index < object.ComponentCount(); ++index) object.ComponentAt(index).ExpireHandles();
    for (size_t index = 0; index < object.ChildCount(); ++index) ExpireAllHandles(object.Child(index));
}

}  // namespace

// Members are initialised in the order of their declaration, and some need earlier ones: `_random`
// reads `_settings`, `_assets` takes `_types`, and `_systems` takes `_scheduler`.
World::World(WorldSettings settings)
    : _settings(std::move(settings)),
      _random(_settings.Seed),
      _types(std::make_unique<TypeTable>()),
      _assets(std::make_unique<Assets>(_settings.AssetFolders, *_types)),
      _systems(std::make_unique<Scope>(_scheduler, nullptr)),
      _root(std::make_unique<Object>(*this, "World")) {
    _systems->Share(*this);
    _systems->Share(_settings);
    _systems->Share(_clock);
    _systems->Share(*_settings.Wall);
    _systems->Share(_scheduler);
    _systems->Share(_random);
    _systems->Share(_application);
    _systems->Share(*_assets);
    _systems->Keep<IdSource>(_settings.IdSeed);

    _root->_active = true;
    _root->OwnScope(*_systems);
    // The parent must be given here, because `NewObject` would otherwise fall back on `_scene`,
    // which is still null.
    _scene = &NewObject("Scene", _root.get());

    // `_scene` is set by now, so a system that makes an object without naming a parent finds one.
    AddPlatformModules(*_systems, *_types);
    _systems->Start();
}

World::~World() {
    // The scene goes first: what it borrowed from lasting pools goes back to them.
    Free(*_scene);
    // The root has no parent to be detached from; its memory goes with `_root`.
    Free(*_root);
}

void World::Step(float seconds) {
    _clock.BeginFrame(seconds);
    _scheduler.RunPhase(Phase::Input);
    // The request is cleared before the load, so one made while the new scene wakes is kept for
    // the next frame, and a load that throws is not tried again.
    if (_nextScene) LoadSceneNow(*std::exchange(_nextScene, std::nullopt));
    _scheduler.RunPhase(Phase::Loads);

    // May run several times in a frame or not at all, as the clock decides. Each step ends with
    // its contacts before the next begins.
    while (_clock.TakeFixedStep()) {
        _calls.FixedStep();
        for (const Phase phase : {Phase::FixedTick, Phase::Physics, Phase::Contacts}) _scheduler.RunPhase(phase);
    }
    _calls.Frame();
    for (const Phase phase :
         {Phase::Tick, Phase::Timers, Phase::Routines, Phase::Tweens, Phase::Navigation, Phase::Animation}) {
        _scheduler.RunPhase(phase);
    }
    _calls.LateFrame();
    for (const Phase phase : {Phase::LateTick, Phase::Effects, Phase::Layout, Phase::EndOfFrame}) {
        _scheduler.RunPhase(phase);
    }
    FreeDoomed();
}

Object& World::NewObject(std::string name, Object* parent) {
    Object& object = (parent ? parent : _scene)->Adopt(std::make_unique<Object>(*this, std::move(name)));
    object.RefreshActivity();
    return object;
}

Object& World::Spawn(std::string_view address, const Placement& placement) {
    Object& object = Build(address, placement);
    // Woken only after `Build` has placed it, so its components start at their final position.
    object.Wake();
    return object;
}

Object& World::Build(std::string_view address, const Placement& placement) {
    Object& parent = placement.Parent ? *placement.Parent : *_scene;
    Object& object = parent.Adopt(ObjectBuilder::Build(*this, _assets->ReadDocument(TemplateFolder, address)));
    // After adoption, because these are world values and the local ones depend on the parent:
    // below an unturned, unscaled parent at (10, 0, 0), a position of (12, 0, 0) becomes a local
    // (2, 0, 0).
    if (placement.Position) object.SetPosition(*placement.Position);
    if (placement.Rotation) object.SetRotation(*placement.Rotation);
    return object;
}

bool World::HasTemplate(std::string_view address) const {
    return _assets->Has(TemplateFolder, address);
}

Subscription World::LoadTemplate(std::string address, std::function<void(bool)> done) {
    return _scheduler.On(Phase::Loads).Once([this, address = std::move(address), done = std::move(done)] {
        bool loaded = HasTemplate(address);
        // A `DataError` becomes false, so `done` still gets its answer. Keys and component types
        // are checked later, when `ObjectBuilder` builds the template.
        try {
            if (loaded) _assets->ReadDocument(TemplateFolder, address);
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            loaded = false;
        }
        done(loaded);
    });
}

bool World::HasScene(std::string_view name) const {
    return _assets->Has(SceneFolder, name);
}

bool World::LoadScene(std::string_view name) {
    // Returns before `_nextScene` is touched, so an earlier request stays in place.
    if (!HasScene(name)) return false;
    _nextScene = name;
    return true;
}

void World::LoadSceneNow(const std::string& name) {
    // Built first, so that a malformed scene leaves the old one standing.
    std::unique_ptr<Object> next = ObjectBuilder::Build(*this, _assets->ReadDocument(SceneFolder, name));
    // Leaves `_scene` on the root until the new scene is adopted.
    Free(*_scene);
#ifdef __GLIBC__
    // The old scene's memory lies scattered among what lasts; without this the process would keep the pages of
    // every scene's largest moment for good.
    malloc_trim(0);
#endif
    _scene = &_root->Adopt(std::move(next));
    _scene->SetSiblingIndex(0);
    // Set before waking, so that components that ask for the scene's name as they wake get the new
    // one.
    _sceneName = name;
    _scene->Wake();
    _sceneChanged.Emit(name);
}

void World::Free(Object& object) {
    object.Dismiss();
    // What was retired may refer to the services that end here.
    std::exchange(_retired, {});
    object.EndScopes();
    // Once more, for whatever the ending services put below it.
    object.Dismiss();
    ExpireAllHandles(object);
    _calls.DropDismissed();
    // Keeps `_scene` from pointing at a freed object.
    if (_scene == &object) _scene = _root.get();
    if (object.Parent()) object.Detach();
}

void World::FreeDoomed() {
    // By index, because each may doom more.
    for (size_t index = 0; index < _doomedObjects.size(); ++index) {
        // An object freed along with a doomed ancestor has had its handles expired, so its own
        // entry is null here and it is not freed twice.
        if (Object* object = _doomedObjects[index].Get()) Free(*object);
    }
    _doomedObjects.clear();

    // Objects went first, so a component that went with its object is skipped. Components doomed
    // during this loop land in the emptied list and wait for the next call.
    for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
        if (!component) continue;
        component->Dismiss();
        _calls.DropDismissed();
        auto& siblings = component->GetObject()._components;
        const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
        // Taken out of the list before it is destroyed, which happens at the end of this pass,
        // after its handles have expired.
        const std::unique_ptr<Component> removed = std::move(*place);
        siblings.erase(place);
        removed->ExpireHandles();
    }

    // Each entry is popped before it is released, so a destructor may retire more without
    // disturbing the vector; the loop takes those too.
    while (!_retired.empty()) {
        const std::shared_ptr<const void> last = std::move(_retired.back());
        _retired.pop_back();
    }
}

}  // namespace Platform

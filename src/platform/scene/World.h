#pragma once

#include <filesystem>
#include <optional>

#include "platform/container/Scope.h"
#include "platform/core/RandomSource.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameCalls.h"
#include "platform/scene/Object.h"

namespace Platform {

class Assets;
class TypeTable;

/// All that a world takes from outside. The same settings and inputs give the same run.
struct WorldSettings {
    std::vector<std::filesystem::path> AssetFolders;
    /// Where the store lives. Without one, nothing outlasts the world.
    std::filesystem::path DataFolder;
    /// Where what is slow to make, such as large sprites, is kept for the next run. Without one it is made each run.
    std::filesystem::path CacheFolder;
    std::uint64_t Seed = 1;
    /// Seeds the identifiers, the device's among them. Unless a test fixes it, it differs from run to run, so that no
    /// two installations share an identifier.
    std::uint64_t IdSeed = FreshSeed();
    /// The one screen that the game sees, whatever the window's size.
    Vec2 ScreenSize{1080, 2338};
    std::shared_ptr<WallClock> Wall = std::make_shared<WallClock>();
    std::string AppVersion;
};

/// Where a new object goes. Position and rotation are the world's; without them it keeps its template's local ones.
struct Placement {
    /// None is the top of the scene.
    Object* Parent = nullptr;
    std::optional<Vec3> Position;
    std::optional<Quat> Rotation;
};

/// Everything that runs: the clock, the objects, the scheduler and the platform's systems. Nothing in it is global,
/// and it needs no window.
class World {
public:
    explicit World(WorldSettings settings = {});
    World(const World&) = delete;
    ~World();

    /// Runs one frame that lasts that many real seconds.
    void Step(float seconds);

    // All of these can also be injected.
    const WorldSettings& Settings() const { return _settings; }
    GameClock& Clock() { return _clock; }
    Scheduler& GetScheduler() { return _scheduler; }
    RandomSource& Random() { return _random; }
    Assets& GetAssets() { return *_assets; }
    TypeTable& Types() { return *_types; }
    Application& App() { return _application; }

    /// The outermost scope, with the platform's systems (Modules.cpp). A later binding replaces one.
    Scope& Systems() { return *_systems; }
    template <class System>
    System& Get() {
        return _systems->Get<System>();
    }

    /// The parent of the scene and of the objects that outlast scenes.
    Object& Root() { return *_root; }
    /// The root's scope. The program binds its services here and starts it.
    Scope& ProjectScope() { return _root->NearestScope(); }

    // Objects

    /// A new empty object, awake at once.
    Object& NewObject(std::string name, Object* parent = nullptr);
    /// A new copy of a template, injected from the nearest scope and awake.
    Object& Spawn(std::string_view address, const Placement& placement = {});
    /// The same, but dormant until its `Wake`.
    Object& Build(std::string_view address, const Placement& placement = {});
    bool HasTemplate(std::string_view address) const;
    /// Reads a template and says in the next frame whether it can be spawned. A malformed one is logged.
    Subscription LoadTemplate(std::string address, std::function<void(bool loaded)> done);

    /// The first active component of that class or interface, in the scene or outside it.
    template <class T>
    T* Find() const {
        return _root->FindBelow<T>();
    }
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        return _root->FindAllBelow<T>(search);
    }

    /// Keeps something alive until the end of the frame, because code that uses it may still be running.
    void ReleaseLater(std::shared_ptr<const void> retired) { _retired.push_back(std::move(retired)); }

    // Scenes

    Object& SceneRoot() { return *_scene; }
    /// Empty until a scene is loaded.
    const std::string& SceneName() const { return _sceneName; }
    bool HasScene(std::string_view name) const;
    /// Replaces the scene in the next frame; a later call takes the place of this one. False for an unknown scene.
    bool LoadScene(std::string_view name);
    bool IsLoadingScene() const { return _nextScene.has_value(); }
    /// Replaces the scene at once. Only between frames.
    void LoadSceneNow(const std::string& name);
    /// The old scene has gone and the new one is awake.
    const Stream<std::string>& SceneChanged() const { return _sceneChanged; }

private:
    friend Component;
    friend Object;

    void Free(Object& object);
    void FreeDoomed();

    WorldSettings _settings;
    GameClock _clock;
    Scheduler _scheduler{_clock};
    RandomSource _random;
    Application _application;
    std::unique_ptr<TypeTable> _types;
    std::unique_ptr<Assets> _assets;
    Stream<std::string> _sceneChanged;
    std::string _sceneName;
    std::optional<std::string> _nextScene;

    FrameCalls _calls;
    std::vector<Component*> _switching;
    std::vector<Handle<Object>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<std::shared_ptr<const void>> _retired;

    std::unique_ptr<Scope> _systems;
    std::unique_ptr<Object> _root;
    Object* _scene = nullptr;
};

}  // namespace Platform

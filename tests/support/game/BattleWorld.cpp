/*
 * Loads a minimal battle scene and lets tests act in it and look at it. Services are fetched from
 * the current scene's scope at each call and not kept, so the helpers follow a change of scene but
 * need a battle scene loaded first. Spawning by id looks up the configuration record and ends in
 * SpawnShippedEnemy, which runs the world until the pool hands over a worker and then initializes
 * it.
 */
#include "support/game/BattleWorld.h"

#include "enemies/EnemyPool.h"
#include "meta/config/GameConfigService.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Element.h"
#include "platform/input/Input.h"
#include "support/game/Taps.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

using namespace Game;

// Returns without waiting for the hero; call WaitForHero before using it. The "Bounds" object is
// in the scene either way, and the flag decides only whether the installer refers to it. Its
// volume spans 14 to 18 in height and -20 to 20 in depth, so the camera at (0, 16, -10) starts
// inside. Extra components get their leading comma here: `"A": {}` becomes `, "A": {}`.
void BattleWorld::LoadBattle(bool withCameraBounds, std::string_view moreComponents) {
    LoadSceneJson(fmt::format(R"({{
        "components": {{
          "BattleSceneInstaller": {{"camera3d": "Camera", "camera2d": "Interface", "canvas": "Overlay",
                                    "heroSpawnPoint": "Spawn", "ui2dRoot": "Overlay"{}}},
          "ControlInstaller": {{"uiJoystick": "Overlay/MoveJoystick"}}{}}},
        "children": [
          {{"name": "Camera", "layer": "CameraBounds", "position": [0, 16, -10], "rotation": [51, 0, 0],
           "components": {{"Camera": {{}}, "SphereCollider": {{"trigger": true, "radius": 0.5}},
                          "CameraController": {{"minPositionDelta": [-1, 0, -2], "maxPositionDelta": [1, 0, 2]}}}}}},
          {{"name": "Interface", "components": {{"Camera": {{"screenSpace": true}}}}}},
          {{"name": "Overlay", "extends": "BattleOverlay"}},
          {{"name": "Views", "extends": "ViewLayers"}},
          {{"name": "Spawn", "position": [0, 0, 0]}},
          {{"name": "Floor", "layer": "Ground", "position": [0, -0.1, 0],
           "components": {{"BoxCollider": {{"size": [80, 0.2, 80]}}}}}},
          {{"name": "Bounds", "children": [
            {{"name": "Street", "layer": "CameraBounds", "position": [0, 16, 0],
             "components": {{"BoxCollider": {{"trigger": true, "size": [8, 4, 40]}}}}}}]}}]}})",
                              withCameraBounds ? R"(, "cameraBoundsRoot": "Bounds")" : "",
                              moreComponents.empty() ? std::string() : fmt::format(", {}", moreComponents)));
}

BattleMessenger& BattleWorld::BattleBus() {
    return Battle().Get<BattleMessenger>();
}

BattleUnits& BattleWorld::Units() {
    return Battle().Get<BattleUnits>();
}

void BattleWorld::Tap(std::string_view path) {
    Object* target = SceneRoot().FindNamed(path);
    // A wrong path ends the test here with its name, instead of showing up later as a tap without
    // effect.
    if (!target) throw std::logic_error(fmt::format("Nothing to tap at \"{}\"", path));
    Tap(*target);
}

void BattleWorld::Tap(Object& target) {
    TapOn(*this, target);
}

// One entry for each playing source, so a clip played by two sources is listed twice.
std::vector<const Platform::SoundClip*> BattleWorld::PlayingClips() {
    std::vector<const Platform::SoundClip*> playing;
    for (const Platform::AudioSource* source : FindAll<Platform::AudioSource>()) {
        if (source->IsPlaying()) playing.push_back(source->Clip().get());
    }
    return playing;
}

IEnemy* BattleWorld::EnemyFrom(std::string_view spawnerId) {
    for (auto* worker : FindAll<Enemies::EnemyPoolWorker>()) {
        IEnemy* enemy = worker->GetObject().NearestScope().Get<Enemies::EnemyFacadeValue>().Value().Get();
        // A worker whose facade value is empty, as between lives, is passed over.
        if (enemy && enemy->SpawnerId() == spawnerId) return enemy;
    }
    return nullptr;
}

// Running out of time is not an error here: the hero is read once more and may be null, so the
// caller has to check.
IPlayerHero* BattleWorld::WaitForHero(float seconds) {
    RunUntil([this] { return Units().PlayerHero().Value().Get() != nullptr; }, seconds);
    return Units().PlayerHero().Value().Get();
}

// The id must exist in the configuration, as the record found is dereferenced directly.
Enemies::EnemyPoolWorker& BattleWorld::SpawnShipped(const std::string& recordId, Vec3 place) {
    return SpawnShipped(
        *ProjectScope().Get<Services::GameConfigService>().Config().GetElement<Config::SpawnEnemyConfig>(recordId),
        place);
}

Enemies::EnemyPoolWorker& BattleWorld::SpawnShipped(const Config::SpawnEnemyConfig& record, Vec3 place) {
    return SpawnShippedEnemy(*this, record, place);
}

Enemies::EnemyPoolWorker& SpawnShippedEnemy(TestWorld& world, const Config::SpawnEnemyConfig& record, Vec3 place) {
    auto& pool =
        world.SceneRoot().NearestScope().Get<Enemies::EnemyPools>().GetPool(record.AssetReferenceId, nullptr, 1);
    Enemies::EnemyPoolWorker* worker = nullptr;
    pool.GetObjectAsync([&](Enemies::EnemyPoolWorker* taken) { worker = taken; });
    // The pool may answer in a later frame, so the world runs for up to a second until the
    // callback has set the worker.
    world.RunUntil([&] { return worker != nullptr; }, 1);
    if (!worker) throw std::logic_error("no enemy came from the pool of " + record.AssetReferenceId);
    Config::EnemySpawnDataInjected spawn;
    spawn.SpawnEnemyConfig = record;
    // These ids are the same for each enemy spawned here, so two of them cannot be told apart by
    // spawner, request, wave or trigger.
    spawn.SpawnerId = "Spawner_1";
    spawn.SpawnRequestId = "Request_1";
    spawn.WaveSpawnInfoId = "Wave_1";
    spawn.TriggerSpawnedId = "Trigger_1";
    if (!worker->Initialize(spawn, place, Quat(1, 0, 0, 0))) throw std::logic_error(record.Id + " was not set up");
    return *worker;
}

}  // namespace Testing

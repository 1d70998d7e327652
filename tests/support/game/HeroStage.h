#pragma once

#include "battle/hero/MoveInput.h"
#include "platform/scene/Installer.h"

namespace Testing {

/// A stick held where the test puts it.
class TestStick final : public Game::IMoveJoystick {
public:
    const Platform::Property<Platform::Vec2>& MoveVector() const override { return Vector; }
    Platform::Property<Platform::Vec2> Vector{Platform::Vec2(0)};
};

/// What a battle scene gives the hero and its weapons: the battle bus, the register of units, sound and effects, the
/// pools of shots, blasts and markers, the move input and, given a spawn point, the spawner there.
class HeroStageInstaller final : public Platform::Installer {
public:
    void InstallBindings(Platform::Scope& scope) override;

private:
    Platform::Object* _spawnPoint = nullptr;

    FIELDS(HeroStageInstaller, (Installer), _spawnPoint);
};

}  // namespace Testing

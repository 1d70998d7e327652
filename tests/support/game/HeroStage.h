#pragma once

#include <functional>

#include "battle/hero/MoveInput.h"
#include "platform/scene/Installer.h"
#include "support/game/TestUnit.h"

namespace Game::Services {
class HeroDataModel;
}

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

/// A composed game with the default profile loaded and playing, its selected hero armed with its class's weapon, as
/// the menu hands it over to a battle. Scenes may name the hero stage's installer.
class HeroWorld : public UnitWorld {
public:
    /// `assets` are added to the shipped ones, or take their place, before the game is composed, and so are the
    /// test's own systems, as stand-ins for the outside world, that `bindSystems` binds over the shipped ones.
    explicit HeroWorld(Platform::WorldSettings settings = TestSettings(),
                       const std::vector<std::pair<std::string, std::string>>& assets = {},
                       const std::function<void(Platform::Scope&)>& bindSystems = {});

    template <class T>
    T& Project() {
        return ProjectScope().Get<T>();
    }
    Game::Services::HeroDataModel& SelectedHero();
    /// Makes this hero class the selected one, armed with its class's weapon.
    void SelectHero(std::string_view classId);
    /// Gives the selected hero this weapon record, as an assigned item of that id would.
    void ArmWith(std::string_view weaponId);
};

}  // namespace Testing

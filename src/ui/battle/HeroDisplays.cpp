/*
 * Ties a ring and a particle effect to the hero they sit on. The installer spawns a copy of each
 * template under its own object, finds the display in it and shares it with the scope. The ring
 * follows the weapon property, the alive flag and the held weapon's range and reload state.
 */
#include "ui/battle/HeroDisplays.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "units/contracts/UnitContracts.h"
#include "units/contracts/UnitEvents.h"
#include "weapons/model/UnitWeaponModel.h"

namespace Game {

void HeroWeaponRangeDisplay::OnCreate() {
    Measure();
}

void HeroWeaponRangeDisplay::Measure() {
    // OnCreate and Construct both call this, and the first to run does the work. A second pass
    // could read a scale that a weapon's range has already changed.
    if (_measured) return;
    _measured = true;
    _material = GetObject().FindBelow<Visual>(Search::InactiveToo);
    GetObject().SetLocalPosition(WorldUp * 0.02f);
    // So that the ring's scale can be given in world units whatever its parent's scale.
    const Vec3 scale = GetObject().Scale();
    // A scale of 2 gives 0.5, so a range of 3 sets 2 * 3 * 0.5 = 3 on that axis. A zero axis keeps
    // 1 instead of dividing by zero.
    _scaleRatio = {scale.x != 0 ? 1 / scale.x : 1, 0, scale.z != 0 ? 1 / scale.z : 1};
}

void HeroWeaponRangeDisplay::Construct(const Property<Handle<IUnitWeaponModel>>& weaponGetter, IPlayerHero& hero) {
    Measure();
    Own(weaponGetter.Subscribe(this, &HeroWeaponRangeDisplay::OnWeaponChanged));
    _alive = &hero.IsAlive();
    Own(hero.IsAlive().Subscribe([this](bool) { ShowIfArmedAndAlive(); }));
}

void HeroWeaponRangeDisplay::ShowIfArmedAndAlive() {
    // _alive is still null while Construct subscribes to the weapon, so a call during that step
    // goes by _armed alone.
    GetObject().SetActive(_armed && (!_alive || _alive->Value()));
}

void HeroWeaponRangeDisplay::OnWeaponChanged(Handle<IUnitWeaponModel> weapon) {
    // Dropped even when the new handle is empty, so that the old weapon can no longer resize or
    // tint the ring.
    _weaponSubscriptions.Clear();
    _armed = static_cast<bool>(weapon);
    ShowIfArmedAndAlive();
    if (!weapon) return;
    _weaponSubscriptions += weapon->Parameters().MaxAttackRange().Subscribe([this](float range) {
        GetObject().SetLocalScale({2 * range * _scaleRatio.x, 0.01f, 2 * range * _scaleRatio.z});
    });
    _weaponSubscriptions += weapon->ReloadingInProgress().Subscribe([this](bool reloading) {
        if (_material) _material->SetTint(reloading ? _reloadingColor : _readyColor);
    });
}

void HeroWeaponRangeDisplay::OnFrame() {
    GetObject().SetRotation(YawRotation(EulerAngles(GetObject().Rotation()).y));
}

void StunEffectDisplay::Construct(UnitMessenger& unitMessenger, Named<Object, "unitHead"> headVisual) {
    // The zero position is meant relative to the head, so the parent is set first.
    GetObject().SetParent(&*headVisual);
    GetObject().SetLocalPosition(Vec3(0));
    Own(unitMessenger.Subscribe<UnitStunEvent>([this](const UnitStunEvent& message) {
        if (!_fx) return;
        if (message.StunnedStatus) {
            _fx->Play();
        } else {
            _fx->StopAndClear();
        }
    }));
}

void HeroUiInstaller::InstallBindings(Scope& scope) {
    Add<HeroWeaponRangeDisplay>(scope, _weaponRangeDisplayTemplate);
    Add<StunEffectDisplay>(scope, _stunEffectDisplay);
}

template <class Display>
void HeroUiInstaller::Add(Scope& scope, const std::string& address) {
    // A missing template costs only its own display; the other is still added.
    if (!GetWorld().HasTemplate(address)) {
        Log::Error("The hero's display template \"{}\" is missing", address);
        return;
    }
    Object& copy = GetWorld().Spawn(address, {.Parent = &GetObject()});
    if (auto* display = copy.FindBelow<Display>()) {
        scope.Share(*display);
    } else {
        Log::Error("The hero's display template \"{}\" has no {}", address, TypeName<Display>());
    }
}

}  // namespace Game

#pragma once

#include "frame/messages/Messengers.h"
#include "platform/core/Handle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reactive/Property.h"
#include "platform/render/Visual.h"
#include "platform/scene/Component.h"
#include "platform/scene/Installer.h"
#include "records/Namespaces.h"

namespace Game {
class IPlayerHero;
}
namespace Game::Weapons {
class IUnitWeaponModel;
}

namespace Game {

/// A ring on the ground round the hero, as wide as its current weapon reaches, in the reloading colour while the
/// weapon reloads. It stays flat whatever the hero's tilt, and is hidden while the hero is dead or unarmed.
class HeroWeaponRangeDisplay final : public Component {
public:
    void Construct(const Property<Handle<IUnitWeaponModel>>& weaponGetter, IPlayerHero& hero);

    FIELDS(HeroWeaponRangeDisplay, (Component), _reloadingColor, _readyColor);

    Color CurrentColor() const { return _material ? _material->Tint() : Color{}; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnWeaponChanged(Handle<IUnitWeaponModel> weapon);
    void Measure();
    /// Shown only while the hero lives and holds a weapon, whichever of the two changed last.
    void ShowIfArmedAndAlive();

    Color _reloadingColor{1, 0.45f, 0.2f, 0.9f};
    Color _readyColor{0.27f, 0.93f, 0.85f, 0.9f};
    Visual* _material = nullptr;
    Subscriptions _weaponSubscriptions;
    Vec3 _scaleRatio{1, 0, 1};
    bool _measured = false;
    bool _armed = false;
    const Property<bool>* _alive = nullptr;
};

/// Stars over the hero's head while it is stunned.
class StunEffectDisplay final : public Component {
public:
    void Construct(UnitMessenger& unitMessenger, Named<Object, "unitHead"> headVisual);

    FIELDS(StunEffectDisplay, (Component), _fx);

private:
    ParticleSystem* _fx = nullptr;
};

/// On the hero's template, after the hero's own installer: gives the hero its reach ring and its stun stars, each a
/// new copy of its template under the hero, bound in the hero's scope.
class HeroUiInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

    FIELDS(HeroUiInstaller, (Installer), _stunEffectDisplay, _weaponRangeDisplayTemplate);

private:
    template <class Display>
    void Add(Scope& scope, const std::string& address);

    std::string _stunEffectDisplay;
    std::string _weaponRangeDisplayTemplate;
};

}  // namespace Game

#pragma once

#include "frame/messages/Messengers.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "records/Namespaces.h"

namespace Game {
class BattleUnits;
class IPlayerHero;
}  // namespace Game
namespace Game::Weapons {
class IUnitWeaponModel;
}

namespace Game {

/// The overlay's clip and reload indicator for the hero's current weapon: shots left as a number and as a bar that
/// empties with each shot and fills again over a reload. Hidden for weapons with endless ammunition.
class WeaponReloadingDisplay final : public Component {
public:
    /// How fast the bar catches up with its value, in whole bars a second.
    static constexpr float BarSpeed = 4;

    void Construct(GameMessenger& gameMessenger, BattleUnits& battleUnits);

    /// Where the bar is heading.
    float BarValue() const { return _barValue; }

    FIELDS(WeaponReloadingDisplay, (Component), _barBase, _reloadingIndicatorRoot, _ammoText);

private:
    void OnFrame() override;
    void OnHeroChanged(Handle<IPlayerHero> hero);
    void OnWeaponChanged(Handle<IUnitWeaponModel> weapon);
    void SetBar(float value);

    Image* _barBase = nullptr;
    Object* _reloadingIndicatorRoot = nullptr;
    Label* _ammoText = nullptr;
    Subscriptions _weaponSubscriptions;
    Subscription _heroSubscription;
    int _clipSize = 0;
    float _barValue = 1;
};

}  // namespace Game

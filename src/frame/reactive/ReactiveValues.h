#pragma once

#include <string>

#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

// Values that tell their subscribers of every assignment, also of the value they hold, and give a new subscriber
// the present value at once: currencies, a unit's health and speeds, a weapon's numbers.
namespace Game::Common::ReactiveAdditions {

using IntReactiveValue = EverySetProperty<int>;
using FloatReactiveValue = EverySetProperty<float>;
using BoolReactiveValue = EverySetProperty<bool>;
using StringReactiveValue = EverySetProperty<std::string>;

}  // namespace Game::Common::ReactiveAdditions

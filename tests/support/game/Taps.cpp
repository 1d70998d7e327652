/*
 * Makes a tap from a mouse press and a release at one point, with a frame run after each, so the
 * game has handled both when the call returns.
 */
#include "support/game/Taps.h"

#include <stdexcept>

#include "platform/canvas/Element.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"

namespace Testing {

using namespace Platform;

void TapAt(TestWorld& world, Vec2 point) {
    Input& input = world.ProjectScope().Get<Input>();
    input.Press(Input::Mouse, point);
    world.RunFrames(1);
    input.Release(Input::Mouse, point);
    world.RunFrames(1);
}

void TapOn(TestWorld& world, Object& target) {
    // Checked first, so the failure names the object.
    if (!target.Find<Element>()) throw std::logic_error(fmt::format("\"{}\" has no rectangle to tap", target.Name()));
    TapAt(world, target.Get<Element>().ScreenRect().Center());
}

}  // namespace Testing

/*
 * Turns wanted directions into a mouse press, moves and a release on the world's input. RunTo and
 * Fight hand the world a condition that also steers: while the goal is unmet, each check works out
 * a direction and moves the knob. The down flag is shared, so the press happens once however often
 * they steer.
 */
#include "support/game/Thumb.h"

#include "platform/input/Input.h"
#include "support/game/Fighter.h"
#include "units/contracts/UnitContracts.h"

namespace Testing {

using namespace Platform;

namespace {
/// Far enough past the knob's rim that the stick points exactly where the thumb does.
constexpr float Reach = 200;
}  // namespace

void Thumb::Push(Vec2 direction) {
    Input& input = _world.Get<Input>();
    if (!_isDown) {
        input.Press(Input::Mouse, _down);
        _world.RunFrames(2);
        _isDown = true;
    }
    input.Move(Input::Mouse, _down + Normalized(direction) * Reach);
}

void Thumb::Hold() {
    // No frame runs between this upward push and the centring below.
    if (!_isDown) Push({0, 1});
    _world.Get<Input>().Move(Input::Mouse, _down);
}

void Thumb::Lift() {
    if (!_isDown) return;
    _world.Get<Input>().Release(Input::Mouse, _down);
    _world.RunFrames(2);
    _isDown = false;
}

bool Thumb::RunTo(Game::IPlayerHero& hero, Vec3 target, float near, float seconds) {
    return _world.RunUntil(
        [&] {
            const Vec3 at = hero.Position();
            // Height is left out: distance is measured on the ground.
            const Vec2 way(target.x - at.x, target.z - at.z);
            if (Length(way) < near) return true;
            Push(way);
            return false;
        },
        seconds);
}

bool Thumb::Fight(Fighter& fighter, size_t leg, float seconds) {
    return _world.RunUntil(
        [&] {
            if (fighter.HasDone(leg)) return true;
            Follow(fighter.Steer(leg));
            return false;
        },
        seconds);
}

}  // namespace Testing

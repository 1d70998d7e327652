#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "support/platform/TestWorld.h"

namespace Game {
class IPlayerHero;
}

namespace Testing {

class Fighter;

/// A player's thumb on the battle overlay's stick, driven through the world's input as a mouse: it comes down in the
/// stick's area and pushes the knob the way the hero is to run.
class Thumb {
public:
    explicit Thumb(TestWorld& world, Platform::Vec2 down = {540, 520}) : _world(world), _down(down) {}
    ~Thumb() { Lift(); }

    /// Puts the thumb down, if it is not yet, and pushes the knob along this screen direction (x right, y up).
    void Push(Platform::Vec2 direction);
    void Lift();
    /// Puts the thumb down, if it is not yet, and leaves the knob in the middle: the hero stands.
    void Hold();
    /// Steers the hero over the ground towards the point until it is within `near`; false when `seconds` ran out
    /// first. The thumb stays down.
    bool RunTo(Game::IPlayerHero& hero, Platform::Vec3 target, float near = 0.4f, float seconds = 30);

    /// Fights the leg of the fighter's route as the fighter decides; false when `seconds` ran out first. The thumb
    /// stays down.
    bool Fight(Fighter& fighter, size_t leg, float seconds = 150);
    /// Carries out what the fighter decided: a push that way, or the knob held in the middle.
    void Follow(std::optional<Platform::Vec2> way) { way ? Push(*way) : Hold(); }

private:
    TestWorld& _world;
    Platform::Vec2 _down;
    bool _isDown = false;
};

}  // namespace Testing

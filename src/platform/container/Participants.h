#pragma once

// A scope calls the services that derive from these. It finds that out by itself, and creates them when it starts.
namespace Platform {

/// Called once, in binding order, when all eager services of the scope exist.
class Initializable {
public:
    virtual ~Initializable() = default;
    virtual void Initialize() = 0;
};

/// Called every frame.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void Tick() = 0;
};

/// Called every frame, after animation.
class LateTicker {
public:
    virtual ~LateTicker() = default;
    virtual void LateTick() = 0;
};

/// Called before every physics step.
class FixedTicker {
public:
    virtual ~FixedTicker() = default;
    virtual void FixedTick() = 0;
};

}  // namespace Platform

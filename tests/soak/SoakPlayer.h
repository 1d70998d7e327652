#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "support/platform/TestWorld.h"

namespace Platform {
class Button;
}

namespace Testing {

/// The whole game as the program starts it, on a data folder that outlives it, played by a careless hand: taps on
/// whatever shows and anywhere else, drags, the stick, keys, pauses, saves, jumps of the wall clock, and restarts as
/// a kill or a quit leaves the folder. Every choice comes from the seed, so a failing run plays again the same way.
class SoakPlayer {
public:
    SoakPlayer(std::filesystem::path folder, std::uint64_t seed);
    ~SoakPlayer();

    /// Plays at random for about this many frames; restarts the game now and then.
    void Play(int frames);
    /// Taps its way to the map, as a player who wants to get back would: the buttons that lead out first, others at
    /// random when those do not. Empty when the map is up; else what stands in the way.
    std::string FindWayToMap();

    long long Frames() const { return _frames; }
    int Restarts() const { return _restarts; }
    /// The warnings and errors of every life so far, each with the frame it came in.
    const std::vector<std::string>& Problems() const { return _problems; }
    /// Where the game stands, for a message.
    std::string Describe();
    /// How many frames each scene had.
    const std::map<std::string, long long>& SceneFrames() const { return _sceneFrames; }

private:
    void Start();
    void Restart(bool kill);
    void Act();
    void Run(int frames);
    void Wait(float seconds);
    void TapButton(const std::vector<Platform::Button*>& buttons);
    void TapAt(Platform::Vec2 point);
    void Drag(Platform::Vec2 from, Platform::Vec2 to, int frames);
    void Steer();
    void PressKeys();
    void PauseAndResume();
    void JumpClock();
    void StartMission();
    void CollectProblems();

    /// The buttons that a tap on their centre would reach.
    std::vector<Platform::Button*> ReachableButtons();
    bool IsMapUp();
    bool IsInBattle();
    Platform::Vec2 AnyPoint();
    int Between(int low, int high);
    bool Chance(double probability);

    std::filesystem::path _folder;
    std::mt19937_64 _random;
    std::shared_ptr<ManualWallClock> _wall = std::make_shared<ManualWallClock>();
    std::unique_ptr<TestWorld> _world;
    long long _frames = 0;
    int _restarts = 0;
    /// The profile's version in the store as the last life ended, which the next one must load.
    int _storedVersion = -1;
    std::vector<std::string> _problems;
    std::map<std::string, long long> _sceneFrames;
};

}  // namespace Testing

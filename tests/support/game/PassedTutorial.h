#pragma once

#include <string>
#include <vector>

namespace Platform {
class Scope;
class World;
}  // namespace Platform

namespace Testing {

/// Makes the loaded profile that of a player who has been through the training: both training missions won and
/// every tutorial stage passed, so that the menu stays the menu and shows the normal missions.
void PassTutorial(Platform::Scope& project);

/// Sets the tutorial aside in a world about to be composed, as the developer's switch does, for a test of another part
/// that starts from a new profile and must find the menu as it was before the tutorial led new players.
void SetTutorialAside(Platform::World& world);

/// What a profile's load does for the tutorial, with these stages passed: every stage re-armed, the passed stages
/// read, then every stage told that the profile has loaded.
void LoadTutorial(Platform::Scope& project, std::vector<std::string> passed);

}  // namespace Testing

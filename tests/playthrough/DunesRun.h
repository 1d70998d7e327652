#pragma once

// A mission of the Dunes as a test plays it: the shared mission run, from the profile of a player who has spent what
// the first three lands paid, and calling the hero's ability whenever it is paid for and enemies are near.

#include "battle/zones/ZoneGateController.h"
#include "support/game/MissionRun.h"
#include "ui/missions/MissionPopups.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

/// The Ranger at its second rare step with the rare rifle at level 3.
inline const Profile DunesSpender{"Ranger_Rare_2", "Rifle_Rare_3"};
/// The first hero at its first step with its first rifle: a player who never upgraded.
inline const Profile NeverUpgraded{"Ranger_Common_1", "Rifle_Common_1"};

class DunesRun : public MissionTest {
protected:
    DunesRun(std::string_view mission, std::span<const Leg> route, const Profile& profile = DunesSpender)
        : MissionTest(mission, route, profile) {
        useAbilities = true;
    }
};

}  // namespace Testing

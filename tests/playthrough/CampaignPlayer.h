#pragma once

// A player who goes through the campaign in the composed game by touch alone: on the map it taps the mission the
// marker stands on, fights it as `MissionRun` fights, taps on from the result, and back in the menu spends what it
// earned as a player would, through the menu's own screens.

#include <span>
#include <string>
#include <vector>

#include "playthrough/CampaignMissions.h"
#include "support/game/MenuWorld.h"
#include "support/game/MissionRun.h"

namespace Testing {

/// What the campaign's player did in one mission, over all its tries.
struct CampaignEntry {
    std::string Id;
    int Tries = 0;
    int Deaths = 0;      ///< tries lost
    double Seconds = 0;  ///< game time of all tries, from each intro's end to its result
    int Income = 0;      ///< gold the results paid, over all tries
    int Kills = 0, Hits = 0, Abilities = 0;
    bool Won = false;
    /// What the menu held after the win, once the player had spent.
    std::string HeroStep, Weapon;
    int Spent = 0;   ///< gold spent in the menu afterwards
    int Chests = 0;  ///< chests opened afterwards
};

class CampaignPlayer {
public:
    /// `spends`: whether the player spends in the menu between missions (upgrades, chests) or never.
    CampaignPlayer(MenuWorld& world, bool spends = true) : _world(world), _spends(spends) {}

    /// Plays the mission from the map until it is won or `tries` are lost, and spends afterwards; false when it was
    /// not won. Fails the test where the map does not start that mission.
    bool Play(const CampaignMission& mission, int tries = 3);

    /// Back in the menu after a result: collects a new level's reward, opens the chests its keys open, then upgrades
    /// the weapon and the hero as far as the money goes.
    void Spend();

    const std::vector<CampaignEntry>& Entries() const { return _entries; }
    /// The problems the log held after each mission, with the mission's id.
    std::vector<std::string> problems;

private:
    /// Until the menu is up, its curtain lifted, and no popup of the last result is left over it.
    void BackInTheMenu();
    void CollectLevelRewards();
    void OpenChests();
    /// Carries the strongest weapon in the inventory that the hero may carry, when it is stronger than its own.
    void CarryTheBestWeapon();
    /// One upgrade through the hero's details or the weapon's; false when nothing could be bought.
    bool UpgradeWeapon();
    bool UpgradeHero();
    /// Waits until energy suffices for the mission, as a player who comes back later does.
    void WaitForEnergy(int cost);

    MenuWorld& _world;
    bool _spends;
    std::vector<CampaignEntry> _entries;
    int _chestsOpened = 0;
};

}  // namespace Testing

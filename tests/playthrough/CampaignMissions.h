#pragma once

// The missions of the map in its order, each with the way a scripted hero takes through it.

#include <span>
#include <string_view>

#include "playthrough/DunesRoutes.h"
#include "playthrough/FoundryRoutes.h"
#include "playthrough/MarshBoardwalkRoute.h"
#include "playthrough/MarshSpiderRoute.h"
#include "playthrough/MarshSunkenCampRoute.h"
#include "playthrough/OutskirtsRoutes.h"
#include "support/game/LoadingBayRoute.h"
#include "support/game/MainStreetRoute.h"

namespace Testing {

/// A mission of the campaign and the way through it.
struct CampaignMission {
    std::string_view Id;
    std::span<const Leg> Route;
};

inline const CampaignMission CampaignMissions[] = {
    {"Level_Outskirts_01", MainStreetRoute},  {"Level_Outskirts_02", RoadblockRoute},
    {"Level_Outskirts_03", HybridRoute},      {"Level_Marsh_01", MarshBoardwalkRoute},
    {"Level_Marsh_02", MarshSunkenCampRoute}, {"Level_Marsh_03", MarshSpiderRoute},
    {"Level_Foundry_01", LoadingBayRoute},    {"Level_Foundry_02", FurnaceRowRoute},
    {"Level_Foundry_03", JuggernautRoute},    {"Level_Dunes_01", DryDockRoute},
    {"Level_Dunes_02", WreckValleyRoute},     {"Level_Dunes_03", WormRoute},
};

}  // namespace Testing

#pragma once

#include <string>
#include <vector>

#include "records/Enums.h"

namespace Game::Settings {

struct AdsEntry {
    std::string PlacementId = "Default";
    Settings::AdType AdType = Settings::AdType::RewardVideo;
    /// Videos a day. It is recorded for the provider's set-up; the game enforces no cap.
    int DayCap = 0;

    FIELDS(AdsEntry, (), PlacementId, AdType, DayCap);
};

/// The game's advertisement placements, from the asset "AdsRegistry".
class AdsRegistry {
public:
    const std::string& DefaultVideoPlacementName() const { return _defaultVideoPlacementName; }
    const std::string& DefaultInterstitialPlacementName() const { return _defaultInterstitialPlacementName; }

    const AdsEntry* GetEntry(AdType adType, std::string_view placementId) const {
        for (const AdsEntry& entry : _adsEntries) {
            if (entry.AdType == adType && entry.PlacementId == placementId) return &entry;
        }
        return nullptr;
    }

private:
    std::string _defaultVideoPlacementName;
    std::string _defaultInterstitialPlacementName;
    std::vector<AdsEntry> _adsEntries;

    FIELDS(AdsRegistry, (), _defaultVideoPlacementName, _defaultInterstitialPlacementName, _adsEntries);
};

}  // namespace Game::Settings

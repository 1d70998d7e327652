#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "records/Enums.h"

namespace Game::UI {

/// The ids under which the interface's art is registered, and the colour mark-up of its texts. Tones run from 1 to 3;
/// any other number is taken as the nearest of them.
class StrBuilder {
public:
    StrBuilder() = delete;

    /// "Item_Epic_back_2": a rarity's colour in one of its tones.
    static std::string ItemRarityColorId(Rarity rarity, int toneNumber);
    static std::string RarityColorId(Rarity rarity, int toneNumber) { return ItemRarityColorId(rarity, toneNumber); }
    /// "RareChest_back_1": a chest's colour in one of its tones.
    static std::string ChestColorByTypeId(ChestType chestType, int toneNumber);
    /// "Success_back_1" or "Defeat_back_3".
    static std::string MissionFinishColorId(bool isSuccess, int toneNumber);
    static std::string RarityIconCardId(Rarity rarity);
    static std::string RarityIconLabelId(Rarity rarity);
    static std::string HeroSmallIconIdByClass(std::string_view heroId);
    /// Opens a colour that runs on to the end of the text, or to `TMPCloseColorTag`.
    static std::string TMPOpenColorTag(std::string_view color);
    static std::string TMPOpenColorTag(Color color);
    static std::string TMPCloseColorTag() { return "</color>"; }
    /// "×12": how many, as prices and counts show it.
    static std::string x(std::string_view toString);
    static std::string ShopBacklightColorId(std::string_view itemConfigItemId);
    /// "GemsPack2": the picture of a currency pack of that size.
    static std::string CurrencyPack(std::string_view currencyId, int lvl);
};

}  // namespace Game::UI

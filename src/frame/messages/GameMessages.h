#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "frame/messages/Messengers.h"
#include "frame/tutorial/TutorialTargets.h"
#include "platform/core/Math.h"
#include "records/Enums.h"
#include "records/Rewards.h"

// What travels on the game bus. Fields are public and in the order the constructors take them; a request that a
// command button raises can also be made empty and filled. Types of the layers above are only named here.

namespace Game::PlayerProfileData {
struct PlayerData;
}
namespace Game::Config {
struct HeroConfig;
struct ItemConfig;
}  // namespace Game::Config
namespace Game::Services {
class ItemModel;
}
namespace Game::Enemies {
class IEnemy;
}
namespace Game::UI::Views {
class IViewData;
}

namespace Game::GameMessages {

// The profile's life.

/// Every section reads the profile just loaded.
struct LoadPlayerData : IGameEvent {
    LoadPlayerData() = default;
    explicit LoadPlayerData(PlayerProfileData::PlayerData* playerData) : PlayerData(playerData) {}
    PlayerProfileData::PlayerData* PlayerData = nullptr;
};

/// Every section writes itself into the record about to be stored.
struct SavePlayerData : IGameEvent {
    SavePlayerData() = default;
    explicit SavePlayerData(PlayerProfileData::PlayerData* playerData) : PlayerData(playerData) {}
    PlayerProfileData::PlayerData* PlayerData = nullptr;
};

struct PlayerProfileLoaded : IGameEvent {};
struct ResetGameRequest : IGameEvent {};
struct ResetGameDebug : IGameEvent {};

struct ForceSavePlayerDataRequest : IGameEvent {
    ForceSavePlayerDataRequest() = default;
    explicit ForceSavePlayerDataRequest(bool useRemote) : UseRemote(useRemote) {}
    bool UseRemote = false;
};

// Views, scenes and control.

/// Asks the scene's own view of that type to show itself, for views that have no pool.
struct ShowView : IGameEvent {
    ShowView() = default;
    ShowView(std::type_index type, const ::Game::UI::Views::IViewData* data, std::function<void()> onCloseCallBack)
        : Type(type), Data(data), OnCloseCallBack(std::move(onCloseCallBack)) {}
    std::type_index Type = typeid(void);
    const ::Game::UI::Views::IViewData* Data = nullptr;
    std::function<void()> OnCloseCallBack;
};

/// A pooled view has been shown; each view type is a message of its own.
template <class View>
struct ViewShown : IGameEvent {
    ViewShown() = default;
    explicit ViewShown(View* param) : Param(param) {}
    View* Param = nullptr;
};

struct ViewClosed : IGameEvent {
    ViewClosed() = default;
    explicit ViewClosed(std::string param) : Param(std::move(param)) {}
    std::string Param;  ///< The class name of the closed view.
};

struct CloseWindowEvent : IGameEvent {};

struct ShowUIRequest : IGameEvent {
    ShowUIRequest() = default;
    explicit ShowUIRequest(bool isEnabled) : IsEnabled(isEnabled) {}
    bool IsEnabled = false;
};

struct SelectScreenRequest : IGameEvent {
    SelectScreenRequest() = default;
    SelectScreenRequest(std::string param, bool instant) : Param(std::move(param)), Instant(instant) {}
    std::string Param;  ///< "map", "hero" or "shop".
    bool Instant = false;
};

struct EnableControlRequest : IGameEvent {
    EnableControlRequest() = default;
    explicit EnableControlRequest(bool isEnabled) : IsEnabled(isEnabled) {}
    bool IsEnabled = false;
};

struct EnableRayCastBlockRequest : IGameEvent {
    EnableRayCastBlockRequest() = default;
    explicit EnableRayCastBlockRequest(bool isBlocked) : IsBlocked(isBlocked) {}
    bool IsBlocked = false;
};

struct PauseRequest : IGameEvent {
    PauseRequest() = default;
    PauseRequest(float tweenTime, float targetScale) : TweenTime(tweenTime), TargetScale(targetScale) {}
    float TweenTime = 0;  ///< Seconds; 0 pauses at once.
    float TargetScale = 0;
};

struct UnpauseRequest : IGameEvent {};
struct ShowPauseMenuRequest : IGameEvent {};
struct ShowMenuSceneRequest : IGameEvent {};

struct MissionLoadedEvent : IGameEvent {
    MissionLoadedEvent() = default;
    explicit MissionLoadedEvent(std::string id) : Id(std::move(id)) {}
    std::string Id;
};

struct MissionsViewShownEvent : IGameEvent {};

struct MissionSelectRequest : IGameEvent {
    MissionSelectRequest() = default;
    explicit MissionSelectRequest(std::string param) : Param(std::move(param)) {}
    std::string Param;
};

struct JoystickTaped : IGameEvent {};
struct KeyboardJoystickMoved : IGameEvent {};

// Requests of the meta-game.

/// A message that names one thing by its id.
#define CINDERFRONT_ID_MESSAGE(Name)                                  \
    struct Name : IGameEvent {                                        \
        Name() = default;                                             \
        explicit Name(std::string param) : Param(std::move(param)) {} \
        std::string Param;                                            \
    }

CINDERFRONT_ID_MESSAGE(StartMissionRequest);
CINDERFRONT_ID_MESSAGE(ShowMissionInfoRequest);
CINDERFRONT_ID_MESSAGE(ShopPurchaseRequest);
CINDERFRONT_ID_MESSAGE(BuyChestRequest);
CINDERFRONT_ID_MESSAGE(SelectHeroRequest);
CINDERFRONT_ID_MESSAGE(ShowHeroInfoRequest);
CINDERFRONT_ID_MESSAGE(UpgradeHeroRequest);
CINDERFRONT_ID_MESSAGE(ShowItemInfoRequest);
CINDERFRONT_ID_MESSAGE(SelectItemForAssignmentRequest);
CINDERFRONT_ID_MESSAGE(UpgradeItemRequest);
CINDERFRONT_ID_MESSAGE(DisassembleItemRequest);
CINDERFRONT_ID_MESSAGE(AddDebugItem);
CINDERFRONT_ID_MESSAGE(ZoneActivatedEvent);
CINDERFRONT_ID_MESSAGE(ZoneDeActivatedEvent);
#undef CINDERFRONT_ID_MESSAGE

/// An item and the hero it goes to.
#define CINDERFRONT_ITEM_HERO_REQUEST(Name)                                                                    \
    struct Name : IGameEvent {                                                                                 \
        Name() = default;                                                                                      \
        Name(std::string param1, std::string param2) : Param1(std::move(param1)), Param2(std::move(param2)) {} \
        std::string Param1; /* The item. */                                                                    \
        std::string Param2; /* The hero. */                                                                    \
    }

CINDERFRONT_ITEM_HERO_REQUEST(AssignItemRequest);
CINDERFRONT_ITEM_HERO_REQUEST(ChangeItemRequest);
#undef CINDERFRONT_ITEM_HERO_REQUEST

struct RestoreEnergyRequest : IGameEvent {};
struct CancelChangeModeRequest : IGameEvent {};
struct AdsReviveRequest : IGameEvent {};
struct CurrencyReviveRequest : IGameEvent {};
struct DoubleRewardMissionSuccessRequest : IGameEvent {};
struct OpenMissionsDebugRequest : IGameEvent {};
struct ToggleConsole : IGameEvent {};

struct ShowMiniShopRequest : IGameEvent {
    ShowMiniShopRequest() = default;
    ShowMiniShopRequest(std::string param1, bool param2) : Param1(std::move(param1)), Param2(param2) {}
    std::string Param1;   ///< The mini-shop.
    bool Param2 = false;  ///< Shown because the player lacks the currency.
};

struct OpenChestRequest : IGameEvent {
    OpenChestRequest() = default;
    OpenChestRequest(std::string param1, std::string param2) : Param1(std::move(param1)), Param2(std::move(param2)) {}
    std::string Param1;  ///< The chest.
    std::string Param2;  ///< The shop item that paid for it.
};

struct ApplyRewardsRequest : IGameEvent {
    ApplyRewardsRequest() = default;
    ApplyRewardsRequest(std::vector<Data::ItemRewardData> itemRewardsData, Services::RewardSource rewardsSource,
                        std::function<void()> onRewardsApply)
        : ItemRewardsData(std::move(itemRewardsData)),
          RewardsSource(rewardsSource),
          OnRewardsApply(std::move(onRewardsApply)) {}
    std::vector<Data::ItemRewardData> ItemRewardsData;
    Services::RewardSource RewardsSource = Services::RewardSource::None;
    std::function<void()> OnRewardsApply;
};

struct ShowAdsRequest : IGameEvent {
    ShowAdsRequest() = default;
    ShowAdsRequest(std::function<void()> onSuccess, std::function<void()> onFailure, Settings::AdType adType,
                   std::string placement)
        : OnSuccess(std::move(onSuccess)),
          OnFailure(std::move(onFailure)),
          AdType(adType),
          Placement(std::move(placement)) {}
    std::function<void()> OnSuccess;
    std::function<void()> OnFailure;
    Settings::AdType AdType = Settings::AdType::RewardVideo;
    std::string Placement;  ///< Empty for the default.
};

struct ShowHeroIndexRequest : IGameEvent {
    ShowHeroIndexRequest() = default;
    explicit ShowHeroIndexRequest(int param) : Param(param) {}
    int Param = 0;
};

// Notices of the meta-game.

struct AdVideoWatchedEvent : IGameEvent {
    AdVideoWatchedEvent() = default;
    explicit AdVideoWatchedEvent(std::string placement) : Placement(std::move(placement)) {}
    std::string Placement;
};

struct IAPPurchaseEvent : IGameEvent {
    IAPPurchaseEvent() = default;
    IAPPurchaseEvent(std::string id, double price, int amount, std::string source)
        : Id(std::move(id)), Price(price), Amount(amount), Source(std::move(source)) {}
    std::string Id;
    double Price = 0;
    int Amount = 0;
    std::string Source;
};

/// Notices from the rules of the meta-game to the views.
struct EventsToUi {
    struct HeroUpgradedEvent : IGameEvent {
        HeroUpgradedEvent() = default;
        HeroUpgradedEvent(std::string heroId, const Config::HeroConfig* newHeroConfig)
            : HeroId(std::move(heroId)), NewHeroConfig(newHeroConfig) {}
        std::string HeroId;
        const Config::HeroConfig* NewHeroConfig = nullptr;
    };
    struct ItemUpgradedEvent : IGameEvent {
        ItemUpgradedEvent() = default;
        ItemUpgradedEvent(std::string itemId, const Config::ItemConfig* newItemConfig)
            : ItemId(std::move(itemId)), NewItemConfig(newItemConfig) {}
        std::string ItemId;
        const Config::ItemConfig* NewItemConfig = nullptr;
    };
    struct SwitchItemsViews : IGameEvent {
        SwitchItemsViews() = default;
        SwitchItemsViews(std::shared_ptr<Services::ItemModel> item1, std::shared_ptr<Services::ItemModel> item2)
            : Item1(std::move(item1)), Item2(std::move(item2)) {}
        std::shared_ptr<Services::ItemModel> Item1;
        std::shared_ptr<Services::ItemModel> Item2;
    };
    struct DebugItemAddedEvent : IGameEvent {
        DebugItemAddedEvent() = default;
        DebugItemAddedEvent(bool isSuccess, std::string itemConfigId)
            : IsSuccess(isSuccess), ItemConfigId(std::move(itemConfigId)) {}
        bool IsSuccess = false;
        std::string ItemConfigId;
    };
    struct DebugHeroCardAddedEvent : IGameEvent {
        DebugHeroCardAddedEvent() = default;
        DebugHeroCardAddedEvent(bool isSuccess, std::string heroConfigId)
            : IsSuccess(isSuccess), HeroConfigId(std::move(heroConfigId)) {}
        bool IsSuccess = false;
        std::string HeroConfigId;
    };
};

// Developer requests.

struct AddDebugCurrency : IGameEvent {
    AddDebugCurrency() = default;
    AddDebugCurrency(int amount, Config::CurrencyType currency) : Param1(currency), Param2(amount) {}
    Config::CurrencyType Param1 = Config::CurrencyType::Gold;
    int Param2 = 0;  ///< The amount.
};

struct AddDebugHeroCards : IGameEvent {
    AddDebugHeroCards() = default;
    AddDebugHeroCards(int cards, std::string heroId) : Param1(std::move(heroId)), Param2(cards) {}
    std::string Param1;  ///< The hero.
    int Param2 = 0;      ///< The number of cards.
};

// Battle notices for the whole game.

struct LevelFinishedEvent : IGameEvent {
    LevelFinishedEvent() = default;
    explicit LevelFinishedEvent(bool isDefeat) : IsDefeat(isDefeat) {}
    bool IsDefeat = false;
    bool& Param() { return IsDefeat; }
};

struct EnemyDestroyedGameEvent : IGameEvent {};

struct EnemySpawnCompletedGameEvent : IGameEvent {
    EnemySpawnCompletedGameEvent() = default;
    explicit EnemySpawnCompletedGameEvent(Enemies::IEnemy* enemy) : Enemy(enemy) {}
    Enemies::IEnemy* Enemy = nullptr;
};

struct RushPreparingEventGameEvent : IGameEvent {
    RushPreparingEventGameEvent() = default;
    explicit RushPreparingEventGameEvent(Enemies::IEnemy* param) : Param(param) {}
    Enemies::IEnemy* Param = nullptr;
};

struct HeroStunned : IGameEvent {};
struct HeroNotStunned : IGameEvent {};
struct PlayerWeaponReloadingGameEvent : IGameEvent {};

/// A single-bullet shot of a ranged weapon, by whichever side. A copy goes to each handler.
struct UnitShotsGameEvent : IGameEvent {
    UnitShotsGameEvent() = default;
    UnitShotsGameEvent(std::string param1, Attitude param2) : Param1(std::move(param1)), Param2(param2) {}
    std::string Param1;  ///< The weapon's id.
    Attitude Param2 = Attitude::Enemy;
};

struct PlayerAbilityActivatedEvent : IGameEvent {
    PlayerAbilityActivatedEvent() = default;
    explicit PlayerAbilityActivatedEvent(HeroAbilities::HeroAbilityId id) : Id(id) {}
    HeroAbilities::HeroAbilityId Id = HeroAbilities::HeroAbilityId::Shadow;
};

struct PlayerAbilityReadyEvent : IGameEvent {
    PlayerAbilityReadyEvent() = default;
    explicit PlayerAbilityReadyEvent(HeroAbilities::HeroAbilityId id) : Id(id) {}
    HeroAbilities::HeroAbilityId Id = HeroAbilities::HeroAbilityId::Shadow;
};

struct PlayerAddAngerGameEventRequest : IGameEvent {
    int Anger = 0;
};

// The tutorial's own.

struct TutorialStageStartedEvent : IGameEvent {
    TutorialStageStartedEvent() = default;
    explicit TutorialStageStartedEvent(std::string stageId) : StageId(std::move(stageId)) {}
    std::string StageId;
};

struct TutorialStageCompletedEvent : IGameEvent {
    TutorialStageCompletedEvent() = default;
    explicit TutorialStageCompletedEvent(std::string stageId) : StageId(std::move(stageId)) {}
    std::string StageId;
};

struct TutorialTapAnyWhere : IGameEvent {};
struct TutorialHideAll : IGameEvent {};

struct TutorialFadeClearRequest : IGameEvent {
    TutorialFadeClearRequest() = default;
    explicit TutorialFadeClearRequest(bool instant) : Instant(instant) {}
    bool Instant = false;
};

/// Points at a place on the screen, in screen points from the lower left.
#define CINDERFRONT_RECT_MESSAGE(Name, Field)                   \
    struct Name : IGameEvent {                                  \
        Name() = default;                                       \
        explicit Name(::Platform::Rect field) : Field(field) {} \
        ::Platform::Rect Field;                                 \
    }

CINDERFRONT_RECT_MESSAGE(TutorialShowArrowOnRectRequest, ScreenRect);
CINDERFRONT_RECT_MESSAGE(TutorialShowCircleAnimationRequest, Rect);
CINDERFRONT_RECT_MESSAGE(TutorialShowJoystickAnimationRequest, ScreenRect);
#undef CINDERFRONT_RECT_MESSAGE

/// Darkens the screen but for the holes; `Transparent` keeps it invisible, so that it only stops touches outside
/// them. `DownScale` is how many screen points a texel of the mask covers, 0 for the overlay's own choice.
struct TutorialFadeRequest : IGameEvent {
    std::vector<Scenarios::HighLightTarget> TargetInfos;
    bool Instant = false;
    bool UseDirectTexture = false;
    int DownScale = 0;
    bool Transparent = false;
};

struct TutorialShowFingerOnRectRequest : IGameEvent {
    ::Platform::Rect ScreenRect;
    ::Game::UI::TutorialUi::FingerSide Side = ::Game::UI::TutorialUi::FingerSide::LeftBottom;
};

struct TutorialShowTalkingHeadRequest : IGameEvent {
    ::Platform::Rect ScreenRect;
    ::Game::UI::TutorialUi::ElementAlign ElementAlign = ::Game::UI::TutorialUi::ElementAlign::Top;
};

struct TutorialShowTextHintOnRectRequest : IGameEvent {
    ::Platform::Rect ScreenRect;
    std::string Text;  ///< A text key.
    bool UseArrow = false;
    ::Game::UI::TutorialUi::ElementAlign ElementAlign = ::Game::UI::TutorialUi::ElementAlign::Top;
};

struct TutorialShowBigSpeechRequest : IGameEvent {
    std::string Body;
    std::string Title;
};

struct TutorialShowDirectionArrowRequest : IGameEvent {
    std::string Text;
};

struct TutorialShowTapToContinueRequest : IGameEvent {
    bool UseText = false;
    bool UseFade = false;
};

struct TutorialStartBounceRequest : IGameEvent {
    std::string Id;  ///< The element to bounce.
    int Count = 0;
};

struct TutorialStopBounceRequest : IGameEvent {
    std::string Id;
};

/// Notices from the tutorial to the views.
struct EventsToUiFromTutor {
    struct HideJoystick : IGameEvent {};
    struct StopHidingJoystick : IGameEvent {};
};

}  // namespace Game::GameMessages

namespace Game::Battle::Messages {

/// Declared with the battle's messages, but it travels on the game bus: a revive may follow.
struct MainHeroIsNearDeathEvent : GameMessages::IGameEvent {};

}  // namespace Game::Battle::Messages

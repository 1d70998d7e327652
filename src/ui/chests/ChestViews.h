#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/messages/Messengers.h"
#include "meta/rules/RuleViews.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/reactive/Property.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "ui/popups/Popups.h"
#include "ui/views/PooledViewBase.h"
#include "ui/widgets/Counters.h"

namespace Platform {
class Animator;
class Picture;
}  // namespace Platform

namespace Game::AnimatorTools {
class StateCatcher;
}

namespace Game::Services {
class GameConfigService;
class HeroService;
}  // namespace Game::Services

namespace Game::Settings {
class SpritesRegistry;
}

namespace Game::UI::Views {

class RewardView;

/// One reward of an opened chest as a big card: a currency's coins, a hero's portrait or an item on its rarity.
class BigRewardView final : public UiPooledViewBase {
public:
    static constexpr float AppearTime = 0.35f, DisappearTime = 0.25f;

    void Construct(const Settings::SpritesRegistry& spritesRegistry, const Services::GameConfigService& configs,
                   Services::HeroService& heroService);
    void SetReward(const ItemRewardData& reward);
    void SetVisible(bool visible);
    Tween GetAppearSequence();
    Tween GetDisappearSequence();

    FIELDS(BigRewardView, (UiPooledViewBase), _heroBlock, _itemBlock, _currencyBlock, _iconHero, _iconItem,
           _rarityBackItem, _rarityLabelItem, _rarityBlinkItem, _iconsX1, _rarityLabelText, _count, _title, _newLabel,
           _canvasGroup);

private:
    Object* _heroBlock = nullptr;
    Object* _itemBlock = nullptr;
    Object* _currencyBlock = nullptr;
    Image* _iconHero = nullptr;
    Image* _iconItem = nullptr;
    Image* _rarityBackItem = nullptr;
    Image* _rarityLabelItem = nullptr;
    Image* _rarityBlinkItem = nullptr;
    std::vector<Image*> _iconsX1;
    Label* _rarityLabelText = nullptr;
    Label* _count = nullptr;
    Elements::FakeVolumeTextDisplay* _title = nullptr;
    Object* _newLabel = nullptr;
    Group* _canvasGroup = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    const Services::GameConfigService* _configs = nullptr;
    Services::HeroService* _heroService = nullptr;
};

/// Opens a chest before the player: its model drops in, a tap opens it, each reward comes as a big card, then all
/// of them as rows, and a last tap closes it. Everything runs on real time, so a chest won while the game stands
/// still opens all the same.
class ChestOpenView final : public UiAnimatedPooledViewBase, public IView, public IViewParameters<ChestOpenViewData> {
public:
    enum class States { None, Appear, IdleClosed, Opening, BounceIdle, ShowBigRewards, ShowSmallRewards, IdleOpened };

    static constexpr float OpeningTime = 1.9f;
    /// How much of the chest shows behind the big cards.
    static constexpr float ChestBehindCards = 0.35f;
    static constexpr std::string_view TapToOpen = "点击开始";
    static constexpr std::string_view Continue = "Continue";

    void Construct(Services::ViewService& viewService, const Settings::SpritesRegistry& spritesRegistry,
                   GameMessenger& gameMessenger);
    std::string Holder() const override { return std::string(GameConstants::PopupViewHolder); }
    void SetData(ChestOpenViewData data) override { _data = std::move(data); }
    const ChestOpenViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;

    States State() const { return _currentState.Value(); }
    int ShownBigRewards() const { return _currentShownBigReward; }
    const std::vector<BigRewardView*>& BigRewards() const { return _bigRewardViews; }
    const std::vector<RewardView*>& Rows() const { return _rewardViews; }
    const Label* LabelText() const { return _labelText; }

    FIELDS(ChestOpenView, (UiAnimatedPooledViewBase), _singleRewardContainer, _rewardsContainer, _renderedViewContainer,
           _rewardsBlockGroup, _next, _getMore, _back1, _back2, _back3, _labelText, _labelTextCanvasGroup, _camera,
           _renderedView, _chestView1, _chestView2, _chestView3, _pictureSize);

private:
    void OnCreate() override;
    void OnDespawned() override;
    void OnDestroy() override;
    void DoResetView();
    void ClearRewards();
    void OnStateChange(States state);
    void OnNextButton();
    void OnGetMore();
    void ShowNextBigReward();
    /// The card stands fully shown, the one before it gone, as its entrance would leave them.
    void StandBigReward(int index);
    Tween SmallRewardsReveal();
    void EndReveal();
    void FadeLabel(float alpha, float seconds);
    void CloseAtOnce();
    void RunCloseCallback();

    Object* _singleRewardContainer = nullptr;
    Object* _rewardsContainer = nullptr;
    Object* _renderedViewContainer = nullptr;
    Group* _rewardsBlockGroup = nullptr;
    Button* _next = nullptr;
    Button* _getMore = nullptr;
    Image* _back1 = nullptr;
    Image* _back2 = nullptr;
    Image* _back3 = nullptr;
    Label* _labelText = nullptr;
    Group* _labelTextCanvasGroup = nullptr;
    Camera* _camera = nullptr;
    Image* _renderedView = nullptr;
    Object* _chestView1 = nullptr;
    Object* _chestView2 = nullptr;
    Object* _chestView3 = nullptr;
    int _pictureSize = 720;

    Property<States> _currentState{States::None};
    Subscription _changeByAnimatorDisposable, _changeStateDisposable;
    Subscription _mainSequence, _labelAppearSequence, _bigRewardSequence;
    std::vector<RewardView*> _rewardViews;
    std::vector<BigRewardView*> _bigRewardViews;
    std::function<void()> _onClose;
    Handle<Animator> _animator;
    int _currentShownBigReward = 0;
    /// The big card whose entrance is playing, if any.
    std::optional<int> _comingBigReward;
    bool _hiding = false;
    bool _gotMore = false;
    std::shared_ptr<Picture> _renderTexture;
    Services::ViewService* _viewService = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    GameMessenger* _gameMessenger = nullptr;
    ChestOpenViewData _data;
};

}  // namespace Game::UI::Views

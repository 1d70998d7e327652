/*
 * Declares the pooled views that show rewards and a small helper that keeps track of reward rows.
 * RewardView draws one reward and is used by the collect popup and by RewardRows, while
 * RewardFxView is the lighter icon that the shower spawns in numbers. The two larger views take
 * their data through SetData and act on it in Show, so the data has to be set first. The row and
 * icon pointers are borrowed from the pool: whoever collected them has to return them.
 */
#pragma once

#include <functional>
#include <vector>

#include "frame/messages/Messengers.h"
#include "frame/views/UIFxService.h"
#include "meta/rules/RuleViews.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/tween/Tween.h"
#include "ui/popups/Popups.h"

namespace Game::Services {
class GameConfigService;
}

namespace Game::Settings {
class SpritesRegistry;
}

namespace Game::UI::Views {

/// One reward as an icon with its count, an item on the card back of its rarity.
class RewardView final : public UiPooledViewBase {
public:
    // Keeps the addresses of both arguments, so they must outlive the view.
    void Construct(const Settings::SpritesRegistry& spritesRegistry, const Services::GameConfigService& configs);
    // Can be called again on a row in use, as it first undoes the scale, alpha and rarity back of
    // the last reward.
    void SetReward(const ItemRewardData& reward);
    // Returns a tween that has not been started; the caller plays it or puts it into a longer
    // sequence.
    Tween GetAppearSequence(float time, Ease ease);
    // Lowers the alpha and leaves the scale alone. Without a group it has no effect.
    void Disappear();
    void ResetScaleAndAlpha();

    FIELDS(RewardView, (UiPooledViewBase), _icon, _rarityBack, _count, _selfGroup);

private:
    // Does nothing until Construct has supplied the registry.
    void SetIcon(std::string_view id);

    Image* _icon = nullptr;
    Image* _rarityBack = nullptr;
    Label* _count = nullptr;
    Group* _selfGroup = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    const Services::GameConfigService* _configs = nullptr;
};

/// One icon of the shower.
class RewardFxView final : public UiPooledViewBase {
public:
    void Construct(const Settings::SpritesRegistry& spritesRegistry) { _spritesRegistry = &spritesRegistry; }
    // Needs Construct first; without the registry the icon is left as it is.
    void Init(const std::string& id);
    Image* Icon() const { return _icon; }

    FIELDS(RewardFxView, (UiPooledViewBase), _icon);

private:
    Image* _icon = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
};

/// Reward icons that burst from the middle and fly to where the interface shows their currency.
class RewardFxContainerView final : public UiPooledViewBase,
                                    public IView,
                                    public IViewParameters<RewardFxContainerViewData> {
public:
    // FlightEnds must not be shorter than a single icon's path in EachElement, 1.3 seconds in
    // total, or the icons fade while still flying. Change the two together.
    static constexpr float FlightEnds = 1.4f, FadeOutTime = 0.3f;

    void Construct(Services::UIFxService& uiFxService, Services::ViewService& viewService);
    std::string Holder() const override { return std::string(GameConstants::FxViewHolder); }
    // Replaces the whole data, including a finish callback that has not run yet.
    void SetData(RewardFxContainerViewData data) override { _data = std::move(data); }
    const RewardFxContainerViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;
    // Filled by Show and empty again after Hide.
    const std::vector<RewardFxView*>& Icons() const { return _rewards; }

    FIELDS(RewardFxContainerView, (UiPooledViewBase), _spawnParent, _canvasGroup, _backCloseButtonContainer);

private:
    void OnCreate() override;
    void OnDespawned() override;
    void Finish();
    // Builds the path of one icon; Show places it at the start of the common sequence.
    Tween EachElement(RewardFxView& icon, Vec3 target);

    Object* _spawnParent = nullptr;
    Group* _canvasGroup = nullptr;
    Object* _backCloseButtonContainer = nullptr;
    std::vector<RewardFxView*> _rewards;
    // Taken out and called by Hide, after the finish callback.
    std::function<void()> _onClose;
    // The running sequence; Show and Hide both end it.
    Subscription _sequence;
    Services::UIFxService* _uiFxService = nullptr;
    Services::ViewService* _viewService = nullptr;
    // Finish empties OnFinishPlay in here, while the other values stay until the next SetData.
    RewardFxContainerViewData _data;
};

/// Rewards listed under a title, collected with the button "Get".
class CollectRewardsView final : public ClosingViewBase, public IViewParameters<CollectRewardViewData> {
public:
    void Construct(Services::ViewService& viewService, GameMessenger& gameMessenger);
    void SetData(CollectRewardViewData data) override { _data = std::move(data); }
    const CollectRewardViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    // Rows, close callback and the closing event are dealt with after the hide animation, not when
    // this returns.
    void Hide() override;
    const std::vector<RewardView*>& Rows() const { return _rewardViews; }

    FIELDS(CollectRewardsView, (ClosingViewBase), _rewardsContainer, _title);

private:
    Object* _rewardsContainer = nullptr;
    Label* _title = nullptr;
    // Borrowed from the pool from Show until the hide has played.
    std::vector<RewardView*> _rewardViews;
    Services::ViewService* _viewService = nullptr;
    GameMessenger* _gameMessenger = nullptr;
    CollectRewardViewData _data;
};

/// Reward rows from the pool, placed in order under their parents; returned all at once.
class RewardRows {
public:
    // Returns null if the pool has no row to give. The row is filled after it gets its parent and
    // is appended to the list.
    RewardView* Add(Services::ViewService& views, const ItemRewardData& reward, Object* parent);
    void ReturnAll();
    const std::vector<RewardView*>& All() const { return _rows; }

private:
    // Plain pointers with no destructor behind them: the owner has to call ReturnAll before it
    // drops this object, or the rows stay out of the pool.
    std::vector<RewardView*> _rows;
};

}  // namespace Game::UI::Views

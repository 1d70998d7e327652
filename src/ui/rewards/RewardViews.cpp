/*
 * Fills pooled reward rows and runs two views that show rewards: a shower of icons that flies to
 * an anchor, and a titled list. For those two views, SetData has to come before Show, because Show
 * reads the stored data to decide what to take from the pool. The pooled children are kept as
 * plain pointers and handed back in Hide, where the list is emptied by exchange before the first
 * child goes. Callbacks are taken out the same way, so a repeated call finds nothing left to run.
 */
#include "ui/rewards/RewardViews.h"

#include <fmt/format.h>

#include "frame/registries/SpritesRegistry.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/World.h"
#include "platform/tween/Changes.h"
#include "records/GameConfig.h"
#include "ui/widgets/StrBuilder.h"

namespace Game::UI::Views {

void RewardView::Construct(const Settings::SpritesRegistry& spritesRegistry,
                           const Services::GameConfigService& configs) {
    _spritesRegistry = &spritesRegistry;
    _configs = &configs;
}

void RewardView::SetIcon(std::string_view id) {
    // An id that the registry lacks sets an empty sprite name, so a row from the pool doesn't keep
    // the picture of its last reward.
    if (!_icon || !_spritesRegistry) return;
    const std::string* sprite = _spritesRegistry->GetById(id);
    _icon->SetSprite(sprite ? *sprite : std::string());
}

void RewardView::SetReward(const ItemRewardData& reward) {
    // The row may come back from the pool faded, enlarged or with its rarity back showing.
    // Resetting all of that first lets the cases below set just what differs for their kind.
    ResetScaleAndAlpha();
    if (_rarityBack) _rarityBack->GetObject().SetActive(false);
    if (_icon) _icon->GetObject().SetLocalScale(Vec3(1));
    const auto setCount = [this](const std::string& text) {
        if (_count) _count->SetText(text);
    };
    switch (reward.RewardType) {
        case RewardType::HeroCard:
            SetIcon(StrBuilder::HeroSmallIconIdByClass(reward.RewardId));
            setCount(fmt::format("x{}", reward.Count));
            break;
        case RewardType::Item: {
            // The configuration is read without a null check, so Construct must have run before an
            // item or a chest is shown.
            const auto& items = _configs->Config().ItemConfigs;
            const auto item = std::ranges::find(items, reward.RewardId, &ItemConfig::Id);
            if (item == items.end()) return;
            // Items are drawn at 1.4 times the usual size; the reset to 1 at the top undoes this
            // when the row is reused for another kind.
            if (_icon) _icon->GetObject().SetLocalScale(Vec3(1.4f));
            if (_rarityBack) {
                _rarityBack->GetObject().SetActive(true);
                const std::string* back = _spritesRegistry->GetById(StrBuilder::RarityIconCardId(item->Rarity));
                _rarityBack->SetSprite(back ? *back : std::string());
            }
            SetIcon(item->IconId);
            // An item shows its level where the other kinds show a count; the reward's Count is
            // not used here.
            setCount(fmt::format("级. {}", item->Level));
            break;
        }
        case RewardType::Chest: {
            const auto& chests = _configs->Config().ChestSettings;
            const auto chest = std::ranges::find(chests, reward.RewardId, &ChestSettings::Id);
            // A chest the configuration lacks shows no icon, not that of the row's last use.
            if (chest != chests.end()) {
                // The sprite id is the name of the chest's type, not its own id, so chests of one
                // type share a picture.
                SetIcon(EnumName(chest->Type));
            } else if (_icon) {
                _icon->SetSprite({});
            }
            setCount("");
            break;
        }
        // For the remaining kinds the reward id is itself the sprite id, and a Count of 5 reads
        // "x5".
        default:
            SetIcon(reward.RewardId);
            setCount(fmt::format("x{}", reward.Count));
            break;
    }
}

Tween RewardView::GetAppearSequence(float time, Ease ease) {
    Object& self = GetObject();
    // The shrink is a step of the tween, not done while building it, so the row keeps its size
    // until the sequence plays. The tween refers to the object directly, which must therefore
    // outlive it.
    Tween appear = Tween().Call([&self] { self.SetLocalScale(Vec3(0.001f)); }).Then(ScaleTo(self, 1.0f, time, ease));
    // The fade runs from the current alpha to 1, so it shows only if Disappear, or something else,
    // has lowered the alpha before.
    if (_selfGroup) appear.With(GlideTo(*_selfGroup, &Group::Alpha, &Group::SetAlpha, 1.0f, time, ease));
    return appear;
}

void RewardView::Disappear() {
    if (_selfGroup) _selfGroup->SetAlpha(0);
}

void RewardView::ResetScaleAndAlpha() {
    GetObject().SetLocalScale(Vec3(1));
    if (_selfGroup) _selfGroup->SetAlpha(1);
}

RewardView* RewardRows::Add(Services::ViewService& views, const ItemRewardData& reward, Object* parent) {
    RewardView* row = views.GetPooledView<RewardView>();
    // With no row from the pool nothing is recorded, and the caller gets null.
    if (!row) return nullptr;
    row->SetParent(parent);
    row->SetReward(reward);
    _rows.push_back(row);
    return row;
}

void RewardRows::ReturnAll() {
    // The list is emptied before the first row goes back, so a second call has nothing to return.
    for (RewardView* row : std::exchange(_rows, {})) row->ReturnToPool();
}

void RewardFxView::Init(const std::string& id) {
    if (!_icon || !_spritesRegistry) return;
    const std::string* sprite = _spritesRegistry->GetById(id);
    _icon->SetSprite(sprite ? *sprite : std::string());
}

void RewardFxContainerView::Construct(Services::UIFxService& uiFxService, Services::ViewService& viewService) {
    _uiFxService = &uiFxService;
    _viewService = &viewService;
}

void RewardFxContainerView::OnCreate() {
    UiPooledViewBase::OnCreate();
    if (_backCloseButtonContainer) {
        // Subscribed once at creation rather than in Show, so showing the view again adds no
        // second handler.
        if (auto* back = _backCloseButtonContainer->Find<Button>()) Own(back->Clicked().Subscribe([this] { Hide(); }));
    }
}

void RewardFxContainerView::Show(std::function<void()> onCloseCallback) {
    _onClose = std::move(onCloseCallback);
    _rewards.clear();
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    if (_backCloseButtonContainer) _backCloseButtonContainer->SetActive(_data.Skippable);
    // The middle of the screen is the target when no anchor is registered for the item.
    Vec3 target = Vec3(GetObject().GetWorld().Settings().ScreenSize / 2.0f, 0);
    if (Object* anchor = _uiFxService->GetFxAnchor(_data.ItemId)) target = anchor->Position();
    for (int index = 0; index < _data.Count; ++index) {
        RewardFxView* icon = _viewService->GetPooledView<RewardFxView>();
        // If the pool gives no more icons, the shower goes on with those it has.
        if (!icon) break;
        icon->SetParent(_spawnParent);
        icon->Init(_data.ItemId);
        _rewards.push_back(icon);
    }
    // Ends what is left of an earlier showing, whose last step would otherwise hide this one.
    _sequence.End();
    Tween sequence;
    if (_canvasGroup) {
        sequence.Call([group = _canvasGroup] { group->SetAlpha(0); })
            .Then(GlideTo(*_canvasGroup, &Group::Alpha, &Group::SetAlpha, 1.0f, 0.5f));
    }
    // The flights start together at time 0, alongside the fade in. Each takes 0.5 + 0.4 + 0.4 =
    // 1.3 seconds, so they are done before the fade out begins at 1.4; that ends at 1.7 and Hide
    // follows. Without icons the fade out begins at 0.5 and ends at 0.8.
    for (RewardFxView* icon : _rewards) sequence.At(0, EachElement(*icon, target));
    if (_canvasGroup) {
        // With no icons to wait for, the fade out follows the fade in.
        sequence.At(_rewards.empty() ? 0.5f : FlightEnds,
                    GlideTo(*_canvasGroup, &Group::Alpha, &Group::SetAlpha, 0.0f, FadeOutTime));
    }
    _sequence = sequence.Call([this] { Hide(); }).Play(*this);
}

Tween RewardFxContainerView::EachElement(RewardFxView& icon, Vec3 target) {
    Element* element = icon.RectTransform();
    if (!element) return Tween();
    RandomSource& random = GetObject().GetWorld().Random();
    // A random point in the unit circle, scaled by 200, gives the burst: (0.5, -0.2) becomes (100,
    // -40).
    const Vec2 point = random.InsideUnitCircle();
    Object& object = icon.GetObject();
    Object* parent = _spawnParent;
    // The icon spreads out in 0.5 seconds, hangs for 0.4 and flies for 0.4. Its position is
    // relative to the parent, so the parent's position is taken off the target: a target at (900,
    // 1800) under a parent at (540, 960) becomes (360, 840).
    return GlideTo(*element, &Element::Position, &Element::SetPosition, point * 200.0f, 0.5f)
        .Wait(0.4f)
        .Then(Tween(Glide([element] { return element->Position(); }, [element](Vec2 at) { element->SetPosition(at); },
                          parent ? Vec2(target - parent->Position()) : Vec2(target), 0.4f, Ease::InSine)))
        .With(ScaleTo(object, 0.8f, 0.1f));
}

// The callback is moved out before it runs, so Hide and OnDespawned can both call this and it
// still runs once per SetData.
void RewardFxContainerView::Finish() {
    // What the shower stands for is owed however it ends: played out, skipped, hidden or taken back with its layer.
    if (auto finish = std::exchange(_data.OnFinishPlay, {})) finish();
}

void RewardFxContainerView::OnDespawned() {
    Finish();
    UiPooledViewBase::OnDespawned();
}

// Reached from the skip button, from the end of the sequence or from outside. The finish callback
// runs before the close callback, and both run while the icons are still out of the pool.
void RewardFxContainerView::Hide() {
    Finish();
    if (auto onClose = std::exchange(_onClose, {})) onClose();
    for (RewardFxView* icon : std::exchange(_rewards, {})) icon->ReturnToPool();
    _sequence.End();
    ReturnToPool();
}

void CollectRewardsView::Construct(Services::ViewService& viewService, GameMessenger& gameMessenger) {
    _viewService = &viewService;
    _gameMessenger = &gameMessenger;
}

void CollectRewardsView::Show(std::function<void()> onCloseCallback) {
    // The base class keeps the close callback and starts the popup; the rows are added after that.
    ClosingViewBase::Show(std::move(onCloseCallback));
    if (_title) _title->SetText(_data.Title);
    for (const ItemRewardData& reward : _data.Rewards) {
        RewardView* row = _viewService->GetPooledView<RewardView>();
        if (!row) continue;
        row->SetReward(reward);
        row->SetParent(_rewardsContainer);
        _rewardViews.push_back(row);
    }
}

void CollectRewardsView::Hide() {
    // The rows go back when the hide has played, so they stay visible while the popup closes.
    PlayHide([this] {
        for (RewardView* row : std::exchange(_rewardViews, {})) row->ReturnToPool();
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        // Copied to a local so that nothing is read from the view once it is back in the pool. The
        // event is raised last, so its listeners find the popup already returned and the close
        // callback done.
        GameMessenger* bus = _gameMessenger;
        ReturnToPool();
        if (bus) bus->RaiseEvent(ViewClosed("CollectRewardsView"));
    });
}

}  // namespace Game::UI::Views

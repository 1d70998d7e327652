/*
 * Plays the opening of a chest as a chain of stages held in one state property. Show takes a big
 * card and a row from the pool for each reward, and then the chest's animator names its states
 * through a StateCatcher, which OnStateChange turns into label text and timed sequences. After the
 * opening wait the code moves the state itself: taps step through the big cards, the rows follow,
 * and a last tap hides the view. The card view draws one reward and hands out its entrance and
 * exit as tweens, which the chest view chains and plays. Construct must come before Show, and
 * SetData before each new chest.
 */
#include "ui/chests/ChestViews.h"

#include <fmt/format.h>

#include "frame/animation/StateCatcher.h"
#include "frame/registries/SpritesRegistry.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"
#include "records/GameConfig.h"
#include "ui/rewards/RewardViews.h"
#include "ui/widgets/StrBuilder.h"

namespace Game::UI::Views {

namespace {

Tween Fade(Group& group, float alpha, float seconds, Ease ease = DefaultEase) {
    return GlideTo(group, &Group::Alpha, &Group::SetAlpha, alpha, seconds, ease);
}

Tween FadeImage(Image& image, float alpha, float seconds) {
    return GlideTo(image, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

// The id is lowered before the search, so "IdleClosed" and "idleclosed" both give IdleClosed. A
// name outside the table gives nullopt, and the caller then leaves the state as it was.
std::optional<ChestOpenView::States> StateNamed(std::string_view id) {
    static constexpr std::pair<std::string_view, ChestOpenView::States> names[] = {
        {"none", ChestOpenView::States::None},
        {"appear", ChestOpenView::States::Appear},
        {"idleclosed", ChestOpenView::States::IdleClosed},
        {"opening", ChestOpenView::States::Opening},
        {"bounceidle", ChestOpenView::States::BounceIdle},
        {"showbigrewards", ChestOpenView::States::ShowBigRewards},
        {"showsmallrewards", ChestOpenView::States::ShowSmallRewards},
        {"idleopened", ChestOpenView::States::IdleOpened}};
    std::string lower(id);
    // Each letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII text.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    for (const auto& [name, state] : names) {
        if (name == lower) return state;
    }
    return std::nullopt;
}

constexpr ParameterId OpenedTrigger{"opened"}, OpenTrigger{"open"}, RewardTrigger{"reward"};

}  // namespace

void BigRewardView::Construct(const Settings::SpritesRegistry& spritesRegistry,
                              const Services::GameConfigService& configs, Services::HeroService& heroService) {
    _spritesRegistry = &spritesRegistry;
    _configs = &configs;
    _heroService = &heroService;
}

// A pooled card may still show its last reward, so all blocks go off first, title and count come
// back on, and each case then lights just the block it needs.
void BigRewardView::SetReward(const ItemRewardData& reward) {
    for (Object* block : {_heroBlock, _itemBlock, _currencyBlock, _newLabel}) {
        if (block) block->SetActive(false);
    }
    if (_title) _title->GetObject().SetActive(true);
    if (_count) _count->GetObject().SetActive(true);
    const GameConfig& config = _configs->Config();
    switch (reward.RewardType) {
        case RewardType::Currency:
            // A currency is not looked up in the configuration: its id serves both as the sprite
            // key and as the title.
            for (Image* icon : _iconsX1) _spritesRegistry->ShowOn(icon, reward.RewardId);
            if (_count) _count->SetText(fmt::format("x{}", reward.Count));
            if (_title) _title->SetText(reward.RewardId);
            if (_currencyBlock) _currencyBlock->SetActive(true);
            break;
        case RewardType::HeroCard: {
            const HeroClassConfig* hero = config.GetElement<HeroClassConfig>(reward.RewardId);
            // Leaving here keeps every block off, since the hero block is switched on only once
            // the record is found.
            if (!hero) {
                Log::Warning("BigRewardView missing hero config {}", reward.RewardId);
                return;
            }
            if (_title) _title->SetText(hero->Name);
            _spritesRegistry->ShowOn(_iconHero, hero->IconId);
            if (_count) {
                _count->SetText(fmt::format("x{}", reward.Count));
                // The amount is written but its object is switched off, so a hero card shows no
                // count. The next SetReward switches it on again.
                _count->GetObject().SetActive(false);
            }
            if (_heroBlock) _heroBlock->SetActive(true);
            const auto owned = _heroService->GetHeroById(reward.RewardId);
            // The label needs a hero that the service returns and that has no cards: a CardsTotal
            // of 0 shows it, 1 hides it, and so does an empty result. The total is read when the
            // card is filled, not when it is shown.
            if (_newLabel) _newLabel->SetActive(owned && owned->CardsTotal <= 0);
            break;
        }
        case RewardType::Item: {
            const ItemConfig* item = config.GetElement<ItemConfig>(reward.RewardId);
            if (!item) return;
            _spritesRegistry->ShowOn(_iconItem, item->IconId);
            _spritesRegistry->ShowOn(_rarityLabelItem, StrBuilder::RarityIconLabelId(item->Rarity));
            _spritesRegistry->ShowOn(_rarityBackItem, StrBuilder::RarityIconCardId(item->Rarity));
            if (_rarityBlinkItem) {
                _rarityBlinkItem->SetTint(_spritesRegistry->GetColorById(StrBuilder::RarityColorId(item->Rarity, 2)));
            }
            if (_title) _title->SetText(item->Name);
            if (_rarityLabelText) {
                _rarityLabelText->SetText(fmt::format("{} {}", EnumName(item->Rarity), EnumName(item->ItemType)));
            }
            if (_count) _count->GetObject().SetActive(false);
            if (_itemBlock) _itemBlock->SetActive(true);
            break;
        }
        default: break;
    }
}

// Hiding drops the alpha and leaves the object active. Showing also restores the scale, because an
// entrance starts at 0.4 and an exit ends at 1.25, and a tween cut midway leaves it somewhere
// else.
void BigRewardView::SetVisible(bool visible) {
    if (_canvasGroup) _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    if (visible) GetObject().SetLocalScale(Vec3(1));
}

// The start values sit inside a Call, so they apply when the sequence reaches this card and not
// when it is built. ShowNextBigReward builds the entrance while the card before it has yet to
// leave. Nothing moves until the caller plays the tween.
Tween BigRewardView::GetAppearSequence() {
    Object& self = GetObject();
    Tween appear = Tween().Call([this, &self] {
        self.SetLocalScale(Vec3(0.4f));
        if (_canvasGroup) _canvasGroup->SetAlpha(0);
    });
    Tween grow = ScaleTo(self, 1.0f, AppearTime, Ease::OutBack);
    // The fade takes 0.6 of the growth, 0.21 s of 0.35 s, so the card is opaque while its scale is
    // still settling.
    if (_canvasGroup) grow.With(Fade(*_canvasGroup, 1, AppearTime * 0.6f));
    return appear.Then(std::move(grow));
}

// The card swells to 1.25 as it fades and is left at that scale; the next entrance or
// SetVisible(true) puts the scale right.
Tween BigRewardView::GetDisappearSequence() {
    Object& self = GetObject();
    Tween vanish = ScaleTo(self, 1.25f, DisappearTime, Ease::OutQuad);
    if (_canvasGroup) vanish.With(Fade(*_canvasGroup, 0, DisappearTime));
    return vanish;
}

void ChestOpenView::Construct(Services::ViewService& viewService, const Settings::SpritesRegistry& spritesRegistry,
                              GameMessenger& gameMessenger) {
    _viewService = &viewService;
    _spritesRegistry = &spritesRegistry;
    _gameMessenger = &gameMessenger;
}

void ChestOpenView::OnCreate() {
    UiAnimatedPooledViewBase::OnCreate();
    for (Object* chest : {_chestView1, _chestView2, _chestView3}) {
        if (chest) chest->SetActive(false);
    }
    // The camera draws the chest into this square picture and _renderedView shows the same one
    // among the UI. Fading that image is therefore how the chest itself is dimmed behind the
    // cards.
    _renderTexture = std::make_shared<Picture>(glm::ivec2(_pictureSize, _pictureSize));
    if (_camera) _camera->SetTarget(_renderTexture);
    if (_renderedView) _renderedView->SetPicture(_renderTexture);
    if (_next) Own(_next->Clicked().Subscribe([this] { OnNextButton(); }));
    if (_getMore) Own(_getMore->Clicked().Subscribe([this] { OnGetMore(); }));
}

// Each list is emptied by std::exchange before its views go back, so anything that runs during
// ReturnToPool finds no card here that the pool already holds. With empty lists just the counters
// and the alpha are reset.
void ChestOpenView::ClearRewards() {
    if (_rewardsBlockGroup) _rewardsBlockGroup->SetAlpha(0);
    _currentShownBigReward = 0;
    _comingBigReward.reset();
    for (BigRewardView* card : std::exchange(_bigRewardViews, {})) card->ReturnToPool();
    for (RewardView* row : std::exchange(_rewardViews, {})) row->ReturnToPool();
}

// Runs before a show, at the end of a hide and on despawn, so it has to work on a view that is
// already reset. It leaves _onClose alone, which lets Show store the callback before calling it.
void ChestOpenView::DoResetView() {
    if (_getMore) _getMore->GetObject().SetActive(false);
    // The sequences end before ClearRewards below, because their tweens work on the very cards and
    // rows that it hands back.
    _mainSequence.End();
    _bigRewardSequence.End();
    _labelAppearSequence.End();
    if (_renderedViewContainer) _renderedViewContainer->SetLocalScale(Vec3(1));
    for (Object* chest : {_chestView1, _chestView2, _chestView3}) {
        if (chest) chest->SetActive(false);
    }
    if (_renderedView) _renderedView->SetTint(Color(1, 1, 1, 1));
    if (_labelTextCanvasGroup) _labelTextCanvasGroup->SetAlpha(0);
    // Both subscriptions end before the state is set to None, so the reset does not reach
    // OnStateChange and the animator can push no state in between.
    _changeByAnimatorDisposable.End();
    _changeStateDisposable.End();
    if (Animator* animator = _animator.Get()) {
        // A trigger set by a tap and not yet used up could otherwise carry over to the next time
        // this animator runs.
        animator->ResetTrigger(OpenedTrigger);
        animator->ResetTrigger(OpenTrigger);
    }
    _currentState.Set(States::None);
    ClearRewards();
}

// The callback is moved out before it is called, so it runs at most once for each Show. Hide runs
// it and then returns the view to the pool; if that leads to OnDespawned, the second call finds it
// empty.
void ChestOpenView::RunCloseCallback() {
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}

void ChestOpenView::CloseAtOnce() {
    // Nothing to open: the popup goes, and whatever waited for it to close is told.
    GameMessenger* bus = _gameMessenger;
    // The messenger was copied to a local so that no member is read after ReturnToPool. The
    // callback runs before ViewClosed here, while Hide raises ViewClosed first.
    RunCloseCallback();
    ReturnToPool();
    if (bus) bus->RaiseEvent(ViewClosed("ChestOpenView"));
}

void ChestOpenView::Show(std::function<void()> onCloseCallback) {
    _hiding = false;
    _gotMore = false;
    // Stored before the data is checked, so that the early exits through CloseAtOnce still tell
    // the caller.
    _onClose = std::move(onCloseCallback);
    if (!_data.Settings || _data.Rewards.empty()) {
        Log::Warning("ChestOpenView: a chest without {}; nothing to open", _data.Settings ? "rewards" : "settings");
        CloseAtOnce();
        return;
    }
    DoResetView();

    Object* chest = nullptr;
    switch (_data.Settings->Type) {
        case ChestType::RareChest: chest = _chestView1; break;
        case ChestType::EpicChest: chest = _chestView2; break;
        case ChestType::LegendaryChest: chest = _chestView3; break;
        default: break;
    }
    // Covers a chest type outside the three above as well as a model field that was left unset.
    if (!chest) {
        Log::Warning("ChestOpenView: no model for chest {}", _data.Settings->Id);
        CloseAtOnce();
        return;
    }

    // The reset has just switched the model off, so a search among active objects alone would miss
    // its animator.
    _animator = chest->FindBelow<Animator>(Search::InactiveToo);
    if (Animator* animator = _animator.Get()) {
        if (auto* catcher = animator->GetObject().Find<AnimatorTools::StateCatcher>()) {
            // Subscribed while the model is still inactive, so the states entered once it wakes
            // are heard from the first one. Names that StateNamed does not know are dropped.
            _changeByAnimatorDisposable = catcher->OnEnter().Subscribe([this](const std::string& id) {
                if (const auto state = StateNamed(id)) _currentState.Set(*state);
            });
        }
    }
    _changeStateDisposable = _currentState.Changed().Subscribe([this](States state) { OnStateChange(state); });

    Image* backs[] = {_back1, _back2, _back3};
    for (int tone = 1; tone <= 3; ++tone) {
        // Tones count from 1 and the array from 0, so tone 1 colours _back1 and tone 3 colours
        // _back3. The colour comes from the chest type, while each back keeps its own alpha.
        if (Image* back = backs[tone - 1]) {
            const Color colour =
                _spritesRegistry->GetColorById(StrBuilder::ChestColorByTypeId(_data.Settings->Type, tone));
            back->SetTint(Color(colour.R, colour.G, colour.B, back->Alpha()));
        }
    }

    for (const ItemRewardData& reward : _data.Rewards) {
        RewardView* row = _viewService->GetPooledView<RewardView>();
        BigRewardView* card = _viewService->GetPooledView<BigRewardView>();
        // A reward needs both its row and its card. If the pool gives only one, that one goes back
        // and the reward is skipped, which keeps the two lists equal in length and order. If all
        // are skipped, the reveal goes straight on to the empty rows.
        if (!row || !card) {
            if (row) row->ReturnToPool();
            if (card) card->ReturnToPool();
            continue;
        }
        row->SetReward(reward);
        card->SetReward(reward);
        row->SetParent(_rewardsContainer);
        card->SetParent(_singleRewardContainer);
        // The cards share one container, so each waits unseen until its turn.
        card->SetVisible(false);
        _rewardViews.push_back(row);
        _bigRewardViews.push_back(card);
    }

    // The model is held by handle because it may be gone by the time the wait ends. Waking it
    // starts the flow: from then on the animator's states drive OnStateChange.
    PlayShow([this, chest = Handle<Object>(chest)] {
        _mainSequence = Tween()
                            .Wait(0.2f)
                            .Call([chest] {
                                if (Object* model = chest.Get()) model->SetActive(true);
                            })
                            .Unscaled()
                            .Play(*this);
    });
}

void ChestOpenView::FadeLabel(float alpha, float seconds) {
    // The running fade ends first, so that two fades never pull at the same alpha. The new one
    // starts from whatever alpha the old one had reached.
    _labelAppearSequence.End();
    if (!_labelTextCanvasGroup) return;
    _labelAppearSequence = Fade(*_labelTextCanvasGroup, alpha, seconds).Unscaled().Play(*this);
}

// States arrive both from the animator's names and from this code's own Set calls. ShowBigRewards
// and ShowSmallRewards need no case, as the code that sets them starts the matching sequence
// itself.
void ChestOpenView::OnStateChange(States state) {
    switch (state) {
        case States::IdleClosed:
            if (_labelText) _labelText->SetText(std::string(TapToOpen));
            FadeLabel(1, 0.5f);
            break;
        case States::Opening:
            _labelAppearSequence.End();
            if (_labelTextCanvasGroup) _labelTextCanvasGroup->SetAlpha(0);
            _mainSequence.End();
            // The cards follow after a fixed 1.9 s, not on a signal from the animator, so
            // OpeningTime has to fit the length of the opening animation. The state is set before
            // the first card is shown, so a tap from then on works on the cards.
            _mainSequence = Tween()
                                .Wait(OpeningTime)
                                .Call([this] {
                                    _currentState.Set(States::ShowBigRewards);
                                    ShowNextBigReward();
                                })
                                .Unscaled()
                                .Play(*this);
            break;
        case States::IdleOpened:
            // Reached when the rows have finished or when a tap cuts them short. Ending the
            // sequence and setting its end values makes both ways look the same.
            _mainSequence.End();
            EndReveal();
            if (_labelText) _labelText->SetText(std::string(Continue));
            FadeLabel(1, 0.5f);
            break;
        default: break;
    }
}

// The state decides what a tap means; None, Opening and BounceIdle ignore it. On a closed chest
// the tap only sets the trigger, and the state moves on when the animator reports its next one.
void ChestOpenView::OnNextButton() {
    if (_hiding) return;
    switch (_currentState.Value()) {
        case States::Appear:
        case States::IdleClosed:
            if (Animator* animator = _animator.Get()) animator->SetTrigger(OpenTrigger);
            break;
        case States::ShowBigRewards: ShowNextBigReward(); break;
        case States::ShowSmallRewards: _currentState.Set(States::IdleOpened); break;
        case States::IdleOpened: Hide(); break;
        default: break;
    }
}

void ChestOpenView::OnGetMore() {
    if (_hiding || _gotMore || !_data.CanGetMore || _data.ShopItemId.empty()) return;
    // Set before the event is raised, so a second click, even one made while the event is being
    // handled, sends no second request. Show clears it for the next chest.
    _gotMore = true;
    _gameMessenger->RaiseEvent(ShopPurchaseRequest(_data.ShopItemId));
}

// With three rewards, the call from Opening brings card 0 as "1/3", the next taps bring cards 1
// and 2, and the call after that finds index 3 equal to count and starts the rows. A tap that only
// completes an entrance does not advance the count.
void ChestOpenView::ShowNextBigReward() {
    _bigRewardSequence.End();
    _labelAppearSequence.End();
    // A tap while a card is still on its way in brings it in at once and goes no further: moving on would take it
    // away before it was ever seen, which a quick double tap did.
    if (_comingBigReward) return StandBigReward(*_comingBigReward);
    if (_labelTextCanvasGroup) _labelTextCanvasGroup->SetAlpha(0);
    const int count = static_cast<int>(_bigRewardViews.size());
    const int index = _currentShownBigReward;
    // The first card follows the opening itself and the call past the last card brings none, so
    // neither sets the trigger.
    if (index > 0 && index < count) {
        if (Animator* animator = _animator.Get()) animator->SetTrigger(RewardTrigger);
    }
    if (index < count) {
        // A tap that cuts a card short leaves none half-shown: all but the one going and the one coming are off.
        for (int other = 0; other < count; ++other) {
            if (other != index && other != index - 1) _bigRewardViews[static_cast<size_t>(other)]->SetVisible(false);
        }
        // The counter already points past this card while _comingBigReward names it as still
        // entering. The sequence's last step clears that mark; if a tap ends the sequence sooner,
        // StandBigReward clears it instead.
        ++_currentShownBigReward;
        _comingBigReward = index;
        Tween sequence = Tween().Call([this, index, count] {
            if (_labelText) _labelText->SetText(fmt::format("{}/{}", index + 1, count));
        });
        // The chest steps back behind the cards.
        if (_renderedView && index == 0) sequence.With(FadeImage(*_renderedView, ChestBehindCards, 0.3f));
        if (index > 0) {
            // The old card leaves completely before the new one starts, since both stand in the
            // same container.
            Tween going = _bigRewardViews[static_cast<size_t>(index - 1)]->GetDisappearSequence();
            if (_labelTextCanvasGroup) going.With(Fade(*_labelTextCanvasGroup, 0, 0.3f));
            sequence.Then(std::move(going));
        }
        Tween coming = _bigRewardViews[static_cast<size_t>(index)]->GetAppearSequence();
        if (_labelTextCanvasGroup) coming.With(Fade(*_labelTextCanvasGroup, 1, 0.3f));
        sequence.Then(std::move(coming)).Call([this] { _comingBigReward.reset(); });
        _bigRewardSequence = sequence.Unscaled().Play(*this);
        return;
    }
    _mainSequence.End();
    // SmallRewardsReveal is called now, while the sequence is being built, but its steps run only
    // after the cards are hidden. The half second at the end lets the rows stand before the state
    // turns to IdleOpened.
    _mainSequence = Tween()
                        .Call([this] {
                            for (BigRewardView* card : _bigRewardViews) card->SetVisible(false);
                            _currentState.Set(States::ShowSmallRewards);
                        })
                        .Then(SmallRewardsReveal())
                        .Wait(0.5f)
                        .Call([this] { _currentState.Set(States::IdleOpened); })
                        .Unscaled()
                        .Play(*this);
}

// Stands in for the sequence its caller has just ended, so a lasting change added to that sequence
// has to be set here too. The index comes by value, because the first line clears the optional it
// was read from.
void ChestOpenView::StandBigReward(int index) {
    _comingBigReward.reset();
    for (size_t card = 0; card < _bigRewardViews.size(); ++card)
        _bigRewardViews[card]->SetVisible(static_cast<int>(card) == index);
    if (_labelText) _labelText->SetText(fmt::format("{}/{}", index + 1, _bigRewardViews.size()));
    if (_labelTextCanvasGroup) _labelTextCanvasGroup->SetAlpha(1);
    if (_renderedView) _renderedView->SetAlpha(ChestBehindCards);
}

// The rows are hidden before their block fades in, or they would show at full size ahead of their
// entrances. They then enter one after another, so the reveal grows longer with the number of
// rewards.
Tween ChestOpenView::SmallRewardsReveal() {
    Tween reveal = Tween().Call([this] {
        if (_getMore) _getMore->GetObject().SetActive(_data.CanGetMore && !_data.ShopItemId.empty());
        for (RewardView* row : _rewardViews) row->Disappear();
    });
    // Starts as an empty tween so that the chest's fade can still be attached when there is no
    // block group.
    Tween block;
    if (_rewardsBlockGroup) block = Fade(*_rewardsBlockGroup, 1, 0.2f);
    if (_renderedView) block.With(FadeImage(*_renderedView, 0, 0.2f));
    reveal.Then(std::move(block));
    for (RewardView* row : _rewardViews) reveal.Then(row->GetAppearSequence(0.2f, Ease::OutBack));
    return reveal;
}

// Sets outright what SmallRewardsReveal ends with, including the same condition for the get-more
// button, so the two have to change together.
void ChestOpenView::EndReveal() {
    if (_getMore) _getMore->GetObject().SetActive(_data.CanGetMore && !_data.ShopItemId.empty());
    if (_rewardsBlockGroup) _rewardsBlockGroup->SetAlpha(1);
    if (_renderedView) _renderedView->SetAlpha(0);
    for (BigRewardView* card : _bigRewardViews) card->SetVisible(false);
    for (RewardView* row : _rewardViews) row->ResetScaleAndAlpha();
}

void ChestOpenView::Hide() {
    if (_hiding) return;
    // Blocks a second Hide as well as taps while the hide animation plays. ViewClosed goes out at
    // its start; the callback waits for its end.
    _hiding = true;
    if (_gameMessenger) _gameMessenger->RaiseEvent(ViewClosed("ChestOpenView"));
    PlayHide([this] {
        DoResetView();
        if (_labelTextCanvasGroup) _labelTextCanvasGroup->SetAlpha(0);
        RunCloseCallback();
        ReturnToPool();
    });
}

void ChestOpenView::OnDespawned() {
    // Taken back at once (a newer chest replacing it, or its scene ending): what waited for it still hears of it.
    RunCloseCallback();
    // Returns the cards and rows when the view is taken back in the middle of a show. After a
    // normal Hide the lists are already empty.
    DoResetView();
    UiAnimatedPooledViewBase::OnDespawned();
}

void ChestOpenView::OnDestroy() {
    // Dropped without being called, so the waiting code does not run while the view is being
    // destroyed.
    _onClose = {};
    UiAnimatedPooledViewBase::OnDestroy();
}

}  // namespace Game::UI::Views

#include "meta/profile/GameSaveRule.h"

#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "frame/views/ViewService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/RuleViews.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Application.h"

namespace Game::Services {
namespace {

constexpr float LocalSavePeriod = 15;
constexpr float RemoteSavePeriod = 45;

}  // namespace

GameSaveRule::GameSaveRule(GameMessenger& bus, PlayerProfileService& profile, Scheduler& scheduler,
                           Application& application, ViewService* views)
    : _profile(profile), _views(views) {
    _subscriptions += bus.Subscribe<ForceSavePlayerDataRequest>(
        [this](const ForceSavePlayerDataRequest& request) { SaveGame(!request.UseRemote); });
    _subscriptions += scheduler.Every(LocalSavePeriod, [this] { SaveGame(true); });
    _subscriptions += scheduler.Every(RemoteSavePeriod, [this] { SaveGame(false); });
    // What was bought or upgraded since the last periodic save is not lost when the game goes away.
    _subscriptions += application.Quitting().Subscribe([this] { SaveGame(true); });
    _subscriptions += application.PauseChanged().Subscribe([this](bool paused) {
        if (paused) SaveGame(true);
    });
}

void GameSaveRule::SaveGame(bool isLocalOnly) {
    if (_profile.SaveProfile(isLocalOnly)) {
        _hasTold = false;
        return;
    }
    // Every periodic save tries again; telling each time would only nag.
    if (_hasTold || !_views || !_views->HasHolder(GameConstants::FxViewHolder)) return;
    TextMessageViewData data;
    data.Text = SaveFailedText;
    _views->ShowView<TextMessageView>(std::move(data), {}, GameConstants::FxViewHolder);
    _hasTold = true;
}

}  // namespace Game::Services

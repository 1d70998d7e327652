/*
 * Runs the screen on which a configuration source is chosen before the game starts. OnCreate wires
 * the buttons and, if the store holds the auto-start key, begins a countdown that loads the
 * default source and then the start scene. Manual loads go through the same GameConfigService,
 * whose loading flag locks the buttons. Every way to start ends in LoadStartScene, which acts once
 * and waits for the player's profile. Most controls are optional pointers and are checked before
 * use.
 */
#include "meta/config/PreloaderConfigHandler.h"

#include "frame/GameConstants.h"
#include "frame/state/IProfileLoadState.h"
#include "frame/state/SceneLoadService.h"
#include "meta/config/GameConfigService.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Label.h"
#include "platform/scene/Object.h"
#include "platform/storage/KeyValueStore.h"

namespace Game::Config {
namespace {

constexpr std::string_view CountDownText = "Автообновление и загрузка сцены через: ";
// OnCreate and OnFirstFrame ask only whether the key exists, not for this value.
constexpr std::string_view AutoStartValue = "vkl";

void WhenClicked(Component& owner, Button* button, std::function<void()> action) {
    if (button) owner.Own(button->Clicked().Subscribe(std::move(action)));
}

void SetUsable(Button* button, bool usable) {
    if (button) button->SetInteractable(usable);
}

}  // namespace

void PreloaderConfigHandler::Construct(GameConfigService& gameConfigService, SceneLoadService& sceneLoadService,
                                       KeyValueStore& store, IProfileLoadState& profile) {
    _gameConfigService = &gameConfigService;
    _sceneLoadService = &sceneLoadService;
    _store = &store;
    _profile = &profile;
}

void PreloaderConfigHandler::OnCreate() {
    SetLogShown(false);
    WhenClicked(*this, _startButton, [this] { LoadStartScene(); });
    // Without a log container this asks to show it, which SetLogShown then ignores.
    WhenClicked(*this, _logButton, [this] { SetLogShown(!_logContainer || !_logContainer->IsActive()); });
    for (const SourceView& view : _sourceViews) WireSourceView(view);
    UpdateView();

    Own(_gameConfigService->IsLoading().Subscribe([this] { CheckElementsAvailability(); }));
    if (_autoStartContainer) _autoStartContainer->SetActive(false);
    if (_store->Has(AutoStartKey)) StartCountDown();
}

void PreloaderConfigHandler::OnFirstFrame() {
    // After the toggle has set itself up.
    if (!autoStart) return;
    // Set before the subscription below, so that restoring the toggle does not write to the store.
    autoStart->SetOn(_store->Has(AutoStartKey));
    Own(autoStart->IsOn().Changed().Subscribe([this](bool on) {
        if (on) {
            _store->Set(AutoStartKey, std::string(AutoStartValue));
        } else {
            _store->Delete(AutoStartKey);
        }
        _store->Flush();
    }));
}

void PreloaderConfigHandler::WireSourceView(const SourceView& view) {
    // Copied out so that the click handlers hold the value and no reference to the view.
    const Source source = view.Source;
    WhenClicked(*this, view.SetDefault, [this, source] { SetDefaultSource(source); });
    if (source == Source::Prefs) {
        WhenClicked(*this, view.LoadFrom, [this] {
            if (!_gameConfigService->UpdateFromPrefs()) PrintToLog("the device's copy cannot be read");
        });
        WhenClicked(*this, view.SaveTo, [this] {
            if (!_gameConfigService->SavePrefs()) PrintToLog("the configuration could not be kept on this device");
            // Saving may have created the first copy on this device, and its load buttons become
            // usable only when HasPrefs is asked again.
            UpdateView();
        });
    } else if (source == Source::GoogleSheet) {
        WhenClicked(*this, view.LoadFrom, [this] {
            // The answer comes through a callback, so Guard ties it to this component.
            _gameConfigService->UpdateFromGoogleTable(
                Guard(this, [this](const ImportReport& report) { PrintGoogleUpdateResults(report); }));
        });
    }
}

void PreloaderConfigHandler::StartCountDown() {
    _countDown = CountDownSeconds;
    if (_autoStartContainer) _autoStartContainer->SetActive(true);
    if (_autoStartTimer) _autoStartTimer->SetText(fmt::format("{}{}", CountDownText, _countDown));
    _autoStartTimerStream = Every(1, [this] { OnCountDownTick(); });
    WhenClicked(*this, _interruptAutoStartButton, [this] { InterruptAutoStart(); });
}

void PreloaderConfigHandler::OnCountDownTick() {
    // From 3, the screen shows 3, 2 and 1; the third tick reaches 0, hides the container and
    // starts the load.
    --_countDown;
    if (_autoStartTimer) _autoStartTimer->SetText(fmt::format("{}{}", CountDownText, _countDown));
    if (_countDown > 0) return;

    // The countdown is over; whatever the load answers, it does not tick again.
    _autoStartTimerStream.End();
    if (_autoStartContainer) _autoStartContainer->SetActive(false);
    const auto source = static_cast<Source>(_store->GetInt(DefaultLoadSourceKey, 0));
    LoadConfig(source, Guard(this, [this, source](bool loaded) {
                   // After a failed load the screen stays open with the log shown, so a source can
                   // still be picked by hand.
                   if (loaded) return LoadStartScene();
                   PrintToLog(fmt::format("автостарт не удался {}", EnumName(source)));
               }));
}

void PreloaderConfigHandler::InterruptAutoStart() {
    // The button stays wired after the countdown, so a late click has to do nothing.
    if (!_autoStartTimerStream) return;
    _autoStartTimerStream.End();
    if (_autoStartContainer) _autoStartContainer->SetActive(false);
    PrintToLog("автозагрузка прервана");
}

// Answers through the callback exactly where each source is done: at once for the device's copy
// and the built-in record, after the import for the spreadsheets. A device without a copy reports
// true, so the start goes ahead with the current configuration.
void PreloaderConfigHandler::LoadConfig(Source source, std::function<void(bool)> callback) {
    switch (source) {
        case Source::Prefs: return callback(_gameConfigService->UpdateFromPrefs());
        case Source::GoogleSheet:
            return _gameConfigService->UpdateFromGoogleTable(Guard(this, [this, callback](const ImportReport& report) {
                PrintGoogleUpdateResults(report);
                callback(report.Succeeded);
            }));
        case Source::BuiltInAsset: break;
    }
    // Nothing is fetched for the built-in record; the current configuration stays and counts as
    // loaded. A stored number that matches no source ends here too.
    callback(true);
}

void PreloaderConfigHandler::SetDefaultSource(Source source) {
    _store->Set(DefaultLoadSourceKey, std::int64_t{static_cast<int>(source)});
    _store->Flush();
    UpdateView();
}

PreloaderConfigHandler::Source PreloaderConfigHandler::GetDefaultSource() const {
    return static_cast<Source>(_store->GetInt(DefaultLoadSourceKey, static_cast<int>(Source::BuiltInAsset)));
}

void PreloaderConfigHandler::UpdateView() {
    _loadSource = GetDefaultSource();
    // CheckElementsAvailability uses this stored answer, so call UpdateView, not just the check,
    // after the device's copy may have changed.
    _hasConfigPrefs = _gameConfigService->HasPrefs();
    if (_loadedFrom) _loadedFrom->SetText(EnumName(_loadSource));
    if (_loadSource == Source::Prefs && !_hasConfigPrefs) _loadSource = Source::BuiltInAsset;
    CheckElementsAvailability();
}

bool PreloaderConfigHandler::IsBusy() const {
    // Nothing here lowers _isStarting, so once a start begins the buttons stay locked.
    return _gameConfigService->IsLoading().Value() || _isStarting;
}

void PreloaderConfigHandler::CheckElementsAvailability() {
    const bool busy = IsBusy();
    if (_loadingScreen) _loadingScreen->SetActive(busy);
    SetUsable(_startButton, !busy);
    for (const SourceView& view : _sourceViews) {
        // With no copy on the device, its view cannot be loaded from or made the default, but
        // saving stays possible, as that is what creates the copy.
        const bool readable = !busy && (view.Source != Source::Prefs || _hasConfigPrefs);
        SetUsable(view.LoadFrom, readable);
        SetUsable(view.SetDefault, readable);
        SetUsable(view.SaveTo, !busy);
    }
}

void PreloaderConfigHandler::PrintGoogleUpdateResults(const ImportReport& report) {
    std::string text = "loaded from google \n";
    // Warnings go first, ahead of the list of successes.
    for (const auto* lines : {&report.Warnings, &report.Successes}) {
        for (const std::string& line : *lines) text += line + "\n";
    }
    PrintToLog(text);
}

void PreloaderConfigHandler::PrintToLog(const std::string& text) {
    // Opens the log even if the user has closed it, so that a message is not missed.
    SetLogShown(true);
    if (_log) _log->SetText(text);
}

void PreloaderConfigHandler::SetLogShown(bool shown) {
    if (_logContainer) _logContainer->SetActive(shown);
}

void PreloaderConfigHandler::LoadStartScene() {
    // A click and the end of the countdown can both lead here; only the first goes on.
    if (std::exchange(_isStarting, true)) return;
    // Otherwise a countdown still running could load another configuration after the start.
    _autoStartTimerStream.End();
    CheckElementsAvailability();
    // Fires at once if the profile is already loaded and otherwise when it is. The member keeps
    // the subscription alive while waiting.
    _startWhenLoaded = _profile->IsPlayerDataLoaded().Subscribe([this](bool loaded) {
        if (loaded) _sceneLoadService->LoadScene(std::string(GameConstants::StartSceneName));
    });
}

}  // namespace Game::Config

#pragma once

#include <functional>
#include <vector>

#include "meta/sheets/ImportReport.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
class KeyValueStore;
class Label;
class Toggle;
}  // namespace Platform

namespace Game::Services {
class GameConfigService;
class IProfileLoadState;
}  // namespace Game::Services

namespace Game::Services::Common {
class SceneLoadService;
}

namespace Game::Config {

/// The developer's panel on the title screen: which configuration the game starts with, keeping and importing one,
/// and the start, by hand or by itself after a countdown.
class PreloaderConfigHandler : public Component {
public:
    enum class Source { BuiltInAsset = 0, Prefs = 1, GoogleSheet = 2 };
    NESTED_ENUM_NAMES(Source, BuiltInAsset, Prefs, GoogleSheet);

    /// The buttons of one source; any may be missing.
    struct SourceView {
        PreloaderConfigHandler::Source Source = Source::BuiltInAsset;
        Button* SetDefault = nullptr;
        Button* LoadFrom = nullptr;
        Button* SaveTo = nullptr;

        FIELDS(SourceView, (), Source, SetDefault, LoadFrom, SaveTo);
    };

    static constexpr std::string_view AutoStartKey = "autostart";
    static constexpr std::string_view DefaultLoadSourceKey = "defaultLoadSource";
    static constexpr int CountDownSeconds = 3;

    void Construct(GameConfigService& gameConfigService, SceneLoadService& sceneLoadService, KeyValueStore& store,
                   IProfileLoadState& profile);

    /// Makes the source's configuration current; the callback tells whether that worked.
    void LoadConfig(Source source, std::function<void(bool)> callback);
    void SetDefaultSource(Source source);
    Source GetDefaultSource() const;
    void UpdateView();
    void CheckElementsAvailability();
    void PrintGoogleUpdateResults(const ImportReport& report);
    void PrintToLog(const std::string& text);
    void SetLogShown(bool shown);
    /// Goes to the menu once the profile is in, so that a returning player is never taken for a new one.
    void LoadStartScene();

    FIELDS(PreloaderConfigHandler, (Component), autoStart, _loadedFrom, _logContainer, _log, _loadingScreen, _logButton,
           _startButton, _interruptAutoStartButton, _autoStartContainer, _autoStartTimer, _sourceViews);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void WireSourceView(const SourceView& view);
    void StartCountDown();
    void OnCountDownTick();
    void InterruptAutoStart();
    bool IsBusy() const;

    Toggle* autoStart = nullptr;
    Label* _loadedFrom = nullptr;
    Object* _logContainer = nullptr;
    Label* _log = nullptr;
    Object* _loadingScreen = nullptr;
    Button* _logButton = nullptr;
    Button* _startButton = nullptr;
    Button* _interruptAutoStartButton = nullptr;
    Object* _autoStartContainer = nullptr;
    Label* _autoStartTimer = nullptr;
    std::vector<SourceView> _sourceViews;

    GameConfigService* _gameConfigService = nullptr;
    SceneLoadService* _sceneLoadService = nullptr;
    KeyValueStore* _store = nullptr;
    IProfileLoadState* _profile = nullptr;
    Source _loadSource = Source::BuiltInAsset;
    bool _hasConfigPrefs = false;
    bool _isStarting = false;
    int _countDown = CountDownSeconds;
    Subscription _autoStartTimerStream;
    Subscription _startWhenLoaded;
};

}  // namespace Game::Config

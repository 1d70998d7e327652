/*
 * Wires debug controls to the game: buttons and text fields raise requests, toggles and a dropdown
 * edit or read settings, and labels show live values. Most controls get their services in
 * Construct and subscribe there or in OnCreate, then react to events. The add-by-id control is a
 * round trip: it raises a request with an id and waits for the answer that carries the same id.
 * Several controls switch their objects off when the debug settings or service they depend on is
 * absent.
 */
#include "ui/debug/DebugPanel.h"

#include <fmt/format.h>

#include "frame/state/GameStateService.h"
#include "meta/ads/AdsService.h"
#include "meta/config/DebugSettings.h"
#include "meta/config/DebugValuesService.h"
#include "meta/config/GameConfigService.h"
#include "meta/config/ServiceSettings.h"
#include "meta/player/TestGamePlayService.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"
#include "records/GameConfig.h"

namespace Game::UI::Panels {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, as the length below is only meaningful once a character was
    // found. For "  ab " first is 2 and last is 3, which gives the two letters.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// The ids of a list of the configuration, by the list's name.
std::optional<std::vector<std::string>> IdsOf(const GameConfig& config, std::string_view field) {
    // Stays empty when no list has that name, which the caller can tell from a list that exists
    // but holds no elements.
    std::optional<std::vector<std::string>> ids;
    ForEachField<GameConfig>([&](std::string_view name, auto member) {
        using Value = std::remove_cvref_t<decltype(config.*member)>;
        // Decided at compile time for each field: those whose elements have no Id drop out. The
        // expression is never evaluated, so an empty list does no harm.
        if constexpr (requires(const Value& list) { list.begin()->Id; }) {
            if (name != field) return;
            ids.emplace();
            for (const auto& element : config.*member) ids->push_back(fmt::format("{}", element.Id));
        }
    });
    return ids;
}

}  // namespace

void DebugAddCurrencyRequestButtonCommand::OnEnable() {
    if (_label) _label->SetText(fmt::format("ADD\n{} <color=#F00>{}", EnumName(_currencyType), _value));
}

void DebugAddHeroCardsRequestButtonCommand::OnEnable() {
    if (_label) _label->SetText(fmt::format("ADD cards\n{} <color=#F00>{}", _heroId, _value));
}

void EndMissionDebugButtonCommand::OnEnable() {
    if (_label) _label->SetText(_defeat ? "Defeat" : "Success");
}

template <class Request, class Answer>
void DebugAddById<Request, Answer>::OnCreate() {
    if (_addButton) Own(_addButton->Clicked().Subscribe([this] { HandleInput(); }));
}

template <class Request, class Answer>
void DebugAddById<Request, Answer>::HandleInput() {
    if (!_input || !_gameMessenger) return;
    _id = Trimmed(_input->Text());
    // Subscribed before the request is raised, so an answer given while RaiseEvent is still
    // running is not missed. One member holds the subscription, so a new press replaces the last
    // one.
    _callbackDispose = _gameMessenger->Subscribe<Answer>([this](const Answer& answer) { OnAnswer(answer); });
    _gameMessenger->RaiseEvent(MakeRequest(_id));
}

template <class Request, class Answer>
void DebugAddById<Request, Answer>::OnAnswer(const Answer& answer) {
    // Answers to requests for other ids are heard here too and must be passed over.
    if (AnsweredId(answer) != _id) return;
    _callSequence.End();
    if (!_callback) {
        _id.clear();
        return;
    }
    const Color colour = answer.IsSuccess ? Color(0, 0.56f, 0, 1) : Color(0.67f, 0.1f, 0, 1);
    Image& feedback = *_callback;
    // The tint goes to green or red, holds, and returns to white. The id is cleared only at the
    // end, so another answer with the same id restarts the flash from the tint reached so far.
    _callSequence = GlideTo(feedback, &Graphic::Tint, &Graphic::SetTint, colour, FadeTime())
                        .Wait(HoldTime())
                        .Then(GlideTo(feedback, &Graphic::Tint, &Graphic::SetTint, Color(1, 1, 1, 1), FadeTime()))
                        .Call([this] { _id.clear(); })
                        .Play(*this);
}

// The template's bodies are in this source file, so each pair used elsewhere has to be
// instantiated here; a new pair without its own line would fail to link.
template class DebugAddById<AddDebugHeroCards, EventsToUi::DebugHeroCardAddedEvent>;
template class DebugAddById<AddDebugItem, EventsToUi::DebugItemAddedEvent>;

void DebugSelectConfig::Construct(const Services::GameConfigService& configs, Services::GameStateService& gameState) {
    _configs = &configs;
    Own(gameState.OnMenuLoaded().Subscribe([this] { OnLoad(); }));
}

void DebugSelectConfig::OnLoad() {
    if (!_dropdown) return;
    // Cleared first, so that each early return below leaves an empty dropdown and not the options
    // of an earlier load.
    _dropdown->SetOptions({});
    const auto brackets = _configFieldName.find("[]");
    if (brackets == std::string::npos || !_configs) return;
    std::string field = _configFieldName;
    // The brackets mark the name as a list and are cut before the lookup: "Things[]" becomes
    // "Things". A name without them fills nothing.
    field.erase(brackets, 2);
    const auto ids = IdsOf(_configs->Config(), field);
    if (!ids) {
        Log::Warning("DebugSelectConfig: the configuration has no list {}", field);
        return;
    }
    _dropdown->SetOptions(*ids);
    _selection = _dropdown->Selected().Subscribe([this](int index) { OnSelect(index); });
}

void DebugSelectConfig::OnSelect(int index) {
    if (!_target || !_dropdown) return;
    const auto& options = _dropdown->Options();
    // Guards the lookup against an index that stands for no option, such as -1 or one past the
    // end.
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    _target->SetText(options[static_cast<size_t>(index)]);
}

void DebugShowAdsButtonCommand::Construct(GameMessenger& gameMessenger) {
    _gameMessenger = &gameMessenger;
    Button* button = GetObject().Find<Button>();
    // The button on the object itself wins; its children are searched only when it has none.
    if (!button) button = GetObject().FindBelow<Button>();
    if (!button) return;
    Own(button->Clicked().Subscribe([this] {
        _gameMessenger->RaiseEvent(
            ShowAdsRequest([] { Log::Info("success"); }, [] { Log::Info("fail"); }, AdType::RewardVideo, "debug"));
    }));
}

void DebugPanel::OnCreate() {
    if (_container) _container->SetActive(false);
    for (Button* toggle : {_toggleDebugPanel, _toggleBackDebugPanel}) {
        if (!toggle) continue;
        // Both buttons flip the same container, so either one can open or close the panel.
        Own(toggle->Clicked().Subscribe([this] {
            if (_container) _container->SetActive(!_container->IsActive());
        }));
    }
}

void DebugPanel::Construct(Ads::AdsService& adsService, const Settings::ServiceSettings& serviceSettings,
                           const Settings::DebugSettings* debugSettings) {
    // Missing settings count as disabled. The container starts switched off in OnCreate, so with
    // both toggles hidden the panel offers no button to open it.
    const bool shown = debugSettings && debugSettings->EnableDebugPanel;
    for (Button* toggle : {_toggleDebugPanel, _toggleBackDebugPanel}) {
        if (toggle) toggle->GetObject().SetActive(shown);
    }
    if (_adId) _adId->SetText(serviceSettings.IsMobilePlatform ? adsService.GetAdId() : "unavailable in editor");
}

void DebugToggleControllersBinder::Construct(Services::DebugValuesService* debugValuesService) {
    // Without the service the whole object goes off, as its toggles would have nothing to control.
    GetObject().SetActive(debugValuesService != nullptr);
    if (!debugValuesService) return;
    const auto follow = [this](Forms::ToggleController* toggle, const Property<bool>& value, const char* label,
                               Subscription (Services::DebugValuesService::*bind)(const Property<bool>&),
                               Services::DebugValuesService& service) {
        if (!toggle) return;
        // The toggle takes the service's value before the service is bound to the toggle, so
        // binding starts from the current setting and not from the toggle's own default.
        toggle->SetValue(value.Value(), true);
        toggle->SetLabel(label);
        Own((service.*bind)(toggle->IsOn()));
    };
    Services::DebugValuesService& service = *debugValuesService;
    follow(_toggleUseAlternativeAngularSpeed, service.UseAlternativeAngularSpeed(), "быстр. пов.",
           &Services::DebugValuesService::BindAngularSpeed, service);
    follow(_toggleUseNearestTarget, service.UseNearestTarget(), "ближ. цель",
           &Services::DebugValuesService::BindNearest, service);
    follow(_toggleLimitMaxRange, service.UseLowerShootRange(), "уменьшить радиус стрельбы",
           &Services::DebugValuesService::BindLimitRange, service);
}

void FpsMeter::Construct(const Settings::DebugSettings* debugSettings) {
    if (!debugSettings || !debugSettings->EnableDebugPanel) GetObject().SetActive(false);
    _lastResetTime = Clock().Time();
}

void FpsMeter::OnFrame() {
    ++_frameCount;
    const double now = Clock().Time();
    const double elapsed = now - _lastResetTime;
    // Averages over at least half a second, which steadies the number and keeps the divisor above
    // zero: 30 frames in 0.5 s show 60. Frames keep adding up until then.
    if (elapsed < 0.5) return;
    const double fps = _frameCount / elapsed;
    if (_text) {
        _text->SetText(fmt::format("{:.0f}", fps));
        _text->SetTint(fps >= _highFpsThreshold     ? Color(0, 1, 0, 1)
                       : fps >= _mediumFpsThreshold ? Color(1, 0.92f, 0.016f, 1)
                                                    : Color(1, 0, 0, 1));
    }
    _frameCount = 0;
    _lastResetTime = now;
}

void EnemyKilledDisplay::Construct(Services::TestGamePlayService& testGamePlayService) {
    // Only later changes come through here, so the total at the start is written separately below,
    // with a negative one shown as 0.
    Own(testGamePlayService.TotalKilled().Changed().Subscribe([this](int total) {
        if (_counterLabel) _counterLabel->SetText(std::to_string(total));
    }));
    if (_counterLabel) {
        _counterLabel->SetText(fmt::format("killed total: {}", std::max(testGamePlayService.TotalKilled().Value(), 0)));
    }
}

void ControlSelectForm::Construct(Services::GameConfigService& configs) {
    if (!_limitProjectileFlightToggle) return;
    // The toggle shows the configured value before its changes are followed. Each change then
    // writes to the configuration held by the service, which has to outlive the subscription
    // because it is captured by reference.
    _limitProjectileFlightToggle->SetValue(configs.Config().GeneralConfig.LimitProjectileFlight, true);
    Own(_limitProjectileFlightToggle->IsOn().Subscribe(
        [&configs](bool on) { configs.EditGeneralConfig().LimitProjectileFlight = on; }));
}

}  // namespace Game::UI::Panels

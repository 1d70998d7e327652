#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "frame/messages/GameMessages.h"
#include "frame/views/UIFxService.h"
#include "meta/rules/RuleViews.h"

namespace Game::Testing {

/// Sees the views that rules ask for by message, with a copy of their data, and closes them as a player would.
class ViewProbe {
public:
    struct Shown {
        std::type_index Type = typeid(void);
        std::any Data;
        std::function<void()> OnClose;
    };

    explicit ViewProbe(GameMessenger& bus) {
        _subscription = bus.Subscribe<ShowView>([this](const ShowView& message) {
            Shown shown{message.Type, {}, message.OnCloseCallBack};
            Copy<::Game::UI::Views::ChestOpenViewData, ::Game::UI::Views::CollectRewardViewData,
                 ::Game::UI::Views::MiniShopPopupViewData, ::Game::UI::Views::MissionStartViewData,
                 ::Game::UI::Views::MissionFinishedData, ::Game::UI::Views::MissionInfoViewData,
                 ::Game::UI::Views::HeroInfoPopupViewData, ::Game::UI::Views::ItemInfoPopupViewData,
                 ::Game::UI::Views::RarityUpgradeViewData, ::Game::UI::Views::TextMessageViewData,
                 ::Game::UI::Views::RewardFxContainerViewData>(message.Data, shown.Data);
            Views.push_back(std::move(shown));
        });
    }

    /// The data of the views of that class shown so far, oldest first.
    template <class View, class Data>
    std::vector<Data> All() const {
        std::vector<Data> found;
        for (const Shown& shown : Views) {
            if (shown.Type == typeid(View*)) found.push_back(std::any_cast<Data>(shown.Data));
        }
        return found;
    }

    /// Closes the oldest open view of that class; false when there is none.
    template <class View>
    bool Close() {
        for (auto view = Views.begin(); view != Views.end(); ++view) {
            if (view->Type != typeid(View*)) continue;
            auto onClose = std::move(view->OnClose);
            Views.erase(view);
            if (onClose) onClose();
            return true;
        }
        return false;
    }

    template <class View>
    int Count() const {
        return static_cast<int>(std::ranges::count(Views, std::type_index(typeid(View*)), &Shown::Type));
    }

    std::vector<Shown> Views;

private:
    template <class... Records>
    static void Copy(const ::Game::UI::Views::IViewData* data, std::any& into) {
        (void)((Try<Records>(data, into)) || ...);
    }
    template <class Record>
    static bool Try(const ::Game::UI::Views::IViewData* data, std::any& into) {
        const auto* record = dynamic_cast<const Record*>(data);
        if (record) into = *record;
        return record != nullptr;
    }

    Subscription _subscription;
};

}  // namespace Game::Testing

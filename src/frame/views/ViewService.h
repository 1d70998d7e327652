#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "frame/views/ViewContracts.h"
#include "platform/core/Log.h"
#include "platform/reactive/Property.h"
#include "platform/scene/Component.h"

namespace Skaltools::Pools {
class PoolReadyComponent;
template <class T>
class TemplatePoolCollection;
}  // namespace Skaltools::Pools

namespace Game::Services {

using ::Game::UI::Views::IAnimatableView;
using ::Game::UI::Views::IView;
using ::Game::UI::Views::IViewParameters;

/// Shows and hides interface views for the rules. A view type with a template of its name is taken from a pool that
/// outlasts scenes, placed under a named holder, filled, animated in and announced; any other type is asked for with
/// a `ShowView` message, which views placed in a scene answer. Views are named by their classes, which need only be
/// declared; the message's `Type` is that of a pointer to the class: `message.Type == typeid(PauseView*)`.
class ViewService {
public:
    ViewService(GameMessenger& gameMessenger, World& world);
    ~ViewService();

    /// False, changing nothing, for an empty id or one already registered.
    bool RegisterHolder(const std::string& id, Object& holder);
    void UnregisterHolder(const std::string& id);
    /// None, with a warning, for an id that is not registered.
    Object* GetHolder(std::string_view id) const;
    /// Whether the scene has placed that holder, without a warning when it has not.
    bool HasHolder(std::string_view id) const;

    /// Under the holder given, else under "popup"; no data, no instant flag.
    template <class TView>
    TView* ShowView(std::function<void()> onCloseCallback = {}, std::string_view holderId = {}) {
        Component* view = Take(TypeName<TView>(), TypeIdOf<TView>());
        if (!view) return AskScene<TView>(nullptr, std::move(onCloseCallback));
        Place(*view, holderId.empty() ? GameConstants::PopupViewHolder : holderId);
        return Shown<TView>(*view, std::move(onCloseCallback));
    }

    /// Under the holder given, else under the view's own; `instant` shows and hides it without animation.
    template <class TView, class TData>
    TView* ShowView(TData data, std::function<void()> onCloseCallback = {}, std::string_view holderId = {},
                    bool instant = false) {
        Component* view = Take(TypeName<TView>(), TypeIdOf<TView>());
        if (!view) return AskScene<TView>(&data, std::move(onCloseCallback));
        Place(*view, holderId.empty() ? std::string_view(OwnHolder(*view)) : holderId);
        Fill(*view, std::move(data));
        if (auto* animatable = dynamic_cast<IAnimatableView*>(view)) animatable->SetAnimationOn(instant);
        return Shown<TView>(*view, std::move(onCloseCallback));
    }

    /// Under that parent; the instant flag stays as it was.
    template <class TView, class TData>
    TView* ShowViewUnder(TData data, Object* parent, std::function<void()> onCloseCallback = {}) {
        Component* view = Take(TypeName<TView>(), TypeIdOf<TView>());
        if (!view) return AskScene<TView>(&data, std::move(onCloseCallback));
        PlaceUnder(*view, parent);
        Fill(*view, std::move(data));
        return Shown<TView>(*view, std::move(onCloseCallback));
    }

    /// A view from its pool, neither placed, filled nor shown; none for a type without a template, with a warning.
    template <class TView>
    TView* GetPooledView() {
        Component* view = Take(TypeName<TView>(), TypeIdOf<TView>());
        if (!view) {
            Log::Warning("ViewService: no template for pooled view {}", TypeName<TView>());
            return nullptr;
        }
        return view->AsExactly<TView>();
    }

    void RegisterViewAsShowed(IView& view) { _openedView.emplace_back(&view); }

    /// Hides every active view of that type; `instant` returns pooled ones at once, without their close callbacks.
    template <class TView>
    void HideView(bool instant = true) {
        HideView(TypeName<TView>(), TypeIdOf<TView>(), instant);
    }
    /// Hides every view shown since the last call that is still active.
    void HideAllViews();

    template <class TView>
    bool ViewActive() const {
        return ViewActive(TypeIdOf<TView>());
    }

    /// Whether a view stands under that holder now; false for one not registered, without a warning.
    bool AnyViewUnder(std::string_view holderId) const;
    /// The class name of the view type shown last; empty once that is hidden.
    const Property<std::string>& LastViewShown() const { return _lastViewShown; }

private:
    Component* Take(std::string_view typeName, TypeId type);
    std::string OwnHolder(Component& view) const;
    void Place(Component& view, std::string_view holderId);
    void PlaceUnder(Component& view, Object* parent);
    void Show(Component& view, std::function<void()> onCloseCallback);
    void HideView(std::string_view typeName, TypeId type, bool instant);
    bool ViewActive(TypeId type) const;

    template <class TData>
    static void Fill(Component& view, TData data) {
        if (auto* parameters = dynamic_cast<IViewParameters<TData>*>(&view)) parameters->SetData(std::move(data));
    }

    template <class TView>
    TView* Shown(Component& view, std::function<void()> onCloseCallback) {
        Show(view, std::move(onCloseCallback));
        TView* exact = view.AsExactly<TView>();
        _gameMessenger.RaiseEvent(ViewShown<TView>(exact));
        _lastViewShown.Set(std::string(TypeName<TView>()));
        return exact;
    }

    template <class TView>
    TView* AskScene(const ::Game::UI::Views::IViewData* data, std::function<void()> onCloseCallback) {
        _lastViewShown.Set(std::string(TypeName<TView>()));
        _gameMessenger.RaiseEvent(GameMessages::ShowView(typeid(TView*), data, std::move(onCloseCallback)));
        return nullptr;
    }

    GameMessenger& _gameMessenger;
    World& _world;
    std::unordered_map<std::string, Handle<Object>> _holders;
    std::unique_ptr<Skaltools::Pools::TemplatePoolCollection<Skaltools::Pools::PoolReadyComponent>>
        _templatePoolCollection;
    Handle<Object> _poolRoot;
    std::vector<Handle<IView>> _openedView;
    Property<std::string> _lastViewShown;
};

}  // namespace Game::Services

/*
 * Takes views from template pools, places them under registered holders, and shows, tracks and
 * hides them. The header's templates turn a class into its name and type id and call the untyped
 * methods here: Take, then Place or PlaceUnder, then Show. Holders, the pool root and the shown
 * views are kept as handles and checked before use, because their objects may have been destroyed
 * meanwhile.
 */
#include "frame/views/ViewService.h"

#include "frame/pools/ComponentPool.h"
#include "platform/scene/World.h"

namespace Game::Services {

using Skaltools::Pools::PoolReadyComponent;

namespace {

/// The component of that exact class on the pooled copy.
Component* ExactOn(Object& object, TypeId type) {
    // The type must match exactly, since callers turn the result into the view class with
    // AsExactly; a derived class does not count.
    for (size_t index = 0; index < object.ComponentCount(); ++index) {
        if (object.ComponentAt(index).ExactType() == type) return &object.ComponentAt(index);
    }
    return nullptr;
}

}  // namespace

ViewService::ViewService(GameMessenger& gameMessenger, World& world) : _gameMessenger(gameMessenger), _world(world) {
    // Pooled views outlast scenes; they rest here while idle.
    Object& poolRoot = world.NewObject("UIGlobalPool", &world.Root());
    _poolRoot = &poolRoot;
    _templatePoolCollection =
        std::make_unique<Skaltools::Pools::TemplatePoolCollection<PoolReadyComponent>>(world, &poolRoot);
}

ViewService::~ViewService() {
    // The pools were built on the root object, so they go first; the handle is empty if the root
    // has already been destroyed.
    _templatePoolCollection.reset();
    if (Object* poolRoot = _poolRoot.Get()) poolRoot->Destroy();
}

bool ViewService::RegisterHolder(const std::string& id, Object& holder) {
    if (id.empty()) return false;
    auto& registered = _holders[id];
    // A new id gets an empty handle from operator[], and the handle of a destroyed holder is empty
    // too, so a new holder can take over an id that was never unregistered.
    if (registered) return false;
    registered = &holder;
    return true;
}

void ViewService::UnregisterHolder(const std::string& id) {
    _holders.erase(id);
}

Object* ViewService::GetHolder(std::string_view id) const {
    const auto found = _holders.find(std::string(id));
    if (found == _holders.end() || !found->second) {
        Log::Warning("no registred holder for id:{}", id);
        return nullptr;
    }
    return found->second.Get();
}

bool ViewService::HasHolder(std::string_view id) const {
    const auto found = _holders.find(std::string(id));
    return found != _holders.end() && found->second;
}

Component* ViewService::Take(std::string_view typeName, TypeId type) {
    // A type without a template is no pooled view; that is no fault.
    if (!_world.HasTemplate(typeName)) return nullptr;
    auto* pool = _templatePoolCollection->GetPool(std::string(typeName), nullptr, 0);
    if (!pool) return nullptr;
    PoolReadyComponent* pooled = pool->GetObject();
    return pooled ? ExactOn(pooled->GetObject(), type) : nullptr;
}

// Gives an empty id for a component that is no IView; no holder can have that id, so GetHolder
// then warns and returns null.
std::string ViewService::OwnHolder(Component& view) const {
    const auto* shown = dynamic_cast<IView*>(&view);
    return shown ? shown->Holder() : std::string();
}

void ViewService::Place(Component& view, std::string_view holderId) {
    PlaceUnder(view, GetHolder(holderId));
}

void ViewService::PlaceUnder(Component& view, Object* parent) {
    // A null parent, as from an unknown holder id, is passed on; a view that is not IPoolReady
    // stays where it is.
    if (auto* pooled = dynamic_cast<Skaltools::Pools::IPoolReady*>(&view)) pooled->SetParent(parent);
}

void ViewService::Show(Component& view, std::function<void()> onCloseCallback) {
    auto* shown = dynamic_cast<IView*>(&view);
    if (!shown) return;
    shown->Show(std::move(onCloseCallback));
    RegisterViewAsShowed(*shown);
}

void ViewService::HideView(std::string_view typeName, TypeId type, bool instant) {
    for (Component* view : _world.FindAll<Component>()) {
        if (view->ExactType() != type || !view->GetObject().IsSwitchedOn()) continue;
        if (_lastViewShown.Value() == typeName) _lastViewShown.Set({});
        auto* pooled = dynamic_cast<Skaltools::Pools::IPoolReady*>(view);
        // Only pooled views can skip Hide; the others go through it even when an instant hide is
        // asked for.
        if (instant && pooled) {
            pooled->ReturnToPool();
        } else if (auto* shown = dynamic_cast<IView*>(view)) {
            shown->Hide();
        }
    }
}

// Moves the list out before the loop, so a view that some Hide causes to be shown lands in the
// emptied list and waits for the next call.
void ViewService::HideAllViews() {
    // Hiding may show or hide others; this goes through the views as they were.
    for (const Handle<IView>& opened : std::exchange(_openedView, {})) {
        IView* view = opened.Get();
        auto* component = dynamic_cast<Component*>(view);
        if (view && component && component->GetObject().IsActive()) view->Hide();
    }
    _lastViewShown.Set({});
}

bool ViewService::AnyViewUnder(std::string_view holderId) const {
    const auto found = _holders.find(std::string(holderId));
    if (found == _holders.end() || !found->second) return false;
    const std::vector<Object*> children = found->second->Children();
    // Only direct children count, and inactive ones do not.
    return std::ranges::any_of(children, [](const Object* child) { return child->IsActive(); });
}

bool ViewService::ViewActive(TypeId type) const {
    for (Component* view : _world.FindAll<Component>()) {
        // A pool keeps idle copies beside the one on screen.
        if (view->ExactType() == type && view->GetObject().IsSwitchedOn()) return true;
    }
    return false;
}

}  // namespace Game::Services

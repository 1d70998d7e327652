/*
 * Carries pooled views from hand-out to return and plays the animations that bring views in and
 * take them away. A hand-out sets a flag that the return clears, so several paths may end the same
 * view and its pool still gets it once. Animated views hold one show and one hide sequence, and
 * starting either ends both first. A holder lists its object with the view service under an id
 * and, when destroyed, sends the views among its children back.
 */
#include "ui/views/PooledViewBase.h"

#include "frame/views/ViewService.h"
#include "platform/scene/Object.h"

namespace Game::UI::Views {

void PooledViewBase::SetParent(Object* parent) {
    Object& object = GetObject();
    object.SetParent(parent, Keep::LocalPose);
    object.SetLocalScale(Vec3(1));
    object.SetLocalPosition(Vec3(0));
    if (Element* element = object.Find<Element>()) element->SetPosition(Vec2(0));
    if (object.Parent()) object.MoveToFront();
}

void PooledViewBase::ReturnToPool() {
    // The flag is cleared before the pool is called, so a return nested in this one stops here. It
    // starts out true, so an instance that never went through OnSpawned can be returned once too.
    if (!std::exchange(_handedOut, false)) return;
    PoolReadyComponent::ReturnToPool();
}

void PooledViewBase::OnSpawned() {
    _handedOut = true;
    GetObject().SetActive(true);
}

void PooledViewBase::OnDespawned() {
    GetObject().SetActive(false);
}

void UiPooledViewBase::OnCreate() {
    _rectTransform = GetObject().Find<Element>();
}

// When instant or without an animation, the callback runs inside this call and the view's alpha
// and pose stay as they are.
void UiAnimatedPooledViewBase::PlayShow(std::function<void()> callback) {
    DoReset();
    if (_instant || !_animation) {
        if (callback) callback();
        return;
    }
    _showSequence = _animation->PlayShow(std::move(callback), *this);
}

void UiAnimatedPooledViewBase::PlayHide(std::function<void()> callback) {
    DoReset();
    if (_instant || !_animation) {
        if (callback) callback();
        return;
    }
    // Kept here rather than given to the animation, so that ReturnToPool can run it early.
    // Starting another show or hide drops it uncalled.
    _pendingHide = std::move(callback);
    _hideSequence = _animation->PlayHide(
        [this] {
            if (auto done = std::exchange(_pendingHide, {})) done();
        },
        *this);
}

void UiAnimatedPooledViewBase::DoReset() {
    _pendingHide = {};
    _hideSequence.End();
    _showSequence.End();
}

void UiAnimatedPooledViewBase::ReturnToPool() {
    // Example: a hide is under way and its callback returns the view. The slot is emptied first,
    // so that nested call skips this block and clears _handedOut; the outer call then finds false
    // below and does nothing more.
    if (auto done = std::exchange(_pendingHide, {})) {
        _hideSequence.End();
        done();
    }
    UiPooledViewBase::ReturnToPool();
}

void UiAnimatedPooledViewBase::OnDespawned() {
    // A show or hide still under way would go on moving, and end, a view that is back in its pool.
    DoReset();
    UiPooledViewBase::OnDespawned();
    // A hide can leave the panel shrunk, moved and faded, and the next hand-out may be instant,
    // which sets none of these.
    if (panelRectTransform) {
        panelRectTransform->SetLocalScale(Vec3(1));
        if (Element* panel = panelRectTransform->Find<Element>()) panel->SetPosition(Vec2(0));
    }
    if (MainContainer) MainContainer->SetAlpha(1);
}

void UiAnimatedViewBase::PlayShow(std::function<void()> callback) {
    DoReset();
    if (!_animation) {
        if (callback) callback();
        return;
    }
    _showSequence = _animation->PlayShow(std::move(callback), *this);
}

void UiAnimatedViewBase::PlayHide(std::function<void()> callback) {
    DoReset();
    if (!_animation) {
        if (callback) callback();
        return;
    }
    _hideSequence = _animation->PlayHide(std::move(callback), *this);
}

void UiAnimatedViewBase::DoReset() {
    _hideSequence.End();
    _showSequence.End();
}

void ViewHolder::Construct(Services::ViewService& viewService) {
    _viewService = &viewService;
    if (_autoRegister) viewService.RegisterHolder(_holder, GetObject());
}

bool ViewHolder::Register(const std::string& id) {
    return _viewService && _viewService->RegisterHolder(id, GetObject());
}

void ViewHolder::Unregister(const std::string& id) {
    if (_viewService) _viewService->UnregisterHolder(id);
}

void ViewHolder::OnDestroy() {
    for (Object* child : GetObject().Children()) {
        for (size_t index = 0; index < child->ComponentCount(); ++index) {
            if (auto* view = dynamic_cast<PooledViewBase*>(&child->ComponentAt(index))) {
                view->ReturnToPool();
                // One return per child is enough, so the search stops at its first view.
                break;
            }
        }
    }
    // Another holder may have taken the id first: its registration stays.
    if (_viewService && _viewService->HasHolder(_holder) && _viewService->GetHolder(_holder) == &GetObject())
        _viewService->UnregisterHolder(_holder);
}

}  // namespace Game::UI::Views

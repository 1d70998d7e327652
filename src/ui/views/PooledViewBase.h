#pragma once

#include "frame/pools/PoolReady.h"
#include "frame/views/ViewContracts.h"
#include "platform/assets/Asset.h"
#include "platform/canvas/Element.h"
#include "platform/scene/Component.h"
#include "ui/views/ViewAnimations.h"

namespace Game::Services {
class ViewService;
}

namespace Game::UI::Views {

/// A view that belongs to a pool; a holder returns such children to their pools when it ends.
class IPooledView {
public:
    virtual ~IPooledView() = default;
};

/// Base of pooled views: placed on top of a parent, switched on when handed out and off when returned. It goes back
/// once per hand-out, however many ways of leaving cross.
class PooledViewBase : public PoolReadyComponent, public IPooledView {
public:
    virtual bool IsSpawned() const { return GetObject().IsActive(); }
    /// Under the parent, at its origin, at scale 1 and above its siblings; none puts it at the top of the scene.
    void SetParent(Object* parent) override;
    void ReturnToPool() override;
    void OnDespawned() override;
    void OnSpawned() override;

    FIELDS(PooledViewBase, (PoolReadyComponent));

private:
    bool _handedOut = true;
};

/// A pooled view of the interface, with its rectangle.
class UiPooledViewBase : public PooledViewBase {
public:
    Element* RectTransform() const { return _rectTransform; }

    FIELDS(UiPooledViewBase, (PooledViewBase));

protected:
    /// Derived views wire their buttons here, after the base.
    void OnCreate() override;

private:
    Element* _rectTransform = nullptr;
};

/// A pooled view that an animation asset brings in and takes away, fading `MainContainer` and moving the panel.
class UiAnimatedPooledViewBase : public UiPooledViewBase, public IAnimatableView {
public:
    Group* MainCanvasGroup() const override { return MainContainer; }
    Object* Panel() const override { return panelRectTransform; }
    /// Stays until the next call, also for later hand-outs of the same instance.
    void SetAnimationOn(bool instant) override { _instant = instant; }
    /// A returned view finishes a hide under way at once, so that its callback still runs, once.
    void ReturnToPool() override;
    void OnDespawned() override;

    FIELDS(UiAnimatedPooledViewBase, (UiPooledViewBase), _animation, MainContainer, panelRectTransform);

protected:
    void PlayShow(std::function<void()> callback);
    void PlayHide(std::function<void()> callback);
    /// Ends both sequences without their callbacks.
    void DoReset();
    void OnDestroy() override { DoReset(); }

    Asset<AnimationAssetBase> _animation;
    Group* MainContainer = nullptr;
    Object* panelRectTransform = nullptr;

private:
    Subscription _hideSequence, _showSequence;
    std::function<void()> _pendingHide;
    bool _instant = false;
};

/// A view placed in a scene that animates like a pooled one but never goes to a pool.
class UiAnimatedViewBase : public Component, public IAnimatableView {
public:
    Group* MainCanvasGroup() const override { return MainContainer; }
    Object* Panel() const override { return panelRectTransform; }
    void SetAnimationOn(bool) override {}

    FIELDS(UiAnimatedViewBase, (Component), _animation, MainContainer, panelRectTransform);

protected:
    void PlayShow(std::function<void()> callback);
    void PlayHide(std::function<void()> callback);
    void DoReset();
    void OnDestroy() override { DoReset(); }

    Asset<AnimationAssetBase> _animation;
    Group* MainContainer = nullptr;
    Object* panelRectTransform = nullptr;

private:
    Subscription _showSequence, _hideSequence;
};

/// Names its object as a holder that views go under.
class ViewHolder final : public Component {
public:
    void Construct(Services::ViewService& viewService);
    bool Register(const std::string& id);
    void Unregister(const std::string& id);

    FIELDS(ViewHolder, (Component), _holder, _autoRegister);

private:
    void OnDestroy() override;

    std::string _holder;
    bool _autoRegister = true;
    Services::ViewService* _viewService = nullptr;
};

}  // namespace Game::UI::Views

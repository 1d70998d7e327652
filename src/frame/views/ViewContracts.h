#pragma once

#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "records/Namespaces.h"

namespace Platform {
class Group;
class Object;
}  // namespace Platform

// What the view service needs of interface views. The views themselves are the interface's; rules name them only
// by their declared classes.
namespace Game::UI::Views {

/// A record that fills a view.
class IViewData {
public:
    virtual ~IViewData() = default;
};

/// A view that comes and goes: shown with a callback for its closing, hidden by anyone.
class IView : public virtual Tracked {
public:
    virtual ~IView() = default;
    /// The id of the holder that it goes under by default.
    virtual std::string Holder() const = 0;
    virtual void Show(std::function<void()> onCloseCallback) = 0;
    /// A pooled view returns to its pool once it has gone.
    virtual void Hide() = 0;
};

/// A view filled from a record of its own.
template <class TData>
class IViewParameters {
public:
    virtual ~IViewParameters() = default;
    virtual void SetData(TData data) = 0;
    virtual const TData& Data() const = 0;
};

/// A view with show and hide animations.
class IAnimatableView {
public:
    virtual ~IAnimatableView() = default;
    /// What fades the whole view.
    virtual Group* MainCanvasGroup() const = 0;
    /// What moves and scales.
    virtual Object* Panel() const = 0;
    /// True shows and hides it at once, calling its callbacks straight away.
    virtual void SetAnimationOn(bool instant) = 0;
};

}  // namespace Game::UI::Views

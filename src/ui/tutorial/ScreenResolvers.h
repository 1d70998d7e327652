#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frame/tutorial/TutorialTargets.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/scene/World.h"

namespace Platform {
class Element;
class Visual;
}  // namespace Platform

namespace Game::UI::Helpers {

/// Screen geometry of interface elements and of things in the world, in screen units from the lower left.
struct RectExtensions {
    /// As laid out; the local rectangle, with an error, for an element on no canvas.
    static ::Platform::Rect ScreenRect(const Element& element);
    /// The box around the drawn bounds, seen by the main camera; zero without one.
    static ::Platform::Rect ScreenRect(const Visual& renderer);
    /// Where the main camera sees the object; zero without one.
    static Vec2 ScreenPos(const Object& node);
    /// The first renderer that shows, on the object or below it.
    static const Visual* FirstActiveRenderer(const Object& object);
};

struct ResolveHelpers {
    /// The first active one, or the first active one that the filter takes.
    template <class T>
    static T* FindObject(const World& world, const std::function<bool(const T&)>& filter) {
        for (T* found : world.FindAll<T>())
            if (!filter || filter(*found)) return found;
        return nullptr;
    }

    /// The object itself or the first below it of that name, depth first, inactive ones included.
    static Object* MatchChild(Object& object, const std::string& childName);
    static std::string Describe(bool hasFilter) { return hasFilter ? "set" : "none"; }
};

/// A target's screen rectangle: an interface element's own, or its named child's; a world object's drawn bounds, or
/// those of its named child. The zero rectangle, with a warning, when it is not found.
class ScreenRectResolver final : public IRectResolver {
public:
    explicit ScreenRectResolver(std::function<::Platform::Rect()> resolveScreenRect)
        : _resolveScreenRect(std::move(resolveScreenRect)) {}

    ::Platform::Rect Rect() const override { return _resolveScreenRect(); }

    template <class T>
    static std::shared_ptr<const IRectResolver> Create(const World& world, std::function<bool(const T&)> filter = {},
                                                       std::string childName = {}) {
        return std::make_shared<ScreenRectResolver>([&world, filter, childName]() -> ::Platform::Rect {
            T* found = ResolveHelpers::FindObject<T>(world, filter);
            return RectOf(found ? &found->GetObject() : nullptr, childName, TypeName<T>(), bool(filter));
        });
    }

private:
    static ::Platform::Rect RectOf(Object* object, const std::string& childName, std::string_view typeName,
                                   bool hasFilter);

    std::function<::Platform::Rect()> _resolveScreenRect;
};

class ScreenPositionResolver final : public IScreenPositionResolver {
public:
    explicit ScreenPositionResolver(std::function<Vec2()> resolveScreenPos)
        : _resolveScreenPos(std::move(resolveScreenPos)) {}

    Vec2 Position() const override { return _resolveScreenPos(); }

    template <class T>
    static std::shared_ptr<const IScreenPositionResolver> Create(const World& world,
                                                                 std::function<bool(const T&)> filter = {},
                                                                 std::string childName = {}) {
        return std::make_shared<ScreenPositionResolver>([&world, filter, childName]() -> Vec2 {
            T* found = ResolveHelpers::FindObject<T>(world, filter);
            if (!found) {
                Log::Warning("Cant resolve {} with filter:{} and child name {} ", TypeName<T>(),
                             ResolveHelpers::Describe(bool(filter)), childName);
                return {};
            }
            if (childName.empty()) return RectExtensions::ScreenPos(found->GetObject());
            if (Object* child = ResolveHelpers::MatchChild(found->GetObject(), childName))
                return RectExtensions::ScreenPos(*child);
            Log::Warning("ScreenPositionResolver -  cant find object of type {} and filter {}", TypeName<T>(),
                         ResolveHelpers::Describe(bool(filter)));
            return {};
        });
    }

private:
    std::function<Vec2()> _resolveScreenPos;
};

class TransformResolver final : public ITransformResolver {
public:
    explicit TransformResolver(std::function<Object*()> resolveElement) : _resolveElement(std::move(resolveElement)) {}

    Object* Transform() const override { return _resolveElement(); }

    template <class T>
    static std::shared_ptr<const ITransformResolver> Create(const World& world,
                                                            std::function<bool(const T&)> filter = {},
                                                            std::string childName = {}) {
        return std::make_shared<TransformResolver>([&world, filter, childName]() -> Object* {
            T* found = ResolveHelpers::FindObject<T>(world, filter);
            if (!found) {
                Log::Warning("Cant resolve {} with filter:{} and child name {} ", TypeName<T>(),
                             ResolveHelpers::Describe(bool(filter)), childName);
                return nullptr;
            }
            return childName.empty() ? &found->GetObject() : ResolveHelpers::MatchChild(found->GetObject(), childName);
        });
    }

private:
    std::function<Object*()> _resolveElement;
};

class UiMoveResolver final : public IUIMoveResolver {
public:
    explicit UiMoveResolver(std::function<TutorialUi::IUIElementMove*()> resolveMoveElement)
        : _resolveMoveElement(std::move(resolveMoveElement)) {}

    TutorialUi::IUIElementMove* MoveElementHandler() const override { return _resolveMoveElement(); }

    template <class T>
    static std::shared_ptr<const IUIMoveResolver> Create(const World& world,
                                                         std::function<bool(const T&)> filter = {}) {
        return std::make_shared<UiMoveResolver>([&world, filter]() -> TutorialUi::IUIElementMove* {
            T* found = ResolveHelpers::FindObject<T>(world, filter);
            if (!found) {
                Log::Warning("Cant resolve {} with filter:{}  ", TypeName<T>(), ResolveHelpers::Describe(bool(filter)));
                return nullptr;
            }
            return found->GetObject().template Find<TutorialUi::IUIElementMove>();
        });
    }

private:
    std::function<TutorialUi::IUIElementMove*()> _resolveMoveElement;
};

}  // namespace Game::UI::Helpers

namespace Game::UI::TutorialUi {

/// One hole of the fade mask, measured when the mask is built: a rectangle, a circle round the target, or a stadium
/// (a rectangle with round ends). Edges and centres are in mask texels; `Init`'s scale is texels per screen unit.
struct TutorialFadeTargetInfo {
    TutorialFadeTargetInfo(std::shared_ptr<const Helpers::IRectResolver> rectResolver, bool useCircle, bool useEllipse,
                           float overScale)
        : _rectResolver(std::move(rectResolver)), UseCircle(useCircle), UseEllipse(useEllipse), OverScale(overScale) {}

    void Init(float scale);
    /// Whether the texel lies inside the hole; a hole whose target was not found is skipped by the caller.
    bool InBounds(int x, int y) const;

    std::shared_ptr<const Helpers::IRectResolver> _rectResolver;
    bool UseCircle = false;
    bool UseEllipse = false;
    float OverScale = 1;
    bool IsZero = true;
    ::Platform::Rect Rect;
    Vec2 RectCenter{};
    Vec2 RectCenterScaled{};
    float RectCenterScaledX = 0, RectCenterScaledY = 0;
    float RectScaledMaxY = 0, RectScaledMaxX = 0, RectScaledMinY = 0, RectScaledMinX = 0;
    float RectScaledCircledMaxX = 0, RectScaledCircledMaxY = 0, RectScaledCircledMinX = 0, RectScaledCircledMinY = 0;
    float EffectiveRadius = 0;
    float EffectiveRadiusScaledSquared = 0;
    float EffectiveEllipseRadiusScaled = 0;
    float EffectiveEllipseScaledSquared = 0;
    Vec2 RectEllipseCenter1Scaled{};
    Vec2 RectEllipseCenter2Scaled{};
};

}  // namespace Game::UI::TutorialUi

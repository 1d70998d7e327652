#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "records/Namespaces.h"

namespace Platform {
class Object;
}

namespace Game::UI::TutorialUi {

/// An interface element that can be lifted onto another parent, the tutorial's layer, and put back.
class IUIElementMove {
public:
    virtual ~IUIElementMove() = default;
    virtual void Move(::Platform::Object& newParent) = 0;
    virtual void RestoreState() = 0;
};

/// Where a text hint or the talking head sits beside its target.
enum class ElementAlign { Top = 0, Bottom = 1, Right = 2, Left = 3, Auto = 4 };
/// The corner from which the pointing finger points.
enum class FingerSide { LeftBottom = 0, RightBottom = 1, LeftTop = 2, RightTop = 3 };

}  // namespace Game::UI::TutorialUi

namespace Game::UI::Helpers {

/// Finds a target anew at every read, since the steps that point at things are built long before they exist. A
/// target that is not there reads as the zero value.
class IRectResolver {
public:
    virtual ~IRectResolver() = default;
    /// In screen units from the lower left.
    virtual ::Platform::Rect Rect() const = 0;
};

class IScreenPositionResolver {
public:
    virtual ~IScreenPositionResolver() = default;
    virtual ::Platform::Vec2 Position() const = 0;
};

class ITransformResolver {
public:
    virtual ~ITransformResolver() = default;
    virtual ::Platform::Object* Transform() const = 0;
};

class IUIMoveResolver {
public:
    virtual ~IUIMoveResolver() = default;
    virtual TutorialUi::IUIElementMove* MoveElementHandler() const = 0;
};

/// Whether a rectangle read from a resolver means "not found": its corner at exactly zero.
inline bool IsZeroRect(const ::Platform::Rect& rect) {
    return rect.X == 0 && rect.Y == 0;
}

}  // namespace Game::UI::Helpers

namespace Game::Scenarios {

enum class HighlightShape { Rectangle = 0, Circle = 1, Ellipse = 2 };

/// One hole of the tutorial's fade mask. The overlay reads the resolver when it builds the mask.
struct HighLightTarget {
    HighLightTarget() = default;
    HighLightTarget(std::shared_ptr<const ::Game::UI::Helpers::IRectResolver> targetResolver, HighlightShape shape,
                    float scale = 1)
        : TargetResolver(std::move(targetResolver)), Shape(shape), Scale(scale) {}

    std::shared_ptr<const ::Game::UI::Helpers::IRectResolver> TargetResolver;
    HighlightShape Shape = HighlightShape::Rectangle;
    float Scale = 1;
};

}  // namespace Game::Scenarios

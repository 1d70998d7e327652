/*
 * Turns tutorial targets into screen geometry, then into holes that can be tested texel by texel.
 * RectOf takes the object a resolver found and measures it as an interface element if it has one,
 * otherwise through the renderer that draws it. TutorialFadeTargetInfo::Init pulls such a
 * rectangle from its resolver and precomputes scaled edges, centres and squared radii, which
 * InBounds then only reads. Init therefore has to run first, and again whenever the target moves
 * or the scale changes. Failed lookups travel as a zero rectangle rather than as an error.
 */
#include "ui/tutorial/ScreenResolvers.h"

#include <cmath>

#include "platform/canvas/Element.h"
#include "platform/render/Camera.h"
#include "platform/render/Stage.h"
#include "platform/render/Visual.h"

namespace Game::UI::Helpers {
namespace {

// May give null, so both callers test the result before projecting anything.
Camera* MainCamera(const Object& object) {
    return object.GetWorld().Get<Stage>().MainCamera();
}

}  // namespace

::Platform::Rect RectExtensions::ScreenRect(const Element& element) {
    if (!element.GetObject().FindAbove<Canvas>()) {
        Log::Error("parent canvas not found");
        return {0, 0, element.Size().x, element.Size().y};
    }
    return element.ScreenRect();
}

::Platform::Rect RectExtensions::ScreenRect(const Visual& renderer) {
    const Camera* camera = MainCamera(renderer.GetObject());
    if (!camera) return {};
    const Bounds bounds = renderer.WorldBounds();
    const Vec3 center = bounds.Center(), extents = bounds.Extents();
    // Starts inverted so that the first corner replaces both limits. lowest() is needed because
    // min() of a float is a tiny positive number, which would lose corners at negative
    // coordinates.
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const float x : {1.0f, -1.0f}) {
        for (const float y : {1.0f, -1.0f}) {
            for (const float z : {1.0f, -1.0f}) {
                // All eight corners are projected, since under a turned or perspective camera any
                // of them can be the outermost on screen.
                const Vec2 seen(camera->WorldToScreen(center + extents * Vec3(x, y, z)));
                min = glm::min(min, seen);
                max = glm::max(max, seen);
            }
        }
    }
    return ::Platform::Rect::Between(min, max);
}

Vec2 RectExtensions::ScreenPos(const Object& node) {
    const Camera* camera = MainCamera(node);
    return camera ? Vec2(camera->WorldToScreen(node.Position())) : Vec2(0);
}

const Visual* RectExtensions::FirstActiveRenderer(const Object& object) {
    for (const Visual* visual : object.FindAllBelow<Visual>())
        if (visual->IsEnabled() && visual->GetObject().IsActive()) return visual;
    return nullptr;
}

// An empty name gives null, just like a name that is not found; callers that treat the two
// differently must check the name themselves.
Object* ResolveHelpers::MatchChild(Object& object, const std::string& childName) {
    return childName.empty() ? nullptr : object.FindNamed(childName);
}

::Platform::Rect ScreenRectResolver::RectOf(Object* object, const std::string& childName, std::string_view typeName,
                                            bool hasFilter) {
    if (!object) {
        Log::Warning("Cant resolve {} with filter:{} and child name {} ", typeName, ResolveHelpers::Describe(hasFilter),
                     childName);
        return {};
    }
    if (const Element* element = object->Find<Element>()) {
        // An interface element stands for itself when it has no child of that name.
        Object* child = ResolveHelpers::MatchChild(*object, childName);
        // A child that exists but carries no Element also falls back to the parent element,
        // without a warning.
        const Element* childElement = child ? child->Find<Element>() : nullptr;
        return RectExtensions::ScreenRect(childElement ? *childElement : *element);
    }
    // The empty name is handled here because MatchChild would answer null and the object itself
    // would be reported as missing.
    Object* target = childName.empty() ? object : ResolveHelpers::MatchChild(*object, childName);
    if (!target) {
        Log::Warning("ScreenRectResolver -  cant find object of type {} and filter {}", typeName,
                     ResolveHelpers::Describe(hasFilter));
        return {};
    }
    // Something in the world that draws nothing has no rectangle.
    const Visual* renderer = RectExtensions::FirstActiveRenderer(*target);
    return renderer ? RectExtensions::ScreenRect(*renderer) : ::Platform::Rect{};
}

}  // namespace Game::UI::Helpers

namespace Game::UI::TutorialUi {

void TutorialFadeTargetInfo::Init(float scale) {
    Rect = _rectResolver ? _rectResolver->Rect() : ::Platform::Rect{};
    IsZero = Helpers::IsZeroRect(Rect);
    // Leaves the remaining fields as they were, so IsZero must be checked before InBounds is
    // trusted.
    if (IsZero) return;
    RectCenter = Rect.Center();
    RectCenterScaled = RectCenter * scale;
    RectScaledMaxY = Rect.Max().y * scale;
    RectScaledMinY = Rect.Y * scale;
    RectScaledMaxX = Rect.Max().x * scale;
    RectScaledMinX = Rect.X * scale;
    if (UseCircle) {
        // For a square target and no over-scale the circle touches the square's sides.
        const float diagonal = std::hypot(Rect.Width, Rect.Height);
        // A 30 by 40 target has a diagonal of 50 and, at OverScale 1, a radius of about 17.7. The
        // middles of its short sides, 20 from the centre, then stay outside the circle.
        EffectiveRadius = OverScale * diagonal * 0.5f * 1.4142135f * 0.5f;
        RectCenterScaledX = RectCenterScaled.x;
        RectCenterScaledY = RectCenterScaled.y;
        RectScaledCircledMaxX = RectCenterScaledX + EffectiveRadius;
        RectScaledCircledMinX = RectCenterScaledX - EffectiveRadius;
        RectScaledCircledMaxY = RectCenterScaledY + EffectiveRadius;
        RectScaledCircledMinY = RectCenterScaledY - EffectiveRadius;
        EffectiveRadiusScaledSquared = scale * scale * EffectiveRadius * EffectiveRadius;
    }
    if (UseEllipse) {
        const bool wide = Rect.Height < Rect.Width;
        // Half the shorter side, in texels. A 200 by 100 target at scale 0.5 gets radius 25,
        // leaving a straight part 50 long between the round ends; a square leaves none, and both
        // centres coincide.
        const float radius = 0.5f * scale * (wide ? Rect.Height : Rect.Width);
        EffectiveEllipseRadiusScaled = radius;
        EffectiveEllipseScaledSquared = radius * radius;
        if (wide) {
            // The edges move inward before the centres are taken from them. Init recomputes the
            // edges from Rect each time, so repeated calls do not shrink the hole further.
            RectScaledMinX += radius;
            RectScaledMaxX -= radius;
            RectEllipseCenter1Scaled = {RectScaledMinX, RectCenterScaled.y};
            RectEllipseCenter2Scaled = {RectScaledMaxX, RectCenterScaled.y};
        } else {
            RectScaledMaxY -= radius;
            RectScaledMinY += radius;
            RectEllipseCenter1Scaled = {RectCenterScaled.x, RectScaledMaxY};
            RectEllipseCenter2Scaled = {RectCenterScaled.x, RectScaledMinY};
        }
    }
}

bool TutorialFadeTargetInfo::InBounds(int texelX, int texelY) const {
    const float x = static_cast<float>(texelX), y = static_cast<float>(texelY);
    // The circle wins when both shape flags are set.
    if (UseCircle) {
        if (x > RectScaledCircledMaxX || x < RectScaledCircledMinX || y > RectScaledCircledMaxY ||
            y < RectScaledCircledMinY)
            return false;
        const float dx = RectCenterScaledX - x, dy = RectCenterScaledY - y;
        return dx * dx + dy * dy < EffectiveRadiusScaledSquared;
    }
    // Strict comparisons leave texels exactly on an edge out of the rectangle. For a stadium these
    // are the inset edges, and the end discs cover the seams.
    const bool inRect = RectScaledMinX < x && x < RectScaledMaxX && RectScaledMinY < y && y < RectScaledMaxY;
    if (!UseEllipse || inRect) return inRect;
    const auto within = [&](Vec2 center) {
        const float dx = center.x - x, dy = center.y - y;
        return dx * dx + dy * dy < EffectiveEllipseScaledSquared;
    };
    return within(RectEllipseCenter1Scaled) || within(RectEllipseCenter2Scaled);
}

}  // namespace Game::UI::TutorialUi

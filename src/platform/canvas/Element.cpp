/*
 * Works out where elements lie from their anchors, pivot, position and size, and converts screen
 * points to their own space. The setters only store values; Arrange turns them into a rectangle
 * and an object position, and keeps the parent's rectangle so that PlaceAt can repeat the work
 * between layouts. Canvases join and leave the CanvasSystem as they are enabled and disabled.
 */
#include "platform/canvas/Element.h"

#include "platform/canvas/CanvasSystem.h"
#include "platform/scene/World.h"

namespace Platform {

void Element::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

void Element::SetPivot(Vec2 pivot) {
    _pivot = pivot;
}

void Element::SetPosition(Vec2 position) {
    _position = position;
}

void Element::SetSize(Vec2 size) {
    _size = size;
}

void Element::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    _position = Vec2(0);
    _size = Vec2(0);
}

Rect Element::PlaceIn(const Rect& parentRect, Vec2& pivotPoint) const {
    const Vec2 from = parentRect.Min() + parentRect.Size() * _anchorMin;
    const Vec2 to = parentRect.Min() + parentRect.Size() * _anchorMax;
    // In a 200 by 100 parent at the origin, anchors (0, 0) and (1, 1), size [-48, -48] and a
    // middle pivot give 152 by 52, the pivot at (100, 50) and the rectangle (-76, -26, 152, 52).
    const Vec2 size = to - from + _size;
    pivotPoint = from + (to - from) * _pivot + _position;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void Element::Arrange(const Rect& parentRect) {
    Vec2 pivotPoint;
    _rect = PlaceIn(parentRect, pivotPoint);
    _parentRect = parentRect;
    Object& object = GetObject();
    const Vec3 wanted(pivotPoint, object.LocalPosition().z);
    if (object.LocalPosition() != wanted) object.SetLocalPosition(wanted);
}

Rect Element::ScreenRect() const {
    const Mat4& matrix = GetObject().Matrix();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // All four corners count, since the object may be turned: a 100 by 100 square at 45 degrees
    // covers about 141 by 141.
    for (const Vec2 corner : {_rect.Min(), _rect.Max(), Vec2(_rect.X, _rect.Max().y), Vec2(_rect.Max().x, _rect.Y)}) {
        const Vec2 point(matrix * Vec4(corner, 0, 1));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::Between(low, high);
}

void Element::PlaceAt(Vec2 screenPoint) {
    const Object* parent = GetObject().Parent();
    const Vec2 inParent = parent ? Vec2(parent->ToLocal(Vec3(screenPoint, 0))) : screenPoint;
    Vec2 pivotPoint;
    PlaceIn(_parentRect, pivotPoint);
    // The position adds one to one to the pivot point, so the gap between the two is the whole
    // correction.
    _position += inParent - pivotPoint;
    Arrange(_parentRect);
}

Vec2 Element::ToLocal(Vec2 screenPoint) const {
    return Vec2(GetObject().ToLocal(Vec3(screenPoint, 0)));
}

bool Element::Contains(Vec2 screenPoint) const {
    const Vec2 local = ToLocal(screenPoint);
    return local.x >= _rect.X && local.y >= _rect.Y && local.x <= _rect.Max().x && local.y <= _rect.Max().y;
}

void Canvas::OnEnable() {
    GetWorld().Get<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() {
    GetWorld().Get<CanvasSystem>().Remove(*this);
}

bool IsInteractableAt(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const Group* group = at->Find<Group>(); group && group->IsEnabled() && !group->IsInteractable())
            return false;
        // Tested after the group, so a group on the canvas root itself still counts and those
        // above it do not.
        if (at->Find<Canvas>()) break;
    }
    return true;
}

}  // namespace Platform

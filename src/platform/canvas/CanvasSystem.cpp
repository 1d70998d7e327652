/*
 * Lays out and paints the canvases and passes fingers, wheel and keys to the elements under them.
 * In the input phase it starts the input's frame and then handles fingers, wheel and typing,
 * finding targets with GraphicAt in the canvas order left by the last layout. In the layout phase
 * LayOut sorts the canvases, arranges each tree from the root down, and paints it into the shared
 * drawing. Hit walks a tree in the reverse of Paint's order, so the graphic painted last is found
 * first. _held ties each finger to the Touchable that took its press until it is released.
 */
#include "platform/canvas/CanvasSystem.h"

#include "platform/assets/TypeTable.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/TextField.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

/// The nearest enabled component of a kind on the object or above it, within its canvas, that `take` accepts.
template <class T, class Take>
T* NearestAbove(Object& start, Take&& take) {
    for (Object* at = &start; at; at = at->Parent()) {
        for (std::size_t index = 0; index < at->ComponentCount(); ++index) {
            T* found = dynamic_cast<T*>(&at->ComponentAt(index));
            if (found && found->IsEnabled() && take(*found)) return found;
        }
        // Stops only after the canvas's own object has been searched, so components beside the
        // Canvas are found too.
        if (at->Find<Canvas>()) break;
    }
    return nullptr;
}

// A switched-off Clip or ScrollView doesn't clip. Paint and Hit both ask here, so what is cut from
// view can't be touched either.
bool Clips(const Object& object) {
    const Clip* clip = object.Find<Clip>();
    const ScrollView* scroll = object.Find<ScrollView>();
    return (clip && clip->IsEnabled()) || (scroll && scroll->IsEnabled());
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    // The upper corner is held at or above the lower one, so rectangles that don't meet give an
    // empty one rather than a negative size.
    const Vec2 low = glm::max(a->Min(), b.Min()), high = glm::max(low, glm::min(a->Max(), b.Max()));
    return Rect::Between(low, high);
}

std::filesystem::path SpriteCacheIn(const std::filesystem::path& cacheFolder) {
    // An empty folder stays empty; appending to it would give a relative path named sprites.
    return cacheFolder.empty() ? cacheFolder : cacheFolder / "sprites";
}

}  // namespace

CanvasSystem::CanvasSystem(World& world, Scheduler& scheduler, Input& input, Assets& assets)
    : _world(world), _input(input), _sprites(assets, SpriteCacheIn(world.Settings().CacheFolder)) {
    // Each frame's input is taken first of all, so that everything in the frame sees the same fingers.
    _subscriptions += scheduler.On(Phase::Input)
                          .Subscribe(
                              [this] {
                                  // This order matters: the frame must begin before its touches
                                  // are read, and a press may move the focus, which decides the
                                  // field that gets this frame's keystrokes.
                                  _input.BeginFrame();
                                  HandleFingers();
                                  Wheel();
                                  Type();
                              },
                              true);
    _subscriptions += scheduler.On(Phase::Layout).Subscribe([this] { LayOut(); });
    // Only leaves a mark; the next LayOut does the work.
    _subscriptions += world.SceneChanged().Subscribe([this] { _lookingForUnseen = true; });
}

CanvasSystem::~CanvasSystem() = default;

Fonts& CanvasSystem::GetFonts() {
    // Made on first use and kept from then on.
    if (!_fonts) _fonts = std::make_unique<Fonts>();
    return *_fonts;
}

void CanvasSystem::Add(Canvas& canvas) {
    _canvases.push_back(&canvas);
}

// Leaves both lists, since _ordered lives on between layouts and GraphicAt would otherwise follow
// a pointer to a canvas that is gone.
void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    std::erase(_ordered, &canvas);
}

// The nearest object with a Canvas, counting the given one, or null when there is none.
Object* CanvasSystem::CanvasRootOf(const Object& object) const {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (at->Find<Canvas>()) return const_cast<Object*>(at);
    }
    return nullptr;
}

void CanvasSystem::LayOut() {
    // Sorted in place by insertion, which keeps the order of coming among equals and needs no buffer.
    _ordered = _canvases;
    for (std::size_t index = 1; index < _ordered.size(); ++index) {
        for (std::size_t at = index; at > 0 && _ordered[at - 1]->Order() > _ordered[at]->Order(); --at) {
            std::swap(_ordered[at - 1], _ordered[at]);
        }
    }
    _drawing.Clear();
    // The first layout of a new scene shows which large sprites the last one alone needed.
    const bool looking = std::exchange(_lookingForUnseen, false);
    if (looking) _sprites.LookForUnseen();
    const Vec2 screen = _world.Settings().ScreenSize;
    for (Canvas* canvas : _ordered) {
        Object& root = canvas->GetObject();
        if (!root.IsActive() || root.Parent() == nullptr) continue;
        // A canvas lies on the screen's plane with its lower left corner at the origin.
        if (Vec2(root.Position()) != Vec2(0)) root.SetPosition(Vec3(0, 0, root.Position().z));
        const Rect whole{0, 0, screen.x, screen.y};
        if (Element* element = root.Find<Element>()) element->Cover(whole);
        if (const Stack* stack = root.Find<Stack>()) stack->Arrange(whole);
        // The whole tree is arranged before any of it is painted, because Paint clips by the
        // elements' final rectangles.
        Arrange(root, whole);
        Paint(root, 1);
    }
    // Comes after the last canvas, so that all of this layout's painting lies between the two
    // sprite calls.
    if (looking) _sprites.LetUnseenGo();
    _drawing.Finish();
}

// Works from parent to child: the rectangle is in the object's own space, and each child's must be
// settled before its children are placed in it.
void CanvasSystem::Arrange(Object& object, const Rect& parentRect) {
    for (std::size_t index = 0; index < object.ChildCount(); ++index) {
        Object& child = object.Child(index);
        if (!child.IsSwitchedOn()) continue;
        Element* element = child.Find<Element>();
        if (!element) {
            // A bare object passes its parent's rectangle on, as it lies in its own space.
            const Vec2 offset(child.LocalPosition());
            // With the child at (10, 5), a parent rectangle starting at (0, 0) starts at (-10, -5)
            // for the child and keeps its size.
            Arrange(child, {parentRect.X - offset.x, parentRect.Y - offset.y, parentRect.Width, parentRect.Height});
            continue;
        }
        if (const FitToContent* fit = child.Find<FitToContent>()) {
            // Only where the anchors meet is the size a length; elsewhere it is what the element adds to their span.
            const Vec2 size = element->SizeDelta(), fitted = fit->Fitted(size);
            const glm::bvec2 meet = glm::equal(element->AnchorMin(), element->AnchorMax());
            // Each axis is decided alone: with anchors 0 and 1 across and 0.5 twice upwards, only
            // the height is fitted. This comes before the element is arranged, which then uses the
            // new size.
            element->SetSize({meet.x ? fitted.x : size.x, meet.y ? fitted.y : size.y});
        }
        element->Arrange(parentRect);
        // The stack needs the element's finished rectangle, and has its turn before the walk goes
        // on into the children.
        if (const Stack* stack = child.Find<Stack>()) stack->Arrange(element->LocalRect());
        Arrange(child, element->LocalRect());
    }
}

void CanvasSystem::Paint(Object& object, float alpha) {
    // Groups multiply on the way down, so 0.5 inside 0.5 paints at 0.25.
    if (const Group* group = object.Find<Group>(); group && group->IsEnabled()) alpha *= group->Alpha();
    // Skips the children as well, and leaves before the clip is touched, so there is nothing to
    // restore.
    if (alpha <= 0) return;
    // Remembered so that the clip set here ends with this object's subtree and doesn't reach its
    // siblings.
    const std::optional<Rect> outer = _drawing.CurrentClip();
    if (Clips(object)) {
        if (const Element* element = object.Find<Element>()) _drawing.SetClip(Intersect(outer, element->ScreenRect()));
    }
    // An object's own graphics come first, so its children are painted over them.
    for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
        if (auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(index)); graphic && graphic->IsRunning()) {
            graphic->Paint(_drawing, *this, alpha);
        }
    }
    for (std::size_t index = 0; index < object.ChildCount(); ++index) {
        if (Object& child = object.Child(index); child.IsSwitchedOn()) Paint(child, alpha);
    }
    _drawing.SetClip(outer);
}

// Returns the topmost graphic at a point on the screen, or null. A group that takes no touches
// shuts out its whole subtree, and so does a clip that doesn't contain the point.
Graphic* CanvasSystem::Hit(Object& object, Vec2 point) {
    if (!object.IsSwitchedOn()) return nullptr;
    if (const Group* group = object.Find<Group>(); group && group->IsEnabled() && !group->TakesTouches())
        return nullptr;
    if (Clips(object)) {
        if (const Element* element = object.Find<Element>(); element && !element->Contains(point)) return nullptr;
    }
    // Children before the object's own components, and both from last to first, as later ones are
    // painted on top.
    for (std::size_t index = object.ChildCount(); index-- > 0;) {
        if (Graphic* hit = Hit(object.Child(index), point)) return hit;
    }
    for (std::size_t index = object.ComponentCount(); index-- > 0;) {
        auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(index));
        if (graphic && graphic->IsRunning() && graphic->TakesTouches() &&
            graphic->Hits(graphic->GetElement().ToLocal(point), *this)) {
            return graphic;
        }
    }
    return nullptr;
}

Graphic* CanvasSystem::GraphicAt(Vec2 point) {
    // Backwards from the highest order. A canvas added since the last layout isn't in the list yet
    // and can't be hit.
    for (auto canvas = _ordered.rbegin(); canvas != _ordered.rend(); ++canvas) {
        Object& root = (*canvas)->GetObject();
        if (!root.IsActive()) continue;
        if (Graphic* hit = Hit(root, point)) return hit;
    }
    return nullptr;
}

void CanvasSystem::Focus(TextField* field) {
    TextField* old = _focused.Get();
    // Focusing the same field again tells it nothing.
    if (old == field) return;
    // Stored before either field is told, so a call back into Focus already sees the new one.
    _focused = field;
    if (old) old->SetFocused(false);
    if (field) field->SetFocused(true);
    // Also withdraws the wish for text when the focus goes to nothing.
    _input.SetWantsText(field != nullptr);
}

void CanvasSystem::Press(const Touch& touch) {
    Graphic* graphic = GraphicAt(touch.Position);
    if (DropDown* open = _openDropDown.Get()) {
        // The list is tested separately from the drop-down's own object, since it need not lie
        // within it.
        const bool onIt = graphic && (graphic->GetObject().IsWithin(open->GetObject()) ||
                                      (open->List() && graphic->GetObject().IsWithin(*open->List())));
        if (!onIt) {
            open->SetOpen(false);
            // The tap that closes the list does nothing else.
            return;
        }
    }
    if (!graphic) {
        Focus(nullptr);
        return;
    }
    // The graphic that was hit need not react itself: a press on a label goes to the button above
    // it.
    Touchable* touched = NearestAbove<Touchable>(graphic->GetObject(), [](Touchable& each) { return each.Accepts(); });
    // The focus stays only when the press lands on the focused field itself.
    if (_focused && touched != static_cast<Touchable*>(_focused.Get())) Focus(nullptr);
    // A graphic with nothing touchable above it still uses up the press; nothing behind it is
    // tried.
    if (!touched) return;
    const Pointer pointer{touch.FingerId, touch.Position, touch.Position, Vec2(0)};
    _held.push_back({touch.FingerId, touched, pointer});
    touched->OnPress(pointer);
}

void CanvasSystem::HandleFingers() {
    for (const Touch& touch : _input.Touches()) {
        if (touch.Began) Press(touch);
        // Looked up after Press, which may just have added the entry. A finger that pressed
        // nothing has none and is skipped.
        const auto held = std::ranges::find(_held, touch.FingerId, &Held::FingerId);
        if (held == _held.end()) continue;
        // The movement must be taken before the old position is overwritten.
        held->State.Moved = touch.Position - held->State.Position;
        held->State.Position = touch.Position;
        Touchable* owner = held->Owner.Get();
        // Measured from where the finger went down and decided once: after the first crossing the
        // finger counts as dragging and no new owner is sought.
        if (owner && !held->Dragging && Distance(held->State.Start, touch.Position) > DragDistance) {
            held->Dragging = true;
            // The search begins at the owner, so one that drags by itself keeps the finger.
            Touchable* dragger = NearestAbove<Touchable>(
                owner->GetObject(), [](Touchable& each) { return each.Drags() && each.Accepts(); });
            if (dragger && dragger != owner) {
                // Let go as cancelled and not inside, so that a button pressed at the start of a
                // scroll can tell this from a tap.
                owner->OnRelease(held->State, false, true);
                Pointer start = held->State;
                // The new owner is pressed where the finger first went down, and the OnMove below
                // then brings it to the present place, so the distance already covered isn't lost.
                start.Position = start.Start;
                dragger->OnPress(start);
                held->Owner = dragger;
                owner = dragger;
            }
        }
        if (owner) owner->OnMove(held->State);
        // The last position has gone out through OnMove by now. A finger whose owner is gone is
        // dropped without a release.
        if (touch.Ended || !owner) {
            if (owner) {
                const Element* element = owner->GetObject().Find<Element>();
                const bool inside = element && element->Contains(touch.Position);
                owner->OnRelease(held->State, inside, touch.Cancelled);
            }
            _held.erase(std::ranges::find(_held, touch.FingerId, &Held::FingerId));
        }
    }
    // Fingers that the input no longer knows were let go without a word.
    std::erase_if(_held, [this](const Held& held) { return _input.FindTouch(held.FingerId) == nullptr; });
}

void CanvasSystem::Wheel() {
    const WheelTurn& wheel = _input.Wheel();
    if (wheel.Notches == 0) return;
    if (Graphic* graphic = GraphicAt(wheel.Position)) {
        // The innermost enabled view takes the whole turn, and views round it get none of it.
        if (ScrollView* scroll = NearestAbove<ScrollView>(graphic->GetObject(), [](ScrollView&) { return true; }))
            scroll->Wheel(wheel.Notches);
    }
}

void CanvasSystem::Type() {
    if (TextField* field = _focused.Get()) {
        // A field whose object has become inactive loses the focus, and this frame's keystrokes
        // don't reach it.
        if (!field->GetObject().IsActive()) {
            Focus(nullptr);
        } else if (!_input.Keystrokes().empty()) {
            field->Type(_input);
        }
    }
}

void AddCanvas(Scope& systems, TypeTable& types) {
    systems.Add<Input>();
    // Eager, since it begins each frame's input.
    systems.Add<CanvasSystem>().Eager();
    types.Add<Element, Canvas, Group, Clip, Stack, FitToContent, Image, Label, Button, Toggle, ScrollView, TextField,
              DropDown>();
}

}  // namespace Platform

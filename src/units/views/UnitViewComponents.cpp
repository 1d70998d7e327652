/*
 * Changes how a unit looks in answer to its messages. Construct subscribes private methods that
 * switch objects on and off or animate a line, while the rotation component works from the late
 * frame instead. Object lists may hold null entries, which are skipped.
 */
#include "units/views/UnitViewComponents.h"

#include "platform/core/RandomSource.h"
#include "platform/render/Line.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"
#include "units/contracts/UnitEvents.h"

namespace Game::Battle::ViewComponents {

// Looks

void RandomFormSwitcher::Construct(UnitMessenger& unitMessenger, RandomSource& random) {
    _random = &random;
    if (_dressParts.empty()) return;
    _initialized = unitMessenger.Subscribe<UnitInitializedEvent>([this] { Dress(); });
}

void RandomFormSwitcher::Dress() {
    const int parts = static_cast<int>(_dressParts.size());
    // One draw more than there are looks: that one leaves the unit in its plain look.
    const int chosen = _random->Below(0, 1000000) % (parts + 1);
    // With 3 parts the draw is 0 to 3: a 2 shows index 1 and hides the others, and a 0 equals no
    // index + 1, so every part is hidden.
    for (int index = 0; index < parts; ++index) {
        if (Object* part = _dressParts[static_cast<size_t>(index)]) part->SetActive(chosen == index + 1);
    }
}

// The rush

void RamVfxSwitcher::Construct(UnitMessenger& unitMessenger) {
    _subscriptions += unitMessenger.Subscribe<RushEnabledEvent>([this] { Show(true); });
    _subscriptions += unitMessenger.Subscribe<RushDisabledEvent>([this] { Show(false); });
    // A unit that died while rushing has had no end of its rush: each spawn starts out of one.
    _subscriptions += unitMessenger.Subscribe<UnitSpawnStartedEvent>([this] { Show(false); });
}

void RamVfxSwitcher::Show(bool rushing) {
    // The outgoing set is hidden before the other is shown, so an object listed in both ends up
    // visible.
    for (Object* object : rushing ? _rushDisabledObjects : _rushEnabledObjects) {
        if (object) object->SetActive(false);
    }
    for (Object* object : rushing ? _rushEnabledObjects : _rushDisabledObjects) {
        if (object) object->SetActive(true);
    }
}

void RushPreparingDisplay::Construct(UnitMessenger& unitMessenger) {
    // Without a line nothing is subscribed, which is why ShowLine and HideLine can use the pointer
    // unchecked.
    if (!_lineRenderer) return;
    // Read before any glide moves the first point, as ShowLine needs this resting place as its
    // goal every time.
    if (!_lineRenderer->Points().empty()) _start = _lineRenderer->Points().front();
    HideLine();
    _subscriptions += unitMessenger.Subscribe<RushPreparingEvent>([this] { ShowLine(); });
    _subscriptions += unitMessenger.Subscribe<RushEnabledEvent>([this] { HideLine(); });
    _subscriptions += unitMessenger.Subscribe<UnitIsDeadEvent>([this] { HideLine(); });
}

void RushPreparingDisplay::ShowLine() {
    Line& line = *_lineRenderer;
    if (line.Points().size() < 2) return;
    line.GetObject().SetActive(true);
    const Vec3 far = line.Points()[1];
    Handle<Line> held(&line);
    // Only point 0 moves, from the far end to its resting place, so the line starts with no length
    // and reaches full length after half a second. The handle lets a step that comes after the
    // line is gone do nothing.
    _grow = Glide(far, _start, GrowSeconds, [held](Vec3 point) {
                if (held) held->SetPoint(0, point);
            }).Play(*this);
}

void RushPreparingDisplay::HideLine() {
    // The glide is dropped along with the line, so it does not go on moving a point that nobody
    // sees.
    _grow = {};
    _lineRenderer->GetObject().SetActive(false);
}

// Rotation

void RotationFreezer::OnLateFrame() {
    // Written again each late frame, because a parent that turned during the frame has carried
    // this object with it.
    GetObject().SetRotation(_rotationToFreeze);
}

}  // namespace Game::Battle::ViewComponents

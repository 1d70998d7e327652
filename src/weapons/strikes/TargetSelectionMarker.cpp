/*
 * Keeps a ring at a picked target's position, late in the frame, from Init until the marker goes
 * back to its pool. Init sizes and tints it and turns following on; OnDespawned turns that off, so
 * a pooled marker stays put. Children are found by name, and an empty name leaves its step out.
 */
#include "weapons/strikes/TargetSelectionMarker.h"

#include "platform/render/Visual.h"
#include "platform/scene/Object.h"

namespace Game::Battle::Weapons {

Object* TargetSelectionMarker::Named(const std::string& name) const {
    return name.empty() ? nullptr : GetObject().FindNamed(name);
}

void TargetSelectionMarker::Init(IPositioned* target, float radius, Attitude attitude) {
    _target = target;
    if (Object* container = Named(_container)) container->SetLocalScale(Vec3(radius));
    _active = true;
    if (Object* part = Named(_coloredPart)) {
        const Color color = attitude == Attitude::PlayerAlly ? _allyTargetColor : _defaultTargetColor;
        for (Visual* visual : part->FindAllBelow<Visual>(Search::InactiveToo)) visual->SetTint(color);
    }
    if (target) GetObject().SetPosition(target->Position());
}

void TargetSelectionMarker::OnLateFrame() {
    if (!_active) return;
    // Once the handle gives null, the marker stays where it last stood.
    if (IPositioned* target = _target.Get()) GetObject().SetPosition(target->Position());
}

void TargetSelectionMarker::OnSpawned() {
    PoolReadyComponent::OnSpawned();
    if (Object* container = Named(_container)) container->SetActive(true);
}

void TargetSelectionMarker::OnDespawned() {
    _active = false;
    if (Object* container = Named(_container)) container->SetActive(false);
    PoolReadyComponent::OnDespawned();
}

}  // namespace Game::Battle::Weapons

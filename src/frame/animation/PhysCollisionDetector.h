/*
 * Relays the begun contacts of a physics body to a stream of its own, so listeners need not know
 * the body.
 */
#pragma once

#include "platform/physics/Body.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "records/Namespaces.h"

namespace Game::View {

/// Publishes the contacts that its object's body begins.
class PhysCollisionDetector final : public Component {
public:
    const Stream<Contact>& CollisionEnter() const { return _collisionEnterSubject; }

    FIELDS(PhysCollisionDetector, (Component));

private:
    void OnCreate() override {
        // The body is looked up once, so it must be there by now; without one the stream stays
        // silent.
        if (Body* body = GetObject().Find<Body>()) {
            Own(body->ContactBegan().Subscribe(
                [this](const Contact& contact) { _collisionEnterSubject.Emit(contact); }));
        }
    }

    Stream<Contact> _collisionEnterSubject;
};

}  // namespace Game::View

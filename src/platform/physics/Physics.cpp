/*
 * Moves bodies in fixed steps, finds what touches what, tells the colliders about it, and answers
 * casts and overlaps. Step puts the last step's touches aside, moves each dynamic body in short
 * strides while pushing it out of solids, then looks for trigger overlaps, and leaves one sorted
 * list of touches. Report compares that list with the earlier one, so it has to run after every
 * Step, or a touch that began in between would never be told as new.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <ranges>

#include "platform/assets/TypeTable.h"
#include "platform/container/Scope.h"
#include "platform/physics/Body.h"
#include "platform/physics/CollisionSpace.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

/// Solid colliders this close count as touching, so that a contact lasts while one rests against the other.
constexpr float ContactGap = 0.02f;

/// Which layers touch which. The asset names each pair once, under either layer.
struct LayerContacts {
    std::array<LayerMask, 32> Touching{};

    void ReadFrom(const Reader& in) {
        for (size_t index = 0; index < in.ObjectSize(); ++index) {
            const Reader entry = in.At(index);
            const std::optional<int> layer = in.Library().Layer(entry.Key());
            if (!layer) entry.Fail("unknown layer");
            const auto others = entry.As<LayerMask>();
            Touching[*layer] = Touching[*layer] | others;
            // Both directions are filled in: layer 3 naming layer 5 sets 5 in Touching[3] and 3 in
            // Touching[5]. Masks are joined, so pairs from earlier entries stay.
            for (int other = 0; other < std::ssize(Touching); ++other) {
                if (others.Has(other)) Touching[other] = Touching[other] | LayerMask::Of(*layer);
            }
        }
    }
};

}  // namespace

struct Physics::Touch {
    enum class Change { Began, Lasted, Ended };

    Touch(const CollisionEntry& one, const CollisionEntry& other, std::optional<Separation> contact)
        : Colliders{one.Owner, other.Owner}, Serials{one.Serial, other.Serial}, Solid(contact) {
        // The lower serial goes first, whichever side found the pair: found as 7 and 4, it becomes
        // 4 and 7. The normal points from the second towards the first, so it has to turn with
        // them.
        if (one.Serial < other.Serial) return;
        std::swap(Colliders[0], Colliders[1]);
        std::swap(Serials[0], Serials[1]);
        if (Solid) Solid->Normal = -Solid->Normal;
    }

    // Both finds of a pair share one key. Whether it is solid counts too, so a collider that
    // becomes a trigger ends one touch and begins another.
    auto Key() const { return std::tuple(Serials[0], Serials[1], Solid.has_value()); }

    /// Whether that side has stayed switched on since the touch was found.
    bool IsPresent(int side) const {
        // A collider switched off and on again has a new serial, so it no longer passes for the
        // one that was touching.
        return Colliders[side] && Colliders[side]->IsRunning() && Colliders[side]->_entry->Serial == Serials[side];
    }

    // An end is told even when the other side is switched off, as long as it still exists; a
    // beginning or a lasting touch needs both sides present.
    void Tell(Change change) const {
        for (const int side : {0, 1}) {
            // Asked anew for each side, because any handler may switch either collider off.
            const bool otherCounts = change == Change::Ended ? bool(Colliders[1 - side]) : IsPresent(1 - side);
            if (IsPresent(side) && otherCounts) Tell(change, *Colliders[side], *Colliders[1 - side], side == 0);
        }
    }

    void Tell(Change change, Collider& own, Collider& other, bool ownIsFirst) const {
        if (!Solid) {
            if (change == Change::Began) own._triggerEntered.Emit(&other);
            if (change == Change::Lasted) own._triggerStayed.Emit(&other);
            if (change == Change::Ended) own._triggerExited.Emit(&other);
        } else if (change != Change::Lasted) {
            // Each side gets the normal that points towards itself. For an ended contact, point
            // and normal are those of the earlier step.
            const Contact contact{other, Solid->Point, ownIsFirst ? Solid->Normal : -Solid->Normal};
            const bool began = change == Change::Began;
            (began ? own._contactBegan : own._contactEnded).Emit(contact);
            if (Body* body = own._body.Get()) (began ? body->_contactBegan : body->_contactEnded).Emit(contact);
        }
    }

    std::array<Handle<Collider>, 2> Colliders;
    std::array<std::uint64_t, 2> Serials;
    /// None for an overlap with a trigger.
    std::optional<Separation> Solid;
};

Physics::Physics(Scheduler& scheduler, Assets& assets)
    : _clock(scheduler.Clock()),
      _touching(assets.Load<LayerContacts>("LayerContacts")->Touching),
      _space(std::make_unique<CollisionSpace>()) {
    // While a step is due the fraction is 1: fixed ticks see true positions, the rest of a frame smooth ones.
    _phases += scheduler.On(Phase::Loads).Subscribe(this, &Physics::ShowBodies);
    _phases += scheduler.On(Phase::Physics).Subscribe(this, &Physics::Step);
    _phases += scheduler.On(Phase::Contacts).Subscribe([this] {
        Report();
        ShowBodies();
    });
}

Physics::~Physics() = default;

std::optional<CastHit> Physics::CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    return CastSphere(origin, 0, direction, maxDistance, layers);
}

std::optional<CastHit> Physics::CastLine(Vec3 from, Vec3 to, LayerMask layers) {
    return CastSphere(from, 0, to - from, Distance(from, to), layers);
}

std::optional<CastHit> Physics::CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers) {
    direction = Normalized(direction);
    std::optional<CastHit> nearest;
    if (direction == Vec3(0)) return nearest;
    for (const CollisionEntry* entry : _space->Along(origin, radius, direction, maxDistance, layers)) {
        if (entry->Owner->IsTrigger()) continue;
        // Once something is hit, later sweeps need go no further than that. Of two hits at the
        // same distance the older collider stays, because the entries come oldest first.
        const auto hit = entry->Shape.Sweep(origin, radius, direction, nearest ? nearest->Distance : maxDistance);
        if (hit && (!nearest || hit->Distance < nearest->Distance)) {
            nearest = CastHit{entry->Owner.Get(), hit->Point, hit->Normal, hit->Distance};
        }
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    // Room for every collider, so the other overload cannot run out of buffer.
    std::vector<Collider*> found(_colliders.size());
    found.resize(OverlapSphere(center, radius, layers, found).size());
    return found;
}

std::span<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> buffer) {
    const PlacedShape sphere(center, radius);
    size_t count = 0;
    for (const CollisionEntry* entry : _space->Near(sphere.Bounds(), layers)) {
        if (count == buffer.size()) break;
        if (!entry->Owner->IsTrigger() && sphere.Overlaps(entry->Shape)) buffer[count++] = entry->Owner.Get();
    }
    return buffer.first(count);
}

void Physics::SyncColliders() {
    for (Collider* collider : _colliders) Sync(*collider);
    _space->Balance();
}

void Physics::Add(Collider& collider) {
    collider.FollowObject();
    _space->Insert(*collider._entry, collider.GetObject().Layer());
    _colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    _space->Remove(*collider._entry);
    std::erase(_colliders, &collider);
}

void Physics::Sync(Collider& collider) {
    if (collider.FollowObject() && collider._entry->Leaf) {
        _space->Update(*collider._entry, collider.GetObject().Layer());
    }
}

void Physics::Step() {
    std::swap(_touches, _earlierTouches);
    _touches.clear();
    // Objects may still show a blend between two steps; they go to the true end of the last one
    // before the colliders are synced from them.
    for (Body* body : _dynamicBodies) body->Show(1);
    SyncColliders();
    for (Body* body : _dynamicBodies) Move(*body);
    for (Collider* collider : _colliders) {
        if (collider->IsTrigger()) FindOverlaps(*collider);
    }
    // A pair can be found from both bodies, and again after each push or stride. Sorting brings
    // these together for unique, and Report's binary search needs the order.
    std::ranges::sort(_touches, {}, &Touch::Key);
    const auto same = [](const Touch& one, const Touch& other) { return one.Key() == other.Key(); };
    _touches.erase(std::unique(_touches.begin(), _touches.end(), same), _touches.end());
}

void Physics::Move(Body& body) {
    constexpr int MaxStrides = 32;

    // Neither a stride nor a shove may carry the body half-way into a wall, or it could come out on the other side.
    float maxStride = 1;
    for (const Collider* collider : body._colliders) {
        if (!collider->IsTrigger()) maxStride = std::min(maxStride, collider->_entry->Shape.HalfThickness() * 0.45f);
    }
    body._velocity *= std::max(1 - body._drag * GameClock::FixedStep, 0.0f);
    const float way = Length(body._velocity) * GameClock::FixedStep;
    // A sphere of radius 0.5 may go 0.225 per stride, so a way of 1 takes 5 strides. A body at
    // rest still gets one, in which its contacts are found. Past MaxStrides the strides grow
    // longer instead.
    const int strides = std::clamp(static_cast<int>(std::ceil(way / maxStride)), 1, MaxStrides);

    body._stepStart = body._stepEnd;
    for (int stride = 0; stride < strides; ++stride) {
        Shift(body, body._velocity * (GameClock::FixedStep / static_cast<float>(strides)));
        Separate(body, Blockers::Bodies, maxStride);
        // Scenery has the last word, so that no crowd can press a body through it.
        Separate(body, Blockers::Scenery, std::numeric_limits<float>::max());
    }
    body.Show(1);
    // The strides moved only the shapes. This brings their entries in the space up to date, so
    // that later bodies and the triggers find this one at its new place.
    for (Collider* collider : body._colliders) Sync(*collider);
}

void Physics::Separate(Body& body, Blockers blockers, float limit) {
    constexpr int MaxPushes = 6;
    constexpr float NegligibleDepth = 1e-4f;

    // Deepest first: once out of a wall, the body is also clear of the corner of the next piece of it.
    for (int pushes = 0; pushes < MaxPushes && limit > 0; ++pushes) {
        const Vec3 wayOut = FindContacts(body, blockers);
        const float depth = Length(wayOut);
        if (depth < NegligibleDepth) return;
        const Vec3 away = wayOut / depth;
        // The limit covers all pushes together: of 0.2, a depth of 0.15 leaves 0.05, so a second
        // depth of 0.1 is pushed by only 0.05.
        Shift(body, away * std::min(depth, limit));
        // Only the speed into the obstacle goes: (-3, 0, 2) against a way out along (1, 0, 0)
        // becomes (0, 0, 2), and the body slides on. Speed that already leads away is kept.
        body._velocity -= away * std::min(glm::dot(body._velocity, away), 0.0f);
        limit -= depth;
    }
}

Vec3 Physics::FindContacts(const Body& body, Blockers blockers) {
    // Anything flatter is a floor or a ceiling, which a level push cannot get clear of.
    constexpr float MinSteepness = 0.3f;

    Vec3 longestWayOut(0);
    for (const Collider* collider : body._colliders) {
        if (collider->IsTrigger()) continue;
        const CollisionEntry& own = *collider->_entry;
        for (const CollisionEntry* other : _space->Near(own.Shape.Bounds(ContactGap), _touching[own.Layer])) {
            const Body* otherBody = other->Owner->_body.Get();
            if (other->Owner->IsTrigger() || otherBody == &body) continue;
            if (blockers != (otherBody ? Blockers::Bodies : Blockers::Scenery)) continue;

            const Separation separation = own.Shape.SeparationFrom(other->Shape);
            if (separation.Distance > ContactGap) continue;
            // Noted before the checks below, so standing on a floor or resting just short of a
            // wall is a touch although it pushes nothing.
            _touches.emplace_back(own, *other, separation);

            const float steepness = Length(Flat(separation.Normal));
            if (separation.Distance >= 0 || steepness < MinSteepness) continue;
            // A level push has to be longer than the depth: with a normal whose level part is 0.6
            // and a depth of 0.3, it is 0.3 / 0.6 = 0.5, of which 0.3 runs along the normal.
            const Vec3 wayOut = Flat(separation.Normal) * (-separation.Distance / (steepness * steepness));
            if (LengthSquared(wayOut) > LengthSquared(longestWayOut)) longestWayOut = wayOut;
        }
    }
    return longestWayOut;
}

void Physics::Shift(Body& body, Vec3 offset) {
    body._stepEnd += offset;
    for (Collider* collider : body._colliders) collider->_entry->Shape.Translate(offset);
}

void Physics::FindOverlaps(Collider& trigger) {
    const CollisionEntry& own = *trigger._entry;
    for (const CollisionEntry* other : _space->Near(own.Shape.Bounds(), _touching[own.Layer])) {
        // Of two triggers, the older one finds the pair.
        if (other->Owner->IsTrigger() && other->Serial <= own.Serial) continue;
        // The body is tested for null first, or two colliders without one would pass for parts of
        // the same body.
        if (trigger._body && trigger._body == other->Owner->_body) continue;
        if (own.Shape.Overlaps(other->Shape)) _touches.emplace_back(own, *other, std::nullopt);
    }
}

void Physics::Report() {
    const auto isIn = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::binary_search(touches, touch.Key(), {}, &Touch::Key);
    };
    for (const Touch& touch : _earlierTouches) {
        // Ends are told before beginnings. With touches A and B earlier and B and C now, A ends, B
        // lasts, and C both begins and lasts.
        if (!isIn(_touches, touch)) touch.Tell(Touch::Change::Ended);
    }
    for (const Touch& touch : _touches) {
        if (!isIn(_earlierTouches, touch)) touch.Tell(Touch::Change::Began);
        touch.Tell(Touch::Change::Lasted);
    }
}

void Physics::ShowBodies() {
    // No sync follows, so casts keep finding the colliders where the step left them.
    for (Body* body : _dynamicBodies) body->Show(_clock.FixedStepFraction());
}

void AddPhysicsModule(Scope& systems, TypeTable& types) {
    systems.Add<Physics>();
    types.Add<Body, BoxCollider, SphereCollider, CapsuleCollider, ConvexCollider>();
}

}  // namespace Platform

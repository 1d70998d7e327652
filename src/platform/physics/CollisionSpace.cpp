/*
 * Measures gaps between rounded convex shapes with Bullet's GJK and EPA, and finds entries through
 * one bounding box tree per layer. Near and Along give candidates whose stored boxes match, not
 * proven hits; the exact answer comes from the PlacedShape methods. Both fill the same list, so a
 * result lasts only until the next search.
 */
#include "platform/physics/CollisionSpace.h"

#include <algorithm>
#include <bit>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Platform {
namespace {

/// How far a shape may move before its tree has to be told.
constexpr float Slack = 0.25f;

struct Collect : btDbvt::ICollide {
    explicit Collect(std::vector<CollisionEntry*>& found) : Found(found) {}
    using btDbvt::ICollide::Process;
    // Link stored the entry as the leaf's data.
    void Process(const btDbvtNode* leaf) override { Found.push_back(static_cast<CollisionEntry*>(leaf->data)); }

    std::vector<CollisionEntry*>& Found;
};

}  // namespace

PlacedShape::PlacedShape(Vec3 center, float radius) {
    _core.setPoints(&_localCenter, 1, false);
    _core.setMargin(radius);
    _pose.setOrigin(ToBullet(center));
}

void PlacedShape::SetShape(const ConvexShape& shape) {
    _points.clear();
    // The shape must have at least one point.
    btVector3 low = ToBullet(shape.Points.front());
    btVector3 high = low;
    for (const Vec3 point : shape.Points) {
        _points.push_back(ToBullet(point));
        low.setMin(_points.back());
        high.setMax(_points.back());
    }
    _localCenter = (low + high) / 2;
    _localExtent = (high - low) / 2;
    // Bullet is told not to work out a box, as Bounds uses the centre and extent found above.
    _core.setPoints(_points.data(), static_cast<int>(_points.size()), false);
    _core.setMargin(shape.Radius);
}

void PlacedShape::SetPose(Vec3 position, Quat rotation) {
    _pose = btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

void PlacedShape::Translate(Vec3 offset) {
    _pose.getOrigin() += ToBullet(offset);
}

float PlacedShape::HalfThickness() const {
    return _localExtent[_localExtent.minAxis()] + _core.getMargin();
}

btDbvtVolume PlacedShape::Bounds(float padding) const {
    const float reach = _core.getMargin() + padding;
    // The absolute rotation gives the upright box round the turned one: half sides of 1 and 1,
    // turned by 45 degrees in their plane, reach 1.41.
    return btDbvtVolume::FromCE(_pose(_localCenter),
                                _pose.getBasis().absolute() * _localExtent + btVector3(reach, reach, reach));
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    const auto separation = ShallowSeparationFrom(other);
    // No answer means that the cores themselves meet, which is deeper than any shallow overlap.
    return !separation || separation->Distance <= 0;
}

std::optional<Separation> PlacedShape::ShallowSeparationFrom(const PlacedShape& other) const {
    btGjkEpaSolver2::sResults cores;
    // Compares the cores without their rounding. Once they meet or nearly do, the way between them
    // gives no dependable normal, so there is no answer.
    if (!btGjkEpaSolver2::Distance(&_core, _pose, &other._core, other._pose, {1, 0, 0}, cores) ||
        cores.distance < 1e-3f) {
        return std::nullopt;
    }
    // Bullet gives the normal in this shape's own axes. In the world it points from the other
    // shape to this one, so adding the other's margin along it lifts the point from core to
    // surface. Cores 0.5 apart with margins of 0.2 and 0.4 give a distance of -0.1.
    const btVector3 normal = _pose.getBasis() * cores.normal;
    return Separation{.Distance = cores.distance - _core.getMargin() - other._core.getMargin(),
                      .Normal = FromBullet(normal),
                      .Point = FromBullet(cores.witnesses[1] + normal * other._core.getMargin())};
}

Separation PlacedShape::SeparationFrom(const PlacedShape& other) const {
    if (const auto shallow = ShallowSeparationFrom(other)) return *shallow;

    btGjkEpaSolver2::sResults deep;
    // Penetration takes the margins into account itself, so its negative distance and its point
    // are used as they come.
    if (!btGjkEpaSolver2::Penetration(&_core, _pose, &other._core, other._pose, {1, 0, 0}, deep)) {
        // Shapes that coincide exactly have no best way out; any level one serves.
        return {.Distance = -HalfThickness(), .Normal = {1, 0, 0}, .Point = FromBullet(_pose(_localCenter))};
    }
    return {.Distance = deep.distance,
            .Normal = FromBullet(_pose.getBasis() * deep.normal),
            .Point = FromBullet(deep.witnesses[1])};
}

std::optional<Separation> PlacedShape::Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance) const {
    constexpr float Touching = 1e-3f;
    constexpr int MaxAdvances = 32;

    // The plane through the nearest point has all of a convex shape behind it, so it is safe to advance up to it.
    PlacedShape center(origin, 0);
    float travelled = 0;
    for (int advance = 0; advance < MaxAdvances; ++advance) {
        const auto nearest = center.ShallowSeparationFrom(*this);
        // A sweep whose centre starts inside the shape does not hit it. One that starts outside
        // but within the radius can, at distance 0.
        if (!nearest || (advance == 0 && nearest->Distance < 0)) break;

        const float gap = nearest->Distance - radius;
        // How much of the gap each unit of travel closes: 1 when heading straight at the plane,
        // 0.5 at 60 degrees from that, where a gap of 2 allows an advance of 4.
        const float closing = -glm::dot(direction, nearest->Normal);
        // Tested before touching, so that a sphere leaving a surface or sliding along it is not
        // held by it.
        if (closing < 1e-5f) break;
        if (gap < Touching) return Separation{travelled, nearest->Normal, nearest->Point};

        travelled += gap / closing;
        if (travelled > maxDistance) break;
        center._pose.setOrigin(ToBullet(origin + direction * travelled));
    }
    return std::nullopt;
}

void CollisionSpace::Insert(CollisionEntry& entry, int layer) {
    // Given only here and not in Link, so an entry keeps its place in search results when it
    // changes layers.
    entry.Serial = ++_lastSerial;
    Link(entry, layer);
}

void CollisionSpace::Link(CollisionEntry& entry, int layer) {
    entry.Layer = layer;
    entry.Leaf = _trees[layer].Volumes.insert(entry.Shape.Bounds(), &entry);
    ++_trees[layer].InsertedSinceBalance;
}

void CollisionSpace::Remove(CollisionEntry& entry) {
    _trees[entry.Layer].Volumes.remove(entry.Leaf);
    entry.Leaf = nullptr;
}

void CollisionSpace::Update(CollisionEntry& entry, int layer) {
    if (layer != entry.Layer) {
        // Must come first, as Link overwrites the layer that tells which tree holds the leaf.
        Remove(entry);
        Link(entry, layer);
        return;
    }
    btDbvtVolume bounds = entry.Shape.Bounds();
    // Bullet leaves the tree alone while the stored box still contains the new one, and otherwise
    // stores the new one widened by the slack. Small moves are thus cheap, at the price of looser
    // candidates.
    _trees[layer].Volumes.update(entry.Leaf, bounds, Slack);
}

void CollisionSpace::Balance() {
    constexpr int FewLeaves = 16;
    for (Tree& tree : _trees) {
        // Rebuilds once the insertions reach half the leaves, 50 for a tree of 100, but not for
        // fewer than 16.
        if (tree.InsertedSinceBalance < std::max(FewLeaves, tree.Volumes.m_leaves / 2)) continue;
        tree.Volumes.optimizeTopDown(4);
        tree.InsertedSinceBalance = 0;
    }
}

template <class Walk>
const std::vector<CollisionEntry*>& CollisionSpace::Search(LayerMask layers, Walk walk) {
    _found.clear();
    Collect collect(_found);
    // Takes the lowest set bit, then clears it: bits 1010 visit layer 1, then layer 3.
    for (std::uint32_t left = layers.Bits; left != 0; left &= left - 1) {
        const btDbvt& tree = _trees[std::countr_zero(left)].Volumes;
        if (!tree.empty()) walk(tree, collect);
    }
    // Tree order shifts with updates and balancing; sorting by serial makes the result independent
    // of it.
    std::ranges::sort(_found, {}, &CollisionEntry::Serial);
    return _found;
}

const std::vector<CollisionEntry*>& CollisionSpace::Near(const btDbvtVolume& bounds, LayerMask layers) {
    return Search(layers, [&](const btDbvt& tree, Collect& collect) {
        tree.collideTVNoStackAlloc(tree.m_root, bounds, _stack, collect);
    });
}

const std::vector<CollisionEntry*>& CollisionSpace::Along(Vec3 origin, float radius, Vec3 direction, float distance,
                                                          LayerMask layers) {
    btVector3 inverse(0, 0, 0);
    unsigned int signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // A direction of 0 on an axis gets a huge inverse in place of a division by zero.
        inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    const btVector3 from = ToBullet(origin);
    const btVector3 reach(radius, radius, radius);
    return Search(layers, [&](const btDbvt& tree, Collect& collect) {
        // Treats the sphere as a ray against boxes grown by its radius.
        tree.rayTestInternal(tree.m_root, from, from, inverse, signs, distance, -reach, reach, _stack, collect);
    });
}

}  // namespace Platform

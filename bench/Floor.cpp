// The floor that the game's frame time is held against: what the libraries alone need for a chasing crowd. It uses
// none of the game's code.

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include "Benchmark.h"

namespace Bench {
namespace {

constexpr float FrameTime = 1.0f / 60;
constexpr int FramesBetweenOrders = 12;
constexpr float AgentRadius = 0.4f;

// A field of 30 by 120 metres in squares of 3, some of which are pillars.
constexpr int Columns = 10;
constexpr int Rows = 40;
constexpr float Square = 3;

// Squares outside the field count as closed, which lets callers ask about neighbours beyond the
// edge. Pillars are at columns 2 and 6 in rows 2, 6 and on to 38: 20 of the 400 squares, leaving
// 380 open.
bool IsOpen(int column, int row) {
    return column >= 0 && column < Columns && row >= 0 && row < Rows && !(column % 4 == 2 && row % 4 == 2);
}

// Writes the navigation mesh directly in Detour's input format, with one four-sided polygon for
// each open square. Corners are whole grid steps, which `cs` and `ch` scale to metres.
void BuildField(dtNavMesh& mesh) {
    constexpr unsigned short None = 0xffff;
    std::vector<unsigned short> corners;
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            corners.insert(corners.end(), {static_cast<unsigned short>(column), 0, static_cast<unsigned short>(row)});
        }
    }
    std::vector<unsigned short> numbers;
    unsigned short count = 0;
    for (int square = 0; square < Columns * Rows; ++square) {
        // Open squares are numbered in the same row by row order in which their polygons are added
        // below, so a number is also a polygon's index. The first pillar is square 22, so square
        // 23 gets number 22.
        numbers.push_back(IsOpen(square % Columns, square / Columns) ? count++ : None);
    }
    // A row has one more corner than squares: corner (2, 3) is 3 * 11 + 2 = 35.
    const auto corner = [](int x, int z) { return static_cast<unsigned short>(z * (Columns + 1) + x); };
    // IsOpen is asked first, which keeps positions outside the field from indexing `numbers`.
    const auto number = [&](int x, int z) { return IsOpen(x, z) ? numbers[z * Columns + x] : None; };
    std::vector<unsigned short> polygons;
    for (int z = 0; z < Rows; ++z) {
        for (int x = 0; x < Columns; ++x) {
            if (!IsOpen(x, z)) continue;
            // Detour wants four corners, then four neighbours, each neighbour lying across the
            // edge from the corner of the same place to the next. The first edge runs along x, so
            // its neighbour is x - 1. Changing the order of one half without the other would link
            // the wrong squares.
            polygons.insert(polygons.end(), {corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z),
                                             number(x - 1, z), number(x, z + 1), number(x + 1, z), number(x, z - 1)});
        }
    }
    // The flags must not be zero: Detour's default filter passes only polygons that share a bit
    // with its mask.
    const std::vector<unsigned short> flags(count, 1);
    const std::vector<unsigned char> areas(count, 0);
    dtNavMeshCreateParams field{.verts = corners.data(),
                                .vertCount = static_cast<int>(corners.size() / 3),
                                .polys = polygons.data(),
                                .polyFlags = flags.data(),
                                .polyAreas = areas.data(),
                                .polyCount = count,
                                .nvp = 4,
                                .bmax = {Columns * Square, Square, Rows * Square},
                                .walkableHeight = 2,
                                .walkableRadius = AgentRadius,
                                .walkableClimb = 0.4f,
                                .cs = Square,
                                .ch = Square,
                                .buildBvTree = true};
    unsigned char* data = nullptr;
    int size = 0;
    // Detour allocates `data`, and DT_TILE_FREE_DATA hands it to the mesh, which frees it. The
    // mesh is only initialised if the data could be made.
    if (!dtCreateNavMeshData(&field, &data, &size) || dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA))) {
        throw std::runtime_error("The benchmark's field could not be built");
    }
}

/// Agents that chase a moving point, each with a kinematic capsule and one ray a frame.
class BareCrowd {
public:
    explicit BareCrowd(int size) {
        // The mesh has to be built before the crowd is initialised on it, as the crowd keeps using
        // it.
        BuildField(_mesh);
        _crowd.init(size, AgentRadius, &_mesh);

        for (int square = 0; square < Columns * Rows; ++square) {
            const int column = square % Columns;
            const int row = square / Columns;
            if (IsOpen(column, row)) continue;
            _physics.addRigidBody(&NewBody(_pillars, _pillar, {(column + 0.5f) * Square, 1, (row + 0.5f) * Square}));
        }
        const dtCrowdAgentParams walker{.radius = AgentRadius,
                                        .height = 2,
                                        .maxAcceleration = 8,
                                        .maxSpeed = 3.5f,
                                        .collisionQueryRange = AgentRadius * 12,
                                        .pathOptimizationRange = AgentRadius * 30,
                                        .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                                       DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO};
        for (int index = 0; index < size; ++index) {
            const btVector3 start(1 + index % 20 * 1.4f, 0, 37 + index / 20 * 2.4f);
            dtPolyRef polygon = 0;
            // The start is moved onto the mesh, since some places in the rows fall on pillars.
            // Agents take the crowd's slots in order, so agent `index` and `_bodies[index]` belong
            // together; PlayFrame relies on that.
            _crowd.addAgent(Nearest(start, polygon), &walker);
            btRigidBody& body = NewBody(_bodies, _capsule, start);
            // Set before the body joins the world, which sorts bodies by these flags when they are
            // added. Without DISABLE_DEACTIVATION Bullet could put a body to sleep although it is
            // moved by hand.
            body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setActivationState(DISABLE_DEACTIVATION);
            // With this group and mask the capsules pair neither with each other nor with the
            // static pillars.
            _physics.addRigidBody(&body, btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::DefaultFilter);
        }
    }

    // The order matters: the crowd moves first, the capsules follow it, and the physics step and
    // rays then work with this frame's positions. The prey circles (15, 60) at a radius of 10 and
    // half a radian a second, so a round takes about 12.6 seconds.
    void PlayFrame() {
        const float angle = static_cast<float>(++_frame) * FrameTime * 0.5f;
        dtPolyRef polygon = 0;
        const btVector3 prey = Nearest({15 + 10 * std::sin(angle), 0, 60 + 10 * std::cos(angle)}, polygon);
        const int size = _crowd.getAgentCount();
        for (int index = _frame % FramesBetweenOrders; index < size; index += FramesBetweenOrders) {
            _crowd.requestMoveTarget(index, polygon, prey);
        }
        _crowd.update(FrameTime, nullptr);

        const btVector3 up(0, 1, 0);
        for (int index = 0; index < size; ++index) {
            const float* feet = _crowd.getAgent(index)->npos;
            // The crowd reports the feet, while a capsule's origin is its middle, hence the metre
            // upwards.
            _bodies[index]->getWorldTransform().setOrigin(btVector3(feet[0], feet[1], feet[2]) + up);
        }
        // A fixed step of 0.02 is longer than a frame of 1/60, so Bullet saves up time and
        // simulates about five steps in six frames.
        _physics.stepSimulation(FrameTime, 1, 0.02f);
        for (const auto& body : _bodies) {
            btCollisionWorld::ClosestRayResultCallback sight(body->getWorldTransform().getOrigin(), prey + up);
            // Only the pillars are in the static group, so the ray passes through the chasers.
            sight.m_collisionFilterMask = btBroadphaseProxy::StaticFilter;
            _physics.rayTest(sight.m_rayFromWorld, sight.m_rayToWorld, sight);
        }
    }

private:
    using Bodies = std::vector<std::unique_ptr<btRigidBody>>;

    // Mass 0 makes the body static until its flags say otherwise. The physics world keeps plain
    // pointers to bodies, so each is allocated on its own and stays put when the vector grows. The
    // shape is shared and must outlive the body.
    static btRigidBody& NewBody(Bodies& bodies, btCollisionShape& shape, const btVector3& position) {
        btRigidBody& body = *bodies.emplace_back(std::make_unique<btRigidBody>(0.0f, nullptr, &shape));
        body.getWorldTransform().setOrigin(position);
        return body;
    }

    // Searches 2 metres each way, enough to get from a pillar's centre to open ground 1.5 away. If
    // nothing is found, the point comes back unchanged and `polygon` is 0.
    btVector3 Nearest(const btVector3& point, dtPolyRef& polygon) const {
        btVector3 nearest = point;
        _crowd.getNavMeshQuery()->findNearestPoly(point, btVector3(2, 2, 2), _crowd.getFilter(0), &polygon, nearest);
        return nearest;
    }

    // Destruction runs from the bottom up, and the order here depends on it: the physics world
    // goes before the bodies, solver and broadphase it refers to, the bodies before their shapes,
    // and the crowd before its mesh.
    dtNavMesh _mesh;
    dtCrowd _crowd;
    btCapsuleShape _capsule{AgentRadius, 1};
    // Half extents: 1.5 - 0.4 = 1.1, a box 2.2 wide. The mesh closes the whole square of 3, so an
    // agent's centre at its edge is still one radius away from the box.
    btBoxShape _pillar{{Square / 2 - AgentRadius, 1, Square / 2 - AgentRadius}};
    Bodies _bodies;
    Bodies _pillars;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _physics{&_dispatcher, &_broadphase, &_solver, &_configuration};
    int _frame = 0;
};

// Building the crowd is not timed; only PlayFrame is.
double Floor(int agents) {
    BareCrowd crowd(agents);
    return FrameMilliseconds([&] { crowd.PlayFrame(); });
}

const Benchmark floor100("floor_ms_100", [] { return Floor(100); });
const Benchmark floor400("floor_ms_400", [] { return Floor(400); });

}  // namespace
}  // namespace Bench

#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/messages/BattleMessages.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "units/contracts/UnitContracts.h"

namespace Platform {
class Navigation;
class RandomSource;
}  // namespace Platform

namespace Game::Services {
class ShelterPointService;
}

namespace Game::Enemies {

/// The enemies' hold on cover points, as a field: each held point gives 1 where it is and 1 / (1 + d²) at squared
/// distance d², and a place is held where the sum exceeds 0.5.
namespace ScalarFieldExtensions {
struct PointScalar {
    Vec3 Point{0};
    float Scalar = 1;
};
/// One enemy's hold, known by the uid of its spawn.
struct HeldPoint {
    std::string EnemyUid;
    PointScalar Held;
};
/// At most one hold per enemy, in the order the enemies first took theirs: the field is summed in that order, so a
/// search comes out the same in every run of a fight.
using HeldPoints = std::vector<HeldPoint>;

float GetFieldValueNearPoint(const HeldPoints& scalarFieldPoints, Vec3 point, bool discrete, float tolerance);
std::vector<Vec3> PointsListAboveThreshold(const HeldPoints& scalarFieldPoints, float threshold);
}  // namespace ScalarFieldExtensions

/// The recently chosen cover points of one enemy, newest last.
using RecentShelters = std::deque<const Object*>;

/// One zone's cover points: the object's active children, spots that the hero cannot see over the ground.
class ShelterPoints final : public Component {
public:
    static constexpr float PointIsHoldThreshold = 0.5f;

    void Construct(Services::ShelterPointService& shelterPointService, Navigation& navigation, RandomSource& random);

    int Count() const { return static_cast<int>(_points.size()); }
    /// The nearest free point hidden from the attacker, preferring those on the enemy's side away from it; else a
    /// point as far from the attacker as the enemy, on the attacker's far side.
    Vec3 FindShelter(Vec3 startPoint, Vec3 attackerPoint, RecentShelters* skipPointsList, bool modifyList);
    void TryToHoldPoint(const ShelterPointTakeRequestEvent& request);
    void TryToReleasePoint(const IEnemy* enemy);
    bool PointIsHold(Vec3 point) const;
    void Prepare();

    FIELDS(ShelterPoints, (Component), _zoneId);

private:
    float FieldAt(Vec3 point) const;

    std::string _zoneId;
    std::vector<const Object*> _points;
    ScalarFieldExtensions::HeldPoints _scalarFieldPoints;
    std::vector<const Object*> _temp;
    Navigation* _navigation = nullptr;
    RandomSource* _random = nullptr;
};

}  // namespace Game::Enemies

namespace Game::Services {

/// The battle's cover points by zone. The zone most recently switched on is the active one; searches and holds go
/// to its points.
class ShelterPointService {
public:
    explicit ShelterPointService(BattleMessenger& battleMessenger);
    ShelterPointService(const ShelterPointService&) = delete;

    void RegisterShelterPoints(const std::string& zoneId, Enemies::ShelterPoints& shelterPoints);
    bool HasActiveShelterPoints() const;
    /// Also tells the battle that the enemy now holds the point.
    Vec3 FindShelter(Enemies::IEnemy* owner, Vec3 moverPosition, Vec3 heroPosition,
                     Enemies::RecentShelters* lastSelectedPoints);
    Vec3 FindShelter(Vec3 moverPosition, Vec3 heroPosition, Enemies::RecentShelters* lastSelectedPoints);

private:
    void OnZoneActivation(const ZoneChangeStateRequestEvent& request);
    void TryToHoldPoint(const ShelterPointTakeRequestEvent& request);
    void TryToReleasePoint(const Enemies::IEnemy* enemy);

    BattleMessenger& _battleMessenger;
    Handle<Enemies::ShelterPoints> _activeShelterPoints;
    std::map<std::string, Handle<Enemies::ShelterPoints>> _zoneShelterPoints;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services

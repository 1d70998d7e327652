/*
 * Chooses places where enemies hide from an attacker and keeps two of them from taking the same
 * one. ShelterPoints holds the candidate points of one zone and the holds enemies have on them;
 * ShelterPointService keeps the sets by zone and forwards searches, holds and releases to the
 * active one. A set must be registered before its zone is activated, because the lookup happens on
 * that event. A search made for an owner raises a take request, which the service itself listens
 * to and turns into a hold.
 */
#include "enemies/ai/ShelterPoints.h"

#include <limits>

#include "frame/GameConstants.h"
#include "platform/core/RandomSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Object.h"

namespace Game::Enemies {
namespace ScalarFieldExtensions {

// Adds up the influence of all holds at a point, fading with distance. A hold of 1 gives 1 at its
// own place, about 0.5 at distance 1 and 0.1 at distance 3; two holds at distance 1 together give
// about 1.
float GetFieldValueNearPoint(const HeldPoints& scalarFieldPoints, Vec3 point, bool discrete, float tolerance) {
    float sum = 0;
    for (const auto& [enemy, held] : scalarFieldPoints) {
        const float squared = LengthSquared(point - held.Point);
        sum += discrete && squared < tolerance ? held.Scalar : held.Scalar / (squared - tolerance + 1);
    }
    return sum;
}

std::vector<Vec3> PointsListAboveThreshold(const HeldPoints& scalarFieldPoints, float threshold) {
    std::vector<Vec3> points;
    for (const auto& [enemy, held] : scalarFieldPoints) {
        // Compares each hold's own strength, not the summed field.
        if (held.Scalar > threshold) points.push_back(held.Point);
    }
    return points;
}

}  // namespace ScalarFieldExtensions

void ShelterPoints::Construct(Services::ShelterPointService& shelterPointService, Navigation& navigation,
                              RandomSource& random) {
    _navigation = &navigation;
    _random = &random;
    shelterPointService.RegisterShelterPoints(_zoneId, *this);
    Prepare();
}

// Collects the child objects that are switched on right now. One switched later isn't noticed
// until this runs again.
void ShelterPoints::Prepare() {
    _points.clear();
    for (size_t index = 0; index < GetObject().ChildCount(); ++index) {
        const Object& child = GetObject().Child(index);
        if (child.IsSwitchedOn()) _points.push_back(&child);
    }
    _temp.reserve(_points.size());
}

float ShelterPoints::FieldAt(Vec3 point) const {
    // With the smallest positive float as tolerance, only a squared distance of exactly 0 counts
    // as on the point, and the tolerance vanishes in the divisor.
    return ScalarFieldExtensions::GetFieldValueNearPoint(_scalarFieldPoints, point, true,
                                                         std::numeric_limits<float>::denorm_min());
}

bool ShelterPoints::PointIsHold(Vec3 point) const {
    return FieldAt(point) > PointIsHoldThreshold;
}

// Narrows a working copy of the points, then tries the best one left until the ray test accepts
// it. skipPointsList may be null; the accepted point is added to it only if modifyList is set.
Vec3 ShelterPoints::FindShelter(Vec3 startPoint, Vec3 attackerPoint, RecentShelters* skipPointsList, bool modifyList) {
    _temp = _points;
    if (skipPointsList)
        std::erase_if(_temp, [&](const Object* point) { return std::ranges::count(*skipPointsList, point) > 0; });
    for (const Vec3 held : ScalarFieldExtensions::PointsListAboveThreshold(_scalarFieldPoints, PointIsHoldThreshold)) {
        // Drops the first point within 0.1 of each hold; the threshold here is squared.
        const auto near = std::ranges::find_if(
            _temp, [&](const Object* point) { return LengthSquared(point->Position() - held) < 0.01f; });
        if (near != _temp.end()) _temp.erase(near);
    }

    const Vec3 towardAttacker = attackerPoint - startPoint;
    // Each pass either returns, stops or erases one point, so the loop ends.
    while (!_temp.empty()) {
        auto kept = _temp.end();
        float best = 0;
        for (auto candidate = _temp.begin(); candidate != _temp.end(); ++candidate) {
            const Vec3 offset = (*candidate)->Position() - startPoint;
            const float squared = LengthSquared(offset);
            // Points crowded by nearby holds, or less than 1 from the start, are passed over but
            // stay in the list; if only such points remain, the search stops below.
            if (FieldAt((*candidate)->Position()) > PointIsHoldThreshold || squared < 1) continue;
            // Lower is better. Points on the side away from the attacker count a hundredth: one 10
            // away behind scores 1 and beats one 2 away towards the attacker, which scores 4.
            const float score = glm::dot(towardAttacker, offset) >= 0 ? squared : squared * 0.01f;
            if (kept == _temp.end() || score <= best) {
                kept = candidate;
                best = score;
            }
        }
        if (kept == _temp.end()) break;
        const Vec3 point = (*kept)->Position();
        // The ray goes from the attacker to the point, and only a true result makes the point a
        // shelter.
        if (_navigation->CastRay(attackerPoint, point, GameConstants::FLYABLE_AREAS)) {
            if (skipPointsList && modifyList) skipPointsList->push_back(*kept);
            return point;
        }
        _temp.erase(kept);
    }

    // Nothing fitted: turn the start position about the attacker by 180 degrees, give or take 45
    // for a random value from 0 to 1. The distance to the attacker stays the same, and the result
    // isn't added to the skip list.
    const float degrees = (_random->Value() - 0.5f) * 90 + 180;
    return attackerPoint + YawRotation(degrees) * (startPoint - attackerPoint);
}

void ShelterPoints::TryToHoldPoint(const ShelterPointTakeRequestEvent& request) {
    if (!request.Enemy) return;
    const ScalarFieldExtensions::PointScalar held{request.Point, 1};
    const std::string& uid = request.Enemy->Uid();
    // One hold per enemy, keyed by its uid: a new request moves the earlier hold, which frees the
    // old point.
    const auto earlier = std::ranges::find(_scalarFieldPoints, uid, &ScalarFieldExtensions::HeldPoint::EnemyUid);
    if (earlier != _scalarFieldPoints.end()) {
        earlier->Held = held;
    } else {
        _scalarFieldPoints.push_back({uid, held});
    }
}

void ShelterPoints::TryToReleasePoint(const IEnemy* enemy) {
    if (!enemy) return;
    std::erase_if(_scalarFieldPoints, [&](const auto& hold) { return hold.EnemyUid == enemy->Uid(); });
}

}  // namespace Game::Enemies

namespace Game::Services {

ShelterPointService::ShelterPointService(BattleMessenger& battleMessenger) : _battleMessenger(battleMessenger) {
    _subscriptions +=
        battleMessenger.Subscribe<ZoneChangeStateRequestEvent>(this, &ShelterPointService::OnZoneActivation);
    _subscriptions += battleMessenger.Subscribe<EnemyDestroyedEvent>(
        [this](const EnemyDestroyedEvent& message) { TryToReleasePoint(message.Enemy); });
    _subscriptions +=
        battleMessenger.Subscribe<ShelterPointTakeRequestEvent>(this, &ShelterPointService::TryToHoldPoint);
    _subscriptions += battleMessenger.Subscribe<ShelterPointReleaseRequestEvent>(
        [this](const ShelterPointReleaseRequestEvent& message) { TryToReleasePoint(message.Enemy); });
}

void ShelterPointService::RegisterShelterPoints(const std::string& zoneId, Enemies::ShelterPoints& shelterPoints) {
    // Sets without a zone id are ignored, and a later set with the same id replaces the earlier
    // one.
    if (!zoneId.empty()) _zoneShelterPoints[zoneId] = Handle<Enemies::ShelterPoints>(&shelterPoints);
}

bool ShelterPointService::HasActiveShelterPoints() const {
    const Enemies::ShelterPoints* active = _activeShelterPoints.Get();
    return active && active->Count() > 0;
}

Vec3 ShelterPointService::FindShelter(Enemies::IEnemy* owner, Vec3 moverPosition, Vec3 heroPosition,
                                      Enemies::RecentShelters* lastSelectedPoints) {
    Enemies::ShelterPoints* active = _activeShelterPoints.Get();
    // Without an active set the hero's position is the answer, so callers needing a real shelter
    // should ask HasActiveShelterPoints first.
    const Vec3 point =
        active ? active->FindShelter(moverPosition, heroPosition, lastSelectedPoints, true) : heroPosition;
    _battleMessenger.RaiseEvent(ShelterPointTakeRequestEvent(owner, point));
    return point;
}

// Same search but without a take request, so the point isn't held for anybody.
Vec3 ShelterPointService::FindShelter(Vec3 moverPosition, Vec3 heroPosition,
                                      Enemies::RecentShelters* lastSelectedPoints) {
    Enemies::ShelterPoints* active = _activeShelterPoints.Get();
    return active ? active->FindShelter(moverPosition, heroPosition, lastSelectedPoints, true) : heroPosition;
}

void ShelterPointService::OnZoneActivation(const ZoneChangeStateRequestEvent& request) {
    // Any request clears the active set first, whichever zone it names. Only an activation of a
    // zone with registered points sets one again.
    _activeShelterPoints = {};
    if (request.ZoneTargetState != Zones::ZoneState::Activated) return;
    if (const auto found = _zoneShelterPoints.find(request.ZoneId); found != _zoneShelterPoints.end()) {
        _activeShelterPoints = found->second;
    }
}

void ShelterPointService::TryToHoldPoint(const ShelterPointTakeRequestEvent& request) {
    if (Enemies::ShelterPoints* active = _activeShelterPoints.Get()) active->TryToHoldPoint(request);
}

void ShelterPointService::TryToReleasePoint(const Enemies::IEnemy* enemy) {
    if (Enemies::ShelterPoints* active = _activeShelterPoints.Get()) active->TryToReleasePoint(enemy);
}

}  // namespace Game::Services

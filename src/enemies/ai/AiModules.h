#pragma once

#include <span>
#include <vector>

#include "enemies/ai/AiKinds.h"
#include "platform/container/Injectable.h"
#include "platform/core/Fields.h"
#include "platform/reactive/Subscription.h"

namespace Game::AiResearch {

class AiController;

/// What a module can give a decision graph: the kinds of action it binds and the parameters it writes.
struct AiVocabulary {
    std::vector<SimpleActions::SimpleActionType> Simple;
    std::vector<StateActions::StateActionType> State;
    std::vector<ParametrisedActions::ParametrisedActionType> Special;
    std::vector<AiModules::AiAnimatorParameterInfo> Parameters;
};

}  // namespace Game::AiResearch

namespace Game::AiResearch::AiModules {

/// One aspect of an enemy's AI. At each spawn it makes sensors that write the graph's parameters, and actions that
/// the graph's states ask for by kind. It keeps nothing of its own: what it must end at its next spawn goes into
/// `subscriptions`, which the controller holds for it.
class AiModule : public Injectable {
public:
    virtual void CreateSensors(AiController&, Subscriptions& /*subscriptions*/) const {}
    virtual void CreateStateActions(AiController&, Subscriptions& /*subscriptions*/) const {}
    virtual void CreateSimpleActions(AiController&, Subscriptions& /*subscriptions*/) const {}
    virtual void CreateSpecialActions(AiController&, Subscriptions& /*subscriptions*/) const {}
    /// The parameters that the module needs in the graph.
    virtual std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const { return {}; }
    /// Everything it may bind or write, whatever the settings of a spawn.
    virtual void Declare(AiVocabulary& vocabulary) const;

    FIELDS(AiModule, ());
};

/// Sight, range and angle to the target, the zone's aggression, idling, chasing, facing and attacking.
class AiBasicModule final : public AiModule {
public:
    void CreateSensors(AiController& ai, Subscriptions& subscriptions) const override;
    void CreateStateActions(AiController& ai, Subscriptions& subscriptions) const override;
    void CreateSimpleActions(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiBasicModule, (AiModule));
};

/// Wandering from one random point to the next.
class AiPatrolModule final : public AiModule {
public:
    void CreateStateActions(AiController& ai, Subscriptions& subscriptions) const override;
    void CreateSimpleActions(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiPatrolModule, (AiModule));
};

/// Being hurt and being afraid.
class AiPainAndFearModule final : public AiModule {
public:
    void CreateSensors(AiController& ai, Subscriptions& subscriptions) const override;
    void CreateSimpleActions(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiPainAndFearModule, (AiModule));
};

/// Whether the current weapon waits between bursts or reloads.
class AiWeaponModule final : public AiModule {
public:
    void CreateSensors(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiWeaponModule, (AiModule));
};

/// Being stuck.
class AiCantMoveModule final : public AiModule {
public:
    void CreateSensors(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiCantMoveModule, (AiModule));
};

/// A free walk to the target and to the move target.
class AiNavMeshAimingModule final : public AiModule {
public:
    void CreateSensors(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiNavMeshAimingModule, (AiModule));
};

/// A free line of fire to the target and to the move target.
class AiPhysicAimingModule final : public AiModule {
public:
    void CreateSensors(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiPhysicAimingModule, (AiModule));
};

/// Whether the player's side may target the enemy.
class AiSelfTargetModule final : public AiModule {
public:
    void CreateSimpleActions(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiSelfTargetModule, (AiModule));
};

/// The rush of the ram and the juggernaut.
class AiRamModule final : public AiModule {
public:
    void CreateStateActions(AiController& ai, Subscriptions& subscriptions) const override;
    void CreateSimpleActions(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiRamModule, (AiModule));
};

/// Phases by health, the attack cycle, and weapon choice.
class AiBossModule final : public AiModule {
public:
    void CreateSensors(AiController& ai, Subscriptions& subscriptions) const override;
    void CreateSpecialActions(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiBossModule, (AiModule));
};

/// The hybrid boss's distance, the log's stun on its target, and its haste.
class AiHybridBossModule final : public AiModule {
public:
    void CreateSensors(AiController& ai, Subscriptions& subscriptions) const override;
    void CreateSimpleActions(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiHybridBossModule, (AiModule));
};

/// The worm's earthquake.
class AiWormBossModule final : public AiModule {
public:
    void CreateSimpleActions(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiWormBossModule, (AiModule));
};

/// Hiding and showing the body, and jumping to the move target.
class AiHideModule final : public AiModule {
public:
    void CreateSensors(AiController& ai, Subscriptions& subscriptions) const override;
    void CreateSimpleActions(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiHideModule, (AiModule));
};

/// The scout's cover, hiding time and flight.
class AiScoutModule final : public AiModule {
public:
    void CreateStateActions(AiController& ai, Subscriptions& subscriptions) const override;
    void CreateSimpleActions(AiController& ai, Subscriptions& subscriptions) const override;
    std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;
    void Declare(AiVocabulary& vocabulary) const override;
    FIELDS(AiScoutModule, (AiModule));
};

}  // namespace Game::AiResearch::AiModules

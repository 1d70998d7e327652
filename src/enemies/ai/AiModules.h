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

#define CINDERFRONT_AI_MODULE(Name)                                                               \
    class Name final : public AiModule {                                                          \
    public:                                                                                       \
        void CreateSensors(AiController& ai, Subscriptions& subscriptions) const override;        \
        void CreateStateActions(AiController& ai, Subscriptions& subscriptions) const override;   \
        void CreateSimpleActions(AiController& ai, Subscriptions& subscriptions) const override;  \
        void CreateSpecialActions(AiController& ai, Subscriptions& subscriptions) const override; \
        std::span<const AiAnimatorParameterInfo> GetAiAnimatorParametersList() const override;    \
        void Declare(AiVocabulary& vocabulary) const override;                                    \
        FIELDS(Name, (AiModule));                                                                 \
    }

/// Sight, range and angle to the target, the zone's aggression, idling, chasing, facing and attacking.
CINDERFRONT_AI_MODULE(AiBasicModule);
/// Wandering from one random point to the next.
CINDERFRONT_AI_MODULE(AiPatrolModule);
/// Being hurt and being afraid.
CINDERFRONT_AI_MODULE(AiPainAndFearModule);
/// Whether the current weapon waits between bursts or reloads.
CINDERFRONT_AI_MODULE(AiWeaponModule);
/// Being stuck.
CINDERFRONT_AI_MODULE(AiCantMoveModule);
/// A free walk to the target and to the move target.
CINDERFRONT_AI_MODULE(AiNavMeshAimingModule);
/// A free line of fire to the target and to the move target.
CINDERFRONT_AI_MODULE(AiPhysicAimingModule);
/// Whether the player's side may target the enemy.
CINDERFRONT_AI_MODULE(AiSelfTargetModule);
/// The rush of the ram and the juggernaut.
CINDERFRONT_AI_MODULE(AiRamModule);
/// Phases by health, the attack cycle, and weapon choice.
CINDERFRONT_AI_MODULE(AiBossModule);
/// The hybrid boss's distance, the log's stun on its target, and its haste.
CINDERFRONT_AI_MODULE(AiHybridBossModule);
/// The worm's earthquake.
CINDERFRONT_AI_MODULE(AiWormBossModule);
/// Hiding and showing the body, and jumping to the move target.
CINDERFRONT_AI_MODULE(AiHideModule);
/// The scout's cover, hiding time and flight.
CINDERFRONT_AI_MODULE(AiScoutModule);

#undef CINDERFRONT_AI_MODULE

}  // namespace Game::AiResearch::AiModules

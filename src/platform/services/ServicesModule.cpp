/*
 * Registers journals and a placeholder under the analytics and ad mediation interfaces, so that
 * code asking the scope for an interface need not know the class behind it; the countdown type
 * goes into the type table instead.
 */
#include "platform/services/ServicesModule.h"

#include "platform/assets/TypeTable.h"
#include "platform/canvas/Label.h"
#include "platform/container/Scope.h"
#include "platform/scene/Object.h"
#include "platform/services/AnalyticsJournals.h"
#include "platform/services/PlaceholderMediation.h"

namespace Platform {

void AddOutsideServices(Scope& systems, TypeTable& types) {
    systems.Add<SocialJournal>().As<ISocialAnalytics>();
    systems.Add<AttributionJournal>().As<IAttributionAnalytics>();
    systems.Add<MobileJournal>().As<IMobileAnalytics>();
    systems.Add<EngineJournal>().As<IEngineAnalytics>();
    systems.Add<PlaceholderMediation>().As<IAdMediation>();
    types.Add<PlaceholderVideoCountdown>();
}

}  // namespace Platform

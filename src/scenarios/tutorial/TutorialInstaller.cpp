/*
 * Registers the tutorial in one scope: the shared context first, then the stages in priority
 * order, then the service and the objects that drive the stages. Each stage is exposed under the
 * same two interfaces, so its consumers need not know the concrete classes. The registrations
 * after the stages are marked eager, while the context and the stages are not.
 */
#include "scenarios/tutorial/TutorialInstaller.h"

#include "frame/lifecycle/Lifecycle.h"
#include "frame/tutorial/ITutorialProgress.h"
#include "platform/container/Scope.h"
#include "scenarios/tutorial/TutorialFightStages.h"
#include "scenarios/tutorial/TutorialMenuStages.h"
#include "scenarios/tutorial/TutorialRules.h"
#include "scenarios/tutorial/TutorialService.h"

namespace Game::Installers {

using namespace ::Game::Scenarios::Tutorial;

// `Add` returns a type that depends on the template argument, so `template` is needed before `As`
// for the code to parse.
template <class TTutorialScenario>
void TutorialInstaller::InstallTutorial(::Platform::Scope& scope) {
    scope.Add<TTutorialScenario>().template As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
}

void TutorialInstaller::InstallBindings(::Platform::Scope& scope) {
    scope.Add<TutorialContext>();
    // The order of binding is the order of priority.
    InstallTutorial<TutorialFirstFight>(scope);
    InstallTutorial<TutorialHeroUpgrade>(scope);
    InstallTutorial<TutorialFightWeaponReload>(scope);
    InstallTutorial<TutorialFightAbilityFill>(scope);
    InstallTutorial<TutorialFightAbilityUse>(scope);
    InstallTutorial<TutorialPlayerLevelUp>(scope);
    InstallTutorial<TutorialOpenChest>(scope);
    InstallTutorial<TutorialWeaponUpgrade>(scope);
    InstallTutorial<TutorialNewHeroSelect>(scope);
    InstallTutorial<TutorialNewWeaponAssign>(scope);

    scope.Add<Services::TutorialService>().As<Services::ITutorialProgress, IPlayerDataInitializer, IReset>().Eager();
    scope.Add<TutorialScenariosProvider>().Eager();
    scope.Add<TutorialSceneLoaderRule>().Eager();
    scope.Add<TutorialBreakRule>().Eager();
    scope.Add<TutorialHideShowMissionsRule>().Eager();
    scope.Add<TutorialRunRule>().Eager();
}

}  // namespace Game::Installers

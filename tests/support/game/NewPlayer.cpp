#include "support/game/NewPlayer.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "frame/messages/GameMessages.h"
#include "frame/state/GameStateService.h"
#include "frame/views/InterfaceServices.h"
#include "frame/views/ViewService.h"
#include "meta/player/MissionService.h"
#include "platform/canvas/Element.h"
#include "platform/scene/Object.h"
#include "scenarios/tutorial/TutorialService.h"
#include "support/game/Fighter.h"
#include "support/game/Taps.h"
#include "ui/battle/Abilities.h"
#include "ui/battle/BattlePopups.h"
#include "ui/buttons/EventButtons.h"
#include "ui/items/ItemViews.h"
#include "ui/map/MissionMap.h"
#include "ui/missions/MissionPopups.h"
#include "ui/popups/Popups.h"
#include "ui/tutorial/TutorialHints.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

using namespace Game;
using namespace Platform;
using ::Game::UI::Views::MissionFinishView;
using ::Game::UI::Views::MissionInfoView;
using ::Game::UI::Views::MissionStartView;

const std::vector<std::string> TutorialStages = {
    "TutorialFirstFight",      "TutorialHeroUpgrade",    "TutorialFightWeaponReload", "TutorialFightAbilityFill",
    "TutorialFightAbilityUse", "TutorialPlayerLevelUp",  "TutorialOpenChest",         "TutorialWeaponUpgrade",
    "TutorialNewHeroSelect",   "TutorialNewWeaponAssign"};

namespace {

/// The second training level's push, fought from the middle of the street, and the way on once it is over.
constexpr Leg LiveFirePush[] = {{{0, 0, 38}}, {{0, 0, 64}, "Zone_2"}};

}  // namespace

void NewPlayer::Launch() {
    thumb.reset();
    lessons.reset();
    _watching.Clear();
    world.reset();
    _nextStray = 0;
    world = std::make_unique<MenuWorld>(folder, MenuWorld::Options{.NewPlayer = true});
    lessons = std::make_unique<MenuTutorial>(*world);
    thumb = std::make_unique<Thumb>(*world);
    GameMessenger& messenger = world->Get<GameMessenger>();
    _watching += messenger.Subscribe<EnemyDestroyedGameEvent>([this] { ++kills; });
    _watching += messenger.Subscribe<TutorialStageStartedEvent>([this](const TutorialStageStartedEvent& event) {
        started.push_back(event.StageId);
        startedAt[event.StageId] = Now();
    });
    _watching += messenger.Subscribe<TutorialStageCompletedEvent>([this](const TutorialStageCompletedEvent& event) {
        completed.push_back(event.StageId);
        took[event.StageId] = Now() - startedAt[event.StageId];
    });
    ASSERT_TRUE(world->LoadScene("PrePreLoader"));
    world->RunSeconds(0.5f);
    world->Tap("TitleScreen/Start");
}

double NewPlayer::Now() const {
    return world->GetScheduler().Clock().Time();
}

bool NewPlayer::Passed(const std::string& stage) {
    return world->Get<Services::TutorialService>().IsTutorialPassed(stage);
}

/// Kills the game when the test has asked for it, and lets a restless player's finger land now and then.
void NewPlayer::Check() {
    if (killWhen && killWhen()) throw Killed{};
    if (!strays || Now() < _nextStray) return;
    _nextStray = Now() + strays->Between(0.8f, 2.5f);
    // Anywhere below the top bar, whose pause button a player does not hit by chance.
    const Vec2 at(strays->Between(40, 1040), strays->Between(40, 1900));
    auto& input = world->Get<Input>();
    input.Press(StrayFinger, at);
    world->RunFrames(1);
    input.Release(StrayFinger, at);
    ++strayTaps;
}

bool NewPlayer::RunUntil(const std::function<bool()>& condition, float seconds) {
    return world->RunUntil(
        [&] {
            Check();
            return condition();
        },
        seconds);
}

std::string NewPlayer::Hint() {
    auto* hint = lessons->Shown<::Game::UI::Views::TutorialTextHintView>();
    return hint ? hint->Data().Body : std::string();
}

IPlayerHero* NewPlayer::Hero() {
    auto* units = world->SceneRoot().NearestScope().Find<BattleUnits>();
    return units ? units->PlayerHero().Value().Get() : nullptr;
}

bool NewPlayer::Alive() {
    return Hero() && Hero()->IsAlive().Value();
}

bool NewPlayer::ControlEnabled() {
    return world->Get<Services::UserControlService>().ControlEnabled().Value();
}

/// Waits until the mission's scene plays with its hero in and its start view gone.
void NewPlayer::Enter(std::string_view mission) {
    ASSERT_TRUE(RunUntil([&] { return world->SceneName() == mission && Hero(); }, 30)) << mission;
    ASSERT_TRUE(RunUntil([&] { return !lessons->Shown<MissionStartView>(); }, 10));
    kills = 0;
}

/// Answers a hint that asks for the stick: lets go, waits for the stick to take touches, touches it, lets go.
void NewPlayer::TouchStick() {
    thumb->Lift();
    ASSERT_TRUE(RunUntil([&] { return ControlEnabled(); }));
    world->RunFrames(2);
    thumb->Push({0, 1});
    world->RunSeconds(0.15f);
    thumb->Lift();
}

/// Steers the hero towards the point until it is within `near`; false when it fell or the time ran out first.
bool NewPlayer::Walk(Vec3 station, float near, float seconds) {
    const bool stopped = RunUntil(
        [&] {
            if (!Alive()) return true;
            const Vec2 way(station.x - Hero()->Position().x, station.z - Hero()->Position().z);
            if (Length(way) < near) return true;
            thumb->Push(way);
            return false;
        },
        seconds);
    return stopped && Alive();
}

void NewPlayer::RunTo(Vec3 station, float near) {
    ASSERT_TRUE(Walk(station, near)) << "short of z " << station.z << " at " << (Hero() ? Hero()->Position().z : -1);
}

/// Taps what the finger of the hint points at.
void NewPlayer::TapAbility() {
    world->RunSeconds(0.5f);
    world->Tap(lessons->Shown<HeroAbilities::UI::AbilityButtonView>()->GetObject());
}

/// Boot Camp, from its start to its finish, with its lesson unless that has passed.
void NewPlayer::PlayBootCamp() {
    ASSERT_NO_FATAL_FAILURE(Enter("Level_Tutorial_01"));
    const bool lesson = !Passed("TutorialFirstFight");
    if (lesson) {
        ASSERT_TRUE(RunUntil([&] { return Hint() == "tutorial_01_1"; }));
        ASSERT_NO_FATAL_FAILURE(TouchStick());
    }
    ASSERT_NO_FATAL_FAILURE(RunTo({0, 0, 23}));
    if (lesson) {
        ASSERT_TRUE(RunUntil([&] {
            thumb->Push({0, 1});
            return Hint() == "tutorial_01_2";
        }));
        ASSERT_NO_FATAL_FAILURE(TouchStick());
    }
    thumb->Lift();
    ASSERT_TRUE(RunUntil([&] { return kills == 1; }, 30));
    ASSERT_NO_FATAL_FAILURE(RunTo({0, 0, 50}));
    thumb->Lift();
    if (lesson) {
        ASSERT_TRUE(RunUntil([&] { return Hint() == "tutorial_01_3"; }));
        world->RunSeconds(1);
        ASSERT_NO_FATAL_FAILURE(TouchStick());
    }
    if (std::exchange(fallToTheOfficer, false)) return FallAndLeave();
    ASSERT_NO_FATAL_FAILURE(RunTo({0, 0, 54}));
    thumb->Lift();
    ASSERT_TRUE(RunUntil([&] { return kills == 2; }, 40));
    for (const Vec3 station : {Vec3(-1.2f, 0, 56), Vec3(-1.2f, 0, 64)}) ASSERT_NO_FATAL_FAILURE(RunTo(station, 0.6f));
    ASSERT_NO_FATAL_FAILURE(WinAndLeave());
}

/// Live Fire, from its start to its finish, with those of its lessons that have not passed.
void NewPlayer::PlayLiveFire() {
    ASSERT_NO_FATAL_FAILURE(Enter("Level_Tutorial_02"));
    if (!Passed("TutorialFightWeaponReload")) {
        ASSERT_TRUE(RunUntil([&] { return Hint() == "tutorial_04_1"; }, 40));
        world->RunSeconds(0.5f);
        Object* bar = world->SceneRoot().FindNamed("Screen/Tutorial/MovedViews/HeroHealthBar");
        ASSERT_NE(bar, nullptr);
        TapOn(*world, *bar->FindNamed("tutorial_marker"));
        world->RunSeconds(0.3f);
        ASSERT_NO_FATAL_FAILURE(TouchStick());
    }
    ASSERT_TRUE(RunUntil([&] { return kills == 2; }, 30));
    if (std::exchange(leaveLiveFire, false)) return Leave();
    ASSERT_NO_FATAL_FAILURE(RunTo({0, 0, 33}));
    thumb->Lift();
    if (!Passed("TutorialFightAbilityFill")) {
        ASSERT_TRUE(RunUntil([&] { return Hint() == "tutorial_05_1"; }, 10));
        TapAbility();
        ASSERT_NO_FATAL_FAILURE(TouchStick());
    }
    if (!Passed("TutorialFightAbilityUse")) {
        ASSERT_TRUE(RunUntil([&] { return Hint() == "tutorial_06_1"; }, 40));
        TapAbility();
        ASSERT_TRUE(RunUntil([&] { return Passed("TutorialFightAbilityUse"); }, 5));
    }
    // The push fought out as a player fights, then on through its gate to the exit.
    Fighter fighter(*world, LiveFirePush);
    for (size_t leg = 0; leg < std::size(LiveFirePush); ++leg) {
        ASSERT_TRUE(RunUntil(
            [&] {
                if (!Alive() || fighter.HasDone(leg)) return true;
                thumb->Follow(fighter.Steer(leg));
                return false;
            },
            150))
            << "stuck on leg " << leg;
        ASSERT_TRUE(Alive()) << "fell in the push, on leg " << leg;
    }
    ASSERT_NO_FATAL_FAILURE(WinAndLeave());
}

/// On into the exit until the result shows, then its button back to the menu.
void NewPlayer::WinAndLeave() {
    ASSERT_TRUE(RunUntil(
        [&] {
            thumb->Push({0, 1});
            return lessons->Shown<MissionFinishView>() != nullptr;
        },
        20));
    thumb->Lift();
    EXPECT_TRUE(lessons->Shown<MissionFinishView>()->Data().IsSuccess);
    world->RunSeconds(3);
    if (auto* result = lessons->Shown<MissionFinishView>())
        world->Tap(*result->GetObject().FindNamed("Panel/Continue/Button"));
    ASSERT_TRUE(RunUntil([&] { return world->SceneName() == "Menu"; }));
}

/// Stands where the officer outranges the hero until it falls, lets the offer to revive run out, and takes the
/// defeat's button back to the menu.
void NewPlayer::FallAndLeave() {
    thumb->Lift();
    ASSERT_TRUE(RunUntil([&] { return !Alive(); }, 300)) << "the officer never felled the hero";
    ASSERT_TRUE(RunUntil([&] { return lessons->Shown<MissionFinishView>() != nullptr; }, 30));
    EXPECT_FALSE(lessons->Shown<MissionFinishView>()->Data().IsSuccess);
    world->RunSeconds(3);
    if (auto* result = lessons->Shown<MissionFinishView>())
        world->Tap(*result->GetObject().FindNamed("Panel/Continue/Button"));
    ASSERT_TRUE(RunUntil([&] { return world->SceneName() != "Level_Tutorial_01"; }));
}

/// The pause button, the pause menu's exit, and yes to the question whether to leave.
void NewPlayer::Leave() {
    thumb->Lift();
    world->RunSeconds(0.5f);
    world->Tap(world->Find<::Game::UI::CommandButtons::PauseButtonCommand>()->GetObject());
    ASSERT_TRUE(RunUntil([&] { return lessons->Shown<::Game::UI::Views::PauseView>() != nullptr; }, 5));
    world->RunSeconds(0.5f);
    world->Tap(*lessons->Shown<::Game::UI::Views::PauseView>()->GetObject().FindNamed("Exit"));
    ASSERT_TRUE(RunUntil([&] { return lessons->Shown<::Game::UI::Views::PromptPopupView>() != nullptr; }, 5));
    world->RunSeconds(0.5f);
    world->Tap(*lessons->Shown<::Game::UI::Views::PromptPopupView>()->GetObject().FindNamed("Yes"));
    ASSERT_TRUE(RunUntil([&] { return world->SceneName() == "Menu"; }));
}

/// Follows the menu's lessons while they come. With none left, the training is over once the map shows the
/// campaign; before that the player starts the next training mission from the map, finding nothing else to do.
void NewPlayer::PlayMenu() {
    float idle = 0;
    lessons->PlayUntil(
        [&] {
            Check();
            idle = world->Get<Services::TutorialService>().TutorialRunning().Value().empty() ? idle + 0.1f : 0;
            return world->SceneName() != "Menu" || idle > 3;
        },
        120);
    if (world->SceneName() != "Menu") return;
    // What a stray tap opened is closed by a tap on its backdrop.
    auto& views = world->Get<Services::ViewService>();
    for (int tries = 0; tries < 5 && (views.AnyViewUnder("popup") || views.AnyViewUnder("settings")); ++tries) {
        TapAt(*world, {540, 120});
        world->RunSeconds(1);
    }
    if (!world->Get<Services::TutorialService>().TutorialRunning().Value().empty()) return;
    auto& missions = world->Get<Services::Common::MissionService>();
    if (missions.ShowMode() == Services::Common::MissionService::MissionsShowMode::NormalOnly) {
        _trained = true;
        return;
    }
    for (const char* training : {"Level_Tutorial_01", "Level_Tutorial_02"}) {
        if (!missions.IsMissionPassed(training)) return StartFromTheMap(training);
    }
    FAIL() << "nothing left to do in the menu, after " << (completed.empty() ? "no lesson" : completed.back());
}

void NewPlayer::PlayToTheCampaign() {
    _trained = false;
    for (int round = 0; round < 16 && !_trained; ++round) {
        const std::string scene = world->SceneName();
        if (scene == "Level_Tutorial_01") {
            ASSERT_NO_FATAL_FAILURE(PlayBootCamp());
        } else if (scene == "Level_Tutorial_02") {
            ASSERT_NO_FATAL_FAILURE(PlayLiveFire());
        } else if (scene == "Menu") {
            ASSERT_NO_FATAL_FAILURE(PlayMenu());
        } else {
            ASSERT_TRUE(RunUntil([&] { return world->SceneName() != scene; })) << "stays in " << scene;
        }
    }
    ASSERT_TRUE(_trained) << "still training after " << (completed.empty() ? "no lesson" : completed.back());
}

/// The new weapon's details stay open over the hero after its lesson; their own button closes them.
void NewPlayer::CloseDetails() {
    if (auto* details = lessons->Shown<::Game::UI::Views::ItemInfoPopupView>()) {
        world->Tap(*details->GetObject().FindNamed("Close"));
        world->RunSeconds(0.5f);
    }
}

void NewPlayer::StartFromTheMap(const std::string& mission) {
    for (int tries = 0; tries < 5 && world->SceneName() != mission; ++tries) {
        CloseDetails();
        world->OpenTab("map");
        ASSERT_TRUE(RunUntil([&] { return world->Find<MissionStartScreen>() != nullptr; }));
        world->RunSeconds(1);
        MissionView* node = world->Find<MissionStartScreen>()->ViewOf(mission);
        ASSERT_NE(node, nullptr) << mission;
        world->Tap(*node->GetObject().FindNamed("Spot"));
        if (!RunUntil([&] { return lessons->Shown<MissionInfoView>() != nullptr; }, 5)) continue;
        world->RunSeconds(0.5f);
        if (auto* details = lessons->Shown<MissionInfoView>())
            world->Tap(*details->GetObject().FindNamed("Panel/Start"));
        RunUntil([&] { return world->SceneName() == mission; }, 10);
    }
    ASSERT_NO_FATAL_FAILURE(Enter(mission));
}

void NewPlayer::ReachTheCampaign() {
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(PlayToTheCampaign());
    CloseDetails();
    world->OpenTab("map");
}

void NewPlayer::PlayThrough() {
    ASSERT_NO_FATAL_FAILURE(ReachTheCampaign());
    ASSERT_NO_FATAL_FAILURE(StartFromTheMap("Level_Outskirts_01"));
}

}  // namespace Testing

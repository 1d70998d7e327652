/*
 * Plays effects, interface sounds and music in a simulated world and judges the outcome by the
 * audio sources found there. The fixture wires a volume service and an SfxManager to the world's
 * mixer, store and ticker, and the tests start clips, advance game time and look at what is still
 * playing. Music players and event sounds are built on top of the same SfxManager, so the volume
 * settings and the bus messages are tested through to the sources.
 */
#include <gmock/gmock.h>

#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "frame/registries/SoundVolumeService.h"
#include "frame/sound/MusicPlayer.h"
#include "frame/sound/SfxManager.h"
#include "frame/sound/UiEventSounds.h"
#include "frame/views/FrameViewTypes.h"
#include "platform/assets/Assets.h"
#include "platform/storage/KeyValueStore.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

class Sounds : public testing::Test {
protected:
    Asset<SoundClip> Clip(std::string_view name) { return world.GetAssets().Load<SoundClip>(name); }
    // Counts the active sources that play this clip. The bool is added as 0 or 1, and an idle
    // source that still holds the clip doesn't count.
    int Playing(const Asset<SoundClip>& clip) {
        int count = 0;
        for (AudioSource* source : world.FindAll<AudioSource>()) count += source->IsPlaying() && source->Clip() == clip;
        return count;
    }

    Testing::TestWorld world;
    // Placed between world and the members below because the sound views need their types
    // registered before sfx is used.
    const bool typed = (AddFrameViewTypes(world.Types()), true);
    Services::SoundVolumeService volumes{world.Get<AudioMixer>(), world.Get<KeyValueStore>(), world.GetScheduler()};
    Sound::SfxManager sfx{*world.GetAssets().Load<Sound::SfxSettings>("SfxSettings"), volumes, world};
    // Connects sfx to the world's clock; declared after sfx, since it takes a reference to it.
    Subscription ticking = world.ProjectScope().AddTicker(sfx);
    Asset<SoundClip> click = Clip("click"), coin = Clip("coin");
};

TEST_F(Sounds, TheSameClipWaitsATenthOfASecondOfGameTime) {
    EXPECT_TRUE(sfx.PlaySfxSound(click, {1, 0, 0}));
    // Refused because of the clip, not the place: another position doesn't help, but another clip
    // does.
    EXPECT_FALSE(sfx.PlaySfxSound(click, {2, 0, 0}));
    EXPECT_TRUE(sfx.PlaySfxSound(coin, {}));

    world.Clock().SetScale(0);
    // Half a second at scale 0 adds no game time, so the wait of 0.1 isn't over. The 0.11 below is
    // just enough.
    world.RunSeconds(0.5f);
    EXPECT_FALSE(sfx.PlaySfxSound(click, {}));
    world.Clock().SetScale(1);
    world.RunSeconds(0.11f);
    EXPECT_TRUE(sfx.PlaySfxSound(click, {}));

    sfx.PlayUiSound(click);
    sfx.PlayUiSound(click);
    EXPECT_EQ(Playing(click), 3);
}

TEST_F(Sounds, AStopperReachesOnlyItsOwnSound) {
    const auto first = sfx.PlaySfxSound(click, {});
    first->Stop(0);
    EXPECT_EQ(Playing(click), 0);
    // Longer than the wait between two plays of one clip, or the second play would be refused and
    // return an empty stopper.
    world.RunSeconds(0.2f);

    const auto second = sfx.PlaySfxSound(click, {});  // On the player just given back.
    // The old stopper refers to a play that has ended, so it must not silence the new one on the
    // same player.
    first->Dispose();
    EXPECT_EQ(Playing(click), 1);
    // Such a short fade ends the sound at once, without a frame in between.
    second->Stop(0.005f);
    EXPECT_EQ(Playing(click), 0);
}

TEST_F(Sounds, AFadeEndsInSilenceAndGivesThePlayerBack) {
    const Asset<SoundClip> wind = Clip("outskirts");
    const auto stopper = sfx.PlaySfxSound(wind, {}, true);
    // The source is looked up while it plays, since FindAll leaves out inactive objects and the
    // fade ends by switching this one off.
    AudioSource* source = nullptr;
    for (AudioSource* each : world.FindAll<AudioSource>()) {
        if (each->Clip() == wind) source = each;
    }
    stopper->Stop(1);
    world.RunSeconds(0.5f);
    // Halfway through a fade of one second, the volume is about half; the tolerance allows for the
    // frame steps.
    EXPECT_NEAR(source->Volume(), 0.5f, 0.05f);
    world.RunSeconds(0.6f);
    EXPECT_FALSE(source->GetObject().IsActive());
    EXPECT_EQ(Playing(wind), 0);
}

TEST_F(Sounds, AFollowedThingThatGoesLeavesTheSoundWhereItWas) {
    // Not a scene object but a plain C++ one, so its end comes from the unique_ptr and not from
    // the world.
    struct Beacon final : IPositioned {
        Vec3 Position() const override { return {5, 0, 5}; }
    };
    auto beacon = std::make_unique<Beacon>();
    (void)sfx.PlaySfxSound(Clip("outskirts"), {}, true, beacon.get());
    world.RunFrames(1);
    SoundPlayer* player = world.Find<SoundPlayer>();
    // The play asked for the origin, so this position can come just from the beacon.
    EXPECT_EQ(player->GetObject().Position(), Vec3(5, 0, 5));
    beacon.reset();
    world.RunFrames(2);
    EXPECT_EQ(player->GetObject().Position(), Vec3(5, 0, 5));
}

TEST_F(Sounds, ThePlaylistLoopsAndFollowsTheMusicVolume) {
    const std::vector<Asset<SoundClip>> playlist{Clip("click"), Clip("coin"), Clip("tick")};
    Sound::MusicPlayer music(sfx, volumes, playlist, Clip("outskirts"), "Ambience");
    world.RunFrames(2);  // The volumes come up.
    std::vector<const SoundClip*> heard;
    // Four rounds for three tracks, so that the last one shows the step from the end back to the
    // first.
    for (int track = 0; track < 4; ++track) {
        heard.push_back(music.CurrentTrack().get());
        ASSERT_TRUE(world.RunUntil([&] { return music.CurrentTrack().get() != heard.back(); }, 3));
    }
    EXPECT_THAT(heard,
                testing::ElementsAre(playlist[0].get(), playlist[1].get(), playlist[2].get(), playlist[0].get()));
    EXPECT_TRUE(sfx.EnvironmentSource()->IsPlaying());

    volumes.SetMusicVolume(0);
    // At volume 0 the music is stopped rather than played silently, and no track is current until
    // the volume is raised again.
    EXPECT_FALSE(music.CurrentTrack());
    EXPECT_FALSE(sfx.MusicSource()->IsPlaying());
    volumes.SetMusicVolume(1);
    EXPECT_TRUE(sfx.MusicSource()->IsPlaying());
    volumes.SetAmbienceVolume(0);
    EXPECT_FALSE(sfx.EnvironmentSource()->IsPlaying());
}

TEST_F(Sounds, APlaylistOfOneReplaysIt) {
    Sound::MusicPlayer music(sfx, volumes, {Clip("coin")}, {}, "");
    world.RunFrames(2);
    world.RunSeconds(2);
    // The next track is the same clip, so a restart can't be seen in CurrentTrack; the test checks
    // that the source is still playing.
    EXPECT_TRUE(sfx.MusicSource()->IsPlaying());
    EXPECT_EQ(music.CurrentTrack(), Clip("coin"));
}

TEST_F(Sounds, ATrackThatCouldNotBeReadStopsThePlaylist) {
    // The empty asset stands in second place: the coin plays, then the playlist logs the failure
    // once and stops instead of going back to the coin.
    Sound::MusicPlayer music(sfx, volumes, {Clip("coin"), {}}, {}, "");
    world.RunFrames(2);
    world.RunSeconds(2);
    EXPECT_EQ(world.Logs.Take("Cannot load music"), 1);
    EXPECT_FALSE(sfx.MusicSource()->IsPlaying());
}

TEST_F(Sounds, InterfaceCommandsSoundTheirOwnClipAndAFinishedMissionOnlyOne) {
    // Game events and interface events travel on separate messengers, and the sounds listen to
    // both.
    GameMessenger game;
    UiMessenger ui;
    UiEventSounds sounds(game, sfx, *world.GetAssets().Load<UiCommandSounds>("UiCommandSounds"), ui, world.Random());
    game.RaiseEvent(LevelFinishedEvent(false));
    EXPECT_EQ(Playing(Clip("victory")), 1);
    EXPECT_EQ(Playing(Clip("defeat")), 0);
    game.RaiseEvent(StartMissionRequest("Level_Outskirts_01"));
    ui.RaiseEvent(MissionStarCountEvent());
    EXPECT_EQ(Playing(Clip("start_mission")), 1);
    EXPECT_EQ(Playing(Clip("star")), 1);
}

}  // namespace
}  // namespace Game

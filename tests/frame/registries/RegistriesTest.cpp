/*
 * Checks two services that read stored or shipped data: a registry that looks up icons and colours
 * by id, and a sound volume service that keeps a key-value store and an audio mixer in step. The
 * registry tests load JSON assets and count the log messages that misses leave behind. The volume
 * tests build the service on a fixture's mixer and store, run two frames so that the stored values
 * come up, and then compare all three places.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "frame/registries/SoundVolumeService.h"
#include "frame/registries/SpritesRegistry.h"
#include "platform/assets/Assets.h"
#include "platform/storage/KeyValueStore.h"
#include "records/Enums.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

TEST(SpritesRegistry, TheFirstOfTwoEqualIdsWinsAndMissesAreNeutral) {
    Testing::TestWorld world;
    world.GetAssets().Provide("settings/TestSprites.json", R"({
        "IconEntries": [{"Id": "Gold", "Icon": "Gold"}, {"Id": "Gold", "Icon": "Gems"}],
        "ColorEntries": [{"Id": "Rare", "Color": "#4ab2ff"}]})");
    const auto registry = world.GetAssets().Load<SpritesRegistry>("TestSprites");
    EXPECT_EQ(world.Logs.Take("duplicating entry Gold in SpritesRegistry. check local config: SpritesRegistry"), 1);

    // Both entries have the id Gold; the first one's icon "Gold" is kept and the second one's
    // "Gems" is dropped with the message above.
    EXPECT_EQ(*registry->GetById("Gold"), "Gold");
    EXPECT_EQ(registry->GetColorById("Rare"), *ParseColor("#4ab2ff"));
    EXPECT_EQ(registry->GetById("Ruby"), nullptr);
    EXPECT_EQ(registry->GetById(""), nullptr);
    // A missing colour gives Grey, whereas a missing icon gives a null pointer that callers have
    // to check.
    EXPECT_EQ(registry->GetColorById(""), SpritesRegistry::Grey);
    EXPECT_EQ(registry->GetColorById("Mythic"), SpritesRegistry::Grey);
    // An unknown id and an empty one are logged differently, and so are icons and colours, so each
    // of the four misses has its own message.
    EXPECT_EQ(world.Logs.Take("SpritesRegistry does not contain id Ruby"), 1);
    EXPECT_EQ(world.Logs.Take("Sprite GetById empty id request"), 1);
    EXPECT_EQ(world.Logs.Take("Color GetById empty id request"), 1);
    EXPECT_EQ(world.Logs.Take("SpritesRegistry does not contain COLOR id Mythic"), 1);
}

TEST(SpritesRegistry, TheShippedOneHasEveryCurrency) {
    Testing::TestWorld world;
    const auto registry = world.GetAssets().Load<SpritesRegistry>("SpritesRegistry");
    for (const EnumMember& currency : EnumMembers<CurrencyType>()) {
        // Members with a negative value are left out, so they need no icon.
        if (currency.Value >= 0) {
            EXPECT_NE(registry->GetById(currency.Name), nullptr) << currency.Name;
        }
    }
}

class Volumes : public testing::Test {
protected:
    // Dereferences the result directly, so the parameter has to exist in the mixer.
    float Level(std::string_view parameter) { return *mixer.Level(parameter); }

    Testing::TestWorld world;
    AudioMixer& mixer = world.Get<AudioMixer>();
    KeyValueStore& store = world.Get<KeyValueStore>();
    // Read before a test builds the service, as the level that full volume has to match later.
    const float fullMusic = Level("MusicVolume");
};

TEST_F(Volumes, AFirstStartTurnsAllUpAndStoresThem) {
    SoundVolumeService volumes(mixer, store, world.GetScheduler());
    // Until the frames have run, the value is NaN, which marks it as not yet loaded.
    EXPECT_TRUE(std::isnan(volumes.MusicVolume().Value()));
    world.RunFrames(2);

    // The fallback of -1 tells a key that was not written from a stored volume.
    for (const auto* key : {"MusicVolume", "SfxVolume", "AmbienceVolume"}) EXPECT_EQ(store.GetFloat(key, -1), 1) << key;
    EXPECT_EQ(volumes.SfxVolume().Value(), 1);
    EXPECT_EQ(Level("MusicVolume"), fullMusic);
}

TEST_F(Volumes, SettingClampsReachesTheMixerAndWritesOnlyChanges) {
    SoundVolumeService volumes(mixer, store, world.GetScheduler());
    world.RunFrames(2);
    int notices = 0;
    auto counting = volumes.MusicVolume().Changed().Subscribe([&] { ++notices; });

    volumes.SetMusicVolume(0);
    EXPECT_EQ(Level("MusicVolume"), -80);
    EXPECT_EQ(store.GetFloat("MusicVolume", -1), 0);
    // Changes the store behind the service's back. Setting 0 again is no change, so the 0.5
    // survives; a needless write would have put 0 there.
    store.Set("MusicVolume", 0.5);
    volumes.SetMusicVolume(0);
    EXPECT_EQ(store.GetFloat("MusicVolume", -1), 0.5f);

    volumes.SetMusicVolume(1.7f);
    EXPECT_EQ(volumes.MusicVolume().Value(), 1);
    EXPECT_EQ(Level("MusicVolume"), fullMusic);
    // One notice for 1 to 0 and one for 0 to 1, where 1.7 was clamped; the repeated 0 gave none.
    EXPECT_EQ(notices, 2);
}

TEST_F(Volumes, AStoredValueThatIsNotANumberCountsAsFull) {
    // Comparisons with NaN are false, so a plain clamp to 0 and 1 would let it through to the
    // mixer.
    store.Set("SfxVolume", std::nan(""));
    store.Set("AmbienceVolume", 0.25);
    SoundVolumeService volumes(mixer, store, world.GetScheduler());
    world.RunFrames(2);
    EXPECT_EQ(volumes.SfxVolume().Value(), 1);
    EXPECT_EQ(volumes.AmbienceVolume().Value(), 0.25f);
    EXPECT_FALSE(std::isnan(Level("SfxVolume")));
}

}  // namespace
}  // namespace Game

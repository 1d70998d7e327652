/*
 * Checks which record GameConfigService hands out when a built-in asset, a copy in the device's
 * store and an importer are all at hand. LoadConfig decides by the scene and its reset flag, while
 * UpdateFromPrefs takes the copy on demand. The energy cap tells the sources apart: 100 is built
 * in, and other numbers come from the device.
 */
#include <gtest/gtest.h>

#include "meta/config/GameConfigService.h"
#include "meta/sheets/SheetImporter.h"
#include "meta/storage/AssetStorageHandler.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/web/WebClient.h"
#include "records/GameConfig.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

class ConfigSources : public testing::Test {
protected:
    // The service is already built when this body runs; the cap is written into the shared record
    // and still shows through Config(). The two scenes need only a name, because only the current
    // scene's name matters here.
    ConfigSources() {
        _builtIn.Data->GeneralConfig.EnergyCap = 100;
        for (const char* scene : {"PrePreLoader", "Menu"}) {
            _world.GetAssets().Provide(fmt::format("scenes/{}.json", scene), fmt::format(R"({{"name": "{}"}})", scene));
        }
        _world.LoadSceneNow("PrePreLoader");
    }

    /// Keeps a copy on the device with its own energy cap.
    void KeepCopy(int energyCap) {
        GameConfig copy;
        copy.Version = 2;
        copy.GeneralConfig.EnergyCap = energyCap;
        // Saved through the handler the service reads from, replacing any earlier copy.
        ASSERT_TRUE(_prefs.SaveData(copy));
    }

    Testing::TestWorld _world;
    GoogleSheetsContainer _sheets;
    ConfigBase<GameConfig> _builtIn{std::make_shared<GameConfig>()};
    AssetStorageHandler<GameConfig> _asset{_builtIn};
    PrefsStorageHandler<GameConfig> _prefs{_world.Get<KeyValueStore>(), nullptr};
    GoogleImporterStorageHandler _importer{_sheets, _world.Get<WebClient>(), _world.GetScheduler()};
    GameConfigService _configs{_asset, _prefs, _importer, _world};
};

TEST_F(ConfigSources, TheDevicesCopyStandsInOnlyInTheFirstScene) {
    KeepCopy(140);
    EXPECT_TRUE(_configs.HasPrefs());
    // A copy being there changes nothing until a load is asked for.
    EXPECT_EQ(_configs.Config().GeneralConfig.EnergyCap, 100);

    _configs.LoadConfig(true);
    EXPECT_EQ(_configs.Config().GeneralConfig.EnergyCap, 100) << "a reset keeps what is in memory";
    _configs.LoadConfig(false);
    EXPECT_EQ(_configs.Config().GeneralConfig.EnergyCap, 140);
    EXPECT_EQ(_asset.GetData()->GeneralConfig.EnergyCap, 140) << "later loads in this run deliver it";
    EXPECT_FALSE(_configs.IsLoading().Value());

    // The load above left 140 in the asset. A fresh record is needed, or 140 would come back in
    // the second scene whether or not the copy was read. The copy itself is still in the store.
    _builtIn.Data = std::make_shared<GameConfig>();
    _world.LoadSceneNow("Menu");
    _configs.LoadConfig(false);
    EXPECT_EQ(_configs.Config().GeneralConfig.EnergyCap, 100);
}

TEST_F(ConfigSources, TheDeveloperKeepsAndRestoresACopy) {
    // Keeps the address and not the values, so the checks below can tell a swapped record from one
    // overwritten in place.
    const GameConfig* builtIn = &_configs.Config();
    EXPECT_FALSE(_configs.HasPrefs());
    EXPECT_TRUE(_configs.UpdateFromPrefs()) << "no copy is nothing to fail over";
    EXPECT_EQ(&_configs.Config(), builtIn);

    EXPECT_TRUE(_configs.SavePrefs());
    // Overwrites the copy with cap 100 that SavePrefs has just stored, so the 90 read next can
    // only come from the store.
    KeepCopy(90);
    EXPECT_TRUE(_configs.UpdateFromPrefs());
    EXPECT_EQ(_configs.Config().GeneralConfig.EnergyCap, 90);
    EXPECT_EQ(builtIn->GeneralConfig.EnergyCap, 100) << "a record in use stays where it is";

    // Text cut off in mid-object. The failed read must leave the last good record, with 90, in use
    // and must end the loading state, or whatever waits on it would stay blocked.
    _world.Get<KeyValueStore>().Set("GameConfigData", "{\"GeneralConfig\": {\"EnergyCap\": ");
    EXPECT_FALSE(_configs.UpdateFromPrefs());
    EXPECT_FALSE(_configs.IsLoading().Value());
    EXPECT_EQ(_configs.Config().GeneralConfig.EnergyCap, 90);
    EXPECT_EQ(_world.Logs.Take("unreadable"), 1);
}

}  // namespace
}  // namespace Game

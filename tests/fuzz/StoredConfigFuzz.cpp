// The configuration as the device's store keeps it.
#include "StoredRecordFuzz.h"
#include "records/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game::Fuzzing::ReadStoredCopy<Game::GameConfig>({reinterpret_cast<const char*>(data), size}, "GameConfigData");
    return 0;
}

// The profile as the device's store or the server hands it over.
#include "StoredRecordFuzz.h"
#include "records/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game::Fuzzing::ReadStoredCopy<Game::PlayerData>({reinterpret_cast<const char*>(data), size}, "PlayerDataData");
    return 0;
}

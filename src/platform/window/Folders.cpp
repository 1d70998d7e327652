#include "platform/window/Folders.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <fmt/format.h>

namespace Platform {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

}  // namespace

std::filesystem::path ProgramFolder() {
    const SdlText folder(SDL_GetBasePath(), SDL_free);
    return folder ? std::filesystem::path(folder.get()) : std::filesystem::current_path();
}

std::filesystem::path UserDataFolder(std::string_view program) {
    const SdlText folder(SDL_GetPrefPath("", std::string(program).c_str()), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("There is no folder for the saves: {}", SDL_GetError()));
    return folder.get();
}

}  // namespace Platform

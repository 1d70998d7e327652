/*
 * Asks SDL for the program's folder and falls back on the working directory when SDL has no
 * answer.
 */
#include "platform/window/Folders.h"

#include <memory>

#include <SDL.h>

namespace Platform {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

}  // namespace

std::filesystem::path ProgramFolder() {
    const SdlText folder(SDL_GetBasePath(), SDL_free);
    return folder ? std::filesystem::path(folder.get()) : std::filesystem::current_path();
}

}  // namespace Platform

# The distribution's libraries. `scripts/lib/packages.txt` names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
# Boost's own CMake package: CMake 3.30 and later warn against the module that CMake shipped for it.
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl freetype2 fontconfig openal bullet sqlite3 libcurl)

# Recast and Detour ship without a CMake package.
add_library(Navigation INTERFACE)
foreach(name DetourCrowd Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(Navigation INTERFACE ${${name}_LIBRARY})
endforeach()

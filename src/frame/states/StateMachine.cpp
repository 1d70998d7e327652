/*
 * Turns a runtime type into a short class name for messages.
 */
#include "frame/states/StateMachine.h"

#include <cstdlib>

#include <cxxabi.h>

namespace Game::Common::StateMachines {

std::string ClassNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    std::string name = status == 0 ? readable.get() : type.name();
    // Template arguments go first, as their colons would mislead the next step: "Game::A<Game::B>"
    // becomes "Game::A", then "A".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
}

}  // namespace Game::Common::StateMachines

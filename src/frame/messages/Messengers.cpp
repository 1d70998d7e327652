/*
 * Numbers message types from 0 in order of first use, across all buses.
 */
#include "frame/messages/Messengers.h"

namespace Game::Common::EventSystem {

int Detail::NextMessageSlot() {
    static int next = 0;
    return next++;
}

}  // namespace Game::Common::EventSystem

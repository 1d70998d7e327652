#pragma once

namespace Testing {

/// How many times longer than a time limit a test may take: the limits are set for an optimised build, and the
/// sanitizers slow everything several times over.
constexpr double TimingSlack() {
#ifdef __SANITIZE_ADDRESS__
    return 10;
#else
    return 1;
#endif
}

}  // namespace Testing

/*
 * Maps linear progress to an eased share. Each curve is written once in its "in" form, and Out and
 * InOut derive the others by mirroring it. Eased settles both ends before it picks a curve, so the
 * curves need not hit them exactly.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Overshoot = 1.70158f;

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Expo(float t) {
    // At 0 this gives 2^-10, about 0.001, rather than 0.
    return std::exp2(10 * (t - 1));
}
float Overshooting(float t, float overshoot) {
    // Reaches 1 at 1 but is negative until t passes overshoot / (overshoot + 1), about 0.63 for
    // Back.
    return t * t * ((overshoot + 1) * t - overshoot);
}
float Back(float t) {
    return Overshooting(t, Overshoot);
}
float HalfBack(float t) {
    // InOut halves the curve's height and with it the dip, so the overshoot is enlarged here.
    return Overshooting(t, Overshoot * 1.525f);
}
// The phase makes it end on a peak: at 1 the sine's argument is -0.75 * 2 * Pi / 3 = -Pi / 2,
// which gives 1.
float Elastic(float t) {
    return -Expo(t) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
}

// Four parabolas over x, which runs backwards from 2.75 to 0. They meet at 0 where x is 1, 2 and
// 2.5, and peak at 1 - floor: 0.015625, 0.0625, 0.25 and finally 1.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float centre, float floor) { return 1 - floor - (x - centre) * (x - centre); };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// Plays the curve backwards and upside down: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
// Two half-size copies that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(progress);
        case Ease::OutSine: return Out(Sine, progress);
        case Ease::InOutSine: return InOut(Sine, progress);
        case Ease::InQuad: return Quad(progress);
        case Ease::OutQuad: return Out(Quad, progress);
        case Ease::InOutQuad: return InOut(Quad, progress);
        case Ease::InCubic: return Cubic(progress);
        case Ease::OutCubic: return Out(Cubic, progress);
        case Ease::InOutCubic: return InOut(Cubic, progress);
        case Ease::InExpo: return Expo(progress);
        case Ease::OutExpo: return Out(Expo, progress);
        case Ease::InOutExpo: return InOut(Expo, progress);
        case Ease::InBack: return Back(progress);
        case Ease::OutBack: return Out(Back, progress);
        case Ease::InOutBack: return InOut(HalfBack, progress);
        case Ease::InElastic: return Elastic(progress);
        case Ease::OutElastic: return Out(Elastic, progress);
        case Ease::InBounce: return Bounce(progress);
        case Ease::OutBounce: return Out(Bounce, progress);
    }
    return progress;
}

}  // namespace Platform

#pragma once

#include <boost/describe/enum.hpp>
#include <glm/glm.hpp>

#include "platform/window/Bitmap.h"

namespace Platform {

/// The white pictures that particles, lines and decals are coloured from. Those with a direction point along +v.
BOOST_DEFINE_ENUM_CLASS(Stamp, Soft, Disc, Ring, Shock, Spark, Star, Burst, Smoke, Flame, Shard, Coin, Plus, Chevron,
                        Splat, Crack, Beam, Square, Hoop)

/// Where the point `within` (0 to 1 on both axes) of a stamp lies on the sheet.
glm::vec2 StampUv(Stamp stamp, glm::vec2 within);

/// Paints every stamp onto one sheet, with premultiplied alpha.
Bitmap PaintStampSheet();

}  // namespace Platform

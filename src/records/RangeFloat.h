#pragma once

#include "platform/core/Fields.h"
#include "records/Namespaces.h"

namespace Skaltools::AdditionTypes {

/// The numbers from `Min` to `Max`.
struct RangeFloat {
    float Min = 0;
    float Max = 0;

    FIELDS(RangeFloat, (), Min, Max);
};

}  // namespace Skaltools::AdditionTypes

#pragma once

namespace skyrend {

/// Whose markings a vehicle wears.
enum class Nation { Usa, Britain, Germany, Japan, Soviet };

}  // namespace skyrend

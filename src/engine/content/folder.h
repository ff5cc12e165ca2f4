#pragma once

#include <string>

namespace skyrend {

/// The folder that ContentFiles has opened, for the engine's readers of files other than YAML.
const std::string& contentFolder();

}  // namespace skyrend

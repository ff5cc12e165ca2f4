#pragma once

#include <string>

namespace skyrend {

/// The GLSL files of content/shaders, by file name.
class ShaderFiles {
 public:
  static bool has(const std::string& name);
  /// With each `#include "name"` line replaced by that file. Throws ContentError.
  static std::string read(const std::string& name);
};

}  // namespace skyrend

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace skyrend {

/// The YAML files of the content folder. A path is relative to it, has no ".yaml" and ignores
/// letter case. Paths are looked up in a list of the files, so none leads out of the folder.
class ContentFiles {
 public:
  /// Throws if there is no such folder.
  static void open(const std::string& folder);
  /// "content" beside the running program, or in a folder above it.
  static std::string defaultFolder();

  static bool has(std::string_view path);
  /// Parsed once and kept. Throws ContentError.
  static const Node& read(std::string_view path);
  /// The paths of all files at or below a folder, sorted, as spelt on the disk.
  static std::vector<std::string> below(std::string_view folder);
  /// The last name of a path.
  static std::string stem(std::string_view path);
};

}  // namespace skyrend

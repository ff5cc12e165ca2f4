/*
 * Reads shader sources from the content folder, pasting included files in place by recursion. Each
 * name, included ones too, goes through has(), which refuses slashes, before its file is opened.
 */
#include "engine/render/shader_files.h"

#include <filesystem>
#include <fstream>

#include "engine/base/text.h"
#include "engine/content/folder.h"
#include "engine/content/node.h"

namespace skyrend {
namespace {

std::string pathOf(const std::string& name) { return contentFolder() + "/shaders/" + name; }

}  // namespace

bool ShaderFiles::has(const std::string& name) {
  std::error_code error;
  // With an error_code, a path that cannot be examined gives false and throws nothing.
  return !contains(name, "/") && std::filesystem::is_regular_file(pathOf(name), error);
}

std::string ShaderFiles::read(const std::string& name) {
  if (!has(name)) throw ContentError("there is no content/shaders/" + name);
  std::ifstream file(pathOf(name));
  std::string source;
  for (std::string line; std::getline(file, line);) {
    // Splitting at the quotes leaves the file name as part 1. A file included twice is pasted
    // twice.
    source += line.starts_with("#include \"") ? read(split(line, '"')[1]) : line + '\n';
  }
  return source;
}

}  // namespace skyrend

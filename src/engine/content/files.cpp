/*
 * Indexes the .yaml files below one folder and parses each when it is first read. `open` fills the
 * index that `has`, `read` and `below` search, so it has to come first. Opening again discards the
 * index along with its parsed nodes, which ends the life of the references that `read` has given
 * out.
 */
#include "engine/content/files.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/base/text.h"
#include "engine/content/folder.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;

struct File {
  std::string path;
  fs::path location;
  std::optional<Node> parsed;
};

// The key is the path in lower case, while `File::path` keeps the spelling on the disk. The map's
// order is what sorts the result of `below`, and its elements never move, so a node from `read`
// stays put until the next `open`.
std::map<std::string, File> filesByLowerCasePath;
std::string openedFolder;

}  // namespace

void ContentFiles::open(const std::string& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) throw ContentError("there is no content folder " + folder);
  filesByLowerCasePath.clear();
  openedFolder = folder;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".yaml") continue;
    // With the folder "content", "content/ui/Menu.yaml" becomes "ui/Menu" and is filed under
    // "ui/menu".
    const std::string path = entry.path().lexically_relative(folder).replace_extension();
    filesByLowerCasePath[toLower(path)] = {path, entry.path()};
  }
}

const std::string& contentFolder() { return openedFolder; }

std::string ContentFiles::defaultFolder() {
  std::error_code error;
  fs::path folder = fs::read_symlink("/proc/self/exe", error);
  // For a program at /opt/game/bin/run this tries /opt/game/bin/content, /opt/game/content,
  // /opt/content and /content, then stops at the root. If the link cannot be read, `folder` is
  // empty, the loop is skipped and "content" is taken relative to the working directory.
  while (folder.has_relative_path()) {
    folder = folder.parent_path();
    if (fs::is_directory(folder / "content", error)) return folder / "content";
  }
  return "content";
}

bool ContentFiles::has(std::string_view path) {
  return filesByLowerCasePath.contains(toLower(path));
}

const Node& ContentFiles::read(std::string_view path) {
  const auto found = filesByLowerCasePath.find(toLower(path));
  if (found == filesByLowerCasePath.end()) {
    throw ContentError("there is no content/" + std::string(path) + ".yaml");
  }
  File& file = found->second;
  // Set only once parsing has succeeded, so a file with a mistake is read from the disk again next
  // time.
  if (!file.parsed) {
    std::ostringstream text;
    text << std::ifstream(file.location).rdbuf();
    file.parsed = Node::parse(text.str(), "content/" + file.path + ".yaml");
  }
  return *file.parsed;
}

std::vector<std::string> ContentFiles::below(std::string_view folder) {
  // The slash keeps "ui" from matching "uikit/button".
  const std::string prefix = toLower(folder) + "/";
  std::vector<std::string> paths;
  for (const auto& [key, file] : filesByLowerCasePath) {
    if (key.starts_with(prefix)) paths.push_back(file.path);
  }
  return paths;
}

std::string ContentFiles::stem(std::string_view path) {
  // Without a slash, `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is returned.
  return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace skyrend

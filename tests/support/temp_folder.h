#pragma once

#include <cstdlib>
#include <filesystem>

namespace skyrend {

/// A fresh folder that is removed with all in it.
class TempFolder {
 public:
  TempFolder() {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path_); }

  const std::string& path() const { return path_; }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "skyrend-XXXXXX";
};

}  // namespace skyrend

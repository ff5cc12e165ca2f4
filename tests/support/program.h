/*
 * Runs a shell command to its end with the given text as its input, and returns its exit status
 * and output together.
 */
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core.h"
#include "support/temp_folder.h"

namespace skyrend {

struct Outcome {
  int status = -1;
  std::string output;  ///< both streams
};

/// Runs a shell command in which the game's programs are on the path.
inline Outcome runProgram(const std::string& command, const std::string& input = {}) {
  const TempFolder folder;
  // The temporary stream closes at the end of this statement, so the input is complete before the
  // shell opens it.
  std::ofstream(folder.path() + "/input") << input;
  // The parentheses make the redirections cover every command in the line.
  const std::string line =
      fmt::format("PATH='{}':$PATH; ({}) 2>&1 <'{}/input'",
                  std::filesystem::read_symlink("/proc/self/exe").parent_path().string(), command,
                  folder.path());
  Outcome outcome;
  std::FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return outcome;
  // An int keeps the byte 0xFF apart from EOF.
  for (int c = 0; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace skyrend

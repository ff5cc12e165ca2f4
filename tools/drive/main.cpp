#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "engine/device/device.h"

namespace skyrend {
namespace {

void play(const Driver::Options& options, std::istream& script) {
  Driver driver(options);
  int number = 0;
  for (std::string line; !Device::quitRequested() && std::getline(script, line);) {
    ++number;
    try {
      driver.run(line);
    } catch (const DriveError& failure) {
      throw DriveError(fmt::format("line {}: {}", number, failure.what()));
    }
    std::fflush(stdout);
  }
  Device::announceQuit();
}

int run(int argc, char** argv) {
  Driver::Options options;
  std::string content = ContentFiles::defaultFolder();
  std::string scriptPath;
  std::vector<int> size{options.width, options.height};
  bool onlyCheck = false;
  bool verbose = false;

  CLI::App app("Plays Skyrend without a window, one command a line.");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("skyrend-drive: {}\n", error.what());
  });
  app.add_option("script", scriptPath, "Without one, standard input")->check(CLI::ExistingFile);
  app.add_option("--seed", options.seed);
  app.add_option("--data", options.dataFolder, "Where settings and progress are kept");
  app.add_option("--content", content);
  app.add_option("--size", size, "WxH")->delimiter('x')->expected(2)->allow_extra_args(false);
  app.add_option("--record", options.recording, "Mix the sound into this WAV file");
  app.add_flag("--check-content", onlyCheck, "Load every scene and template");
  app.add_flag("--verbose", verbose, "Print the whole log");
  CLI11_PARSE(app, argc, argv);
  options.width = size[0];
  options.height = size[1];

  if (verbose) Log::setThreshold(LogLevel::Info);
  ContentFiles::open(content);
  if (onlyCheck) {
    fmt::print("Checked {} scenes and templates.\n", checkContent());
  } else {
    std::ifstream file(scriptPath);
    play(options, scriptPath.empty() ? std::cin : file);
  }
  return 0;
}

}  // namespace
}  // namespace skyrend

int main(int argc, char** argv) {
  using namespace skyrend;
  int status = 1;
  try {
    status = run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "skyrend-drive: {}\n", failure.what());
  }
  Scene::shutDown();
  Device::closeDataFolder();
  return status == 0 && Log::errorCount() > 0 ? 1 : status;
}

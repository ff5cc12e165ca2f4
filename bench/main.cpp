/*
 * Reads the command line into the shared options, opens the content and runs the chosen benches,
 * which print their own lines. An exception from any of them ends the program with a message and
 * status 1, so later benches do not run.
 */
#include <CLI/CLI.hpp>

#include "benches.h"
#include "engine/base/memory.h"
#include "engine/core.h"
#include "measuring.h"

namespace skyrend {
namespace {

constexpr std::pair<const char*, void (*)()> kBenches[] = {
    {"dogfight", benchDogfight},
    {"level", benchLevelFlight},
    {"small", benchSmallThings},
    {"submission", benchSubmission},
    {"software", benchSoftwareDrawing},
    {"loading", benchLoading},
    {"memory", benchMemory},
    {"rooms", benchRooms},
    {"services", benchServices},
    {"requests", benchRequests},
    {"chat", benchChat},
    {"voice", benchVoice},
};

int run(int argc, char** argv) {
  std::vector<std::string> names;
  for (const auto& [name, bench] : kBenches) names.emplace_back(name);
  // Starts with every name, which stands unless names are given on the command line.
  std::vector<std::string> chosen = names;
  CLI::App app("Prints each performance figure of Skyrend beside its budget.");
  app.add_option("benches", chosen, "Without any, all")->check(CLI::IsMember(names));
  app.add_option("--seconds", benchOptions.seconds, "Of each battle that is timed")
      ->check(CLI::Range(1, 120));
  app.add_option("--runs", benchOptions.runs, "Of each battle")->check(CLI::Range(1, 10));
  app.add_option("--aircraft", benchOptions.aircraft, "The sizes of the battles in gun combat")
      ->check(CLI::Range(4, 400));
  app.add_flag("--here", measuringHere,
               "Measures in this process instead of a copy of it each time, for a profiler");
  // Returns from run() at once when parsing fails or only help was asked for.
  CLI11_PARSE(app, argc, argv);

  ContentFiles::open(ContentFiles::defaultFolder());
  for (const auto& [name, bench] : kBenches) {
    // Benches run in the table's order, whatever the order of the names, and a name given twice
    // runs once.
    if (std::ranges::count(chosen, name) > 0) bench();
  }
  return 0;
}

}  // namespace
}  // namespace skyrend

int main(int argc, char** argv) {
  skyrend::useLargePages(argv);
  try {
    return skyrend::run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "skyrend-bench: {}\n", failure.what());
    return 1;
  }
}

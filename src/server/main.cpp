/*
 * Runs the room server, the online services or both in one process. run() reads the settings,
 * proves the data folder, loads the ticket key that both roles share, blocks the stop signals and
 * starts the chosen roles. It then sleeps in waitForStop() and stops the roles in the reverse
 * order. Failures on the way travel as exceptions to main(), which prints them and returns 1.
 */
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "server/rooms/report_poster.h"
#include "server/rooms/rooms_role.h"
#include "server/server_settings.h"
#include "server/services/services_role.h"

namespace skyrend {
namespace {

std::string defaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An XDG_DATA_HOME that is set but empty counts as unset. With neither variable the folder lies
  // below the working directory.
  if (data && *data) return std::string(data) + "/skyrend-server";
  return std::string(home ? home : ".") + "/.local/share/skyrend-server";
}

/// Makes the folder, and proves that it can be written, before any role relies on it.
void prepareDataFolder(const std::string& folder) {
  // Filled in place of an exception, so that both ways to fail end in the one message below.
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  const std::string probe = folder + "/.writable";
  // Opening the stream creates the file. The stream is a temporary, so it is closed again before
  // the file is removed.
  if (failure || !std::ofstream(probe)) {
    throw std::runtime_error(fmt::format("cannot write to the data folder {}", folder));
  }
  // The result is not looked at: a probe left behind does no harm to the next start, which opens
  // the same file again.
  std::filesystem::remove(probe, failure);
}

// Stops the start at the first region that is not known. The list is written out in the message
// too, so a new region has to be added in both places.
void checkRegions(const std::vector<std::string>& regions) {
  static const std::vector<std::string> known{"us", "usw", "asia", "eu"};
  for (const std::string& region : regions) {
    if (std::find(known.begin(), known.end(), region) == known.end()) {
      throw std::runtime_error(
          fmt::format("unknown region {}: choose among us, usw, asia, eu", region));
    }
  }
}

/// Blocks until the operator asks the server to stop.
void waitForStop() {
  // sigwait takes a signal that is pending for the process, which works because run() has blocked
  // the same two. Were they not blocked, their default action would end the process before the
  // roles could be stopped.
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGINT);
  sigaddset(&stopping, SIGTERM);
  int signal = 0;
  sigwait(&stopping, &signal);
}

int run(int argc, char** argv) {
  ServerSettings settings;
  settings.dataFolder = defaultDataFolder();
  // Both roles run unless --roles names one.
  std::vector<std::string> roles{"rooms", "services"};

  CLI::App app("skyrend-server: the room server and the online services of Skyrend.");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("skyrend-server: {}\n", error.what());
  });
  app.add_option("--data", settings.dataFolder, "Where the database and the keys are kept")
      ->capture_default_str();
  app.add_option("--bind", settings.bindAddress, "The address that both roles listen on")
      ->capture_default_str();
  app.add_option("--rooms-port", settings.roomsPort, "UDP port of the rooms role")
      ->capture_default_str()
      ->check(CLI::Range(1, 65535));
  app.add_option("--services-port", settings.servicesPort, "TCP port of the services role")
      ->capture_default_str()
      ->check(CLI::Range(1, 65535));
  app.add_option("--regions", settings.regions, "The regions whose lobbies this server holds")
      ->delimiter(',')
      ->capture_default_str();
  app.add_option("--prices", settings.priceList,
                 "The hangar's price list that purchases are charged by; the game's by default");
  app.add_option("--database", settings.database,
                 "A PostgreSQL connection string; without one, SQLite in the data folder");
  app.add_option("--services-url", settings.servicesUrl,
                 "Where the rooms role reports its rooms when the services run elsewhere; "
                 "http://127.0.0.1:<services port> by default");
  app.add_option("--roles", roles, "Which roles this process runs")
      ->delimiter(',')
      ->check(CLI::IsMember({"rooms", "services"}))
      ->capture_default_str();
  // Returns from run() on a bad option or --help, so nothing has been created on disk by then.
  CLI11_PARSE(app, argc, argv);

  settings.rooms = std::find(roles.begin(), roles.end(), "rooms") != roles.end();
  settings.services = std::find(roles.begin(), roles.end(), "services") != roles.end();
  checkRegions(settings.regions);
  // An operator reads what the server does; requests are logged without their queries.
  Log::setThreshold(LogLevel::Info);
  // Must come before the key is loaded, since a first start writes the key into this folder.
  prepareDataFolder(settings.dataFolder);
  const TicketKey tickets = TicketKey::loadOrCreate(settings.dataFolder + "/ticket.key");

  // The roles' threads must not take the stop signals from the thread that waits for them.
  sigset_t stopping;
  // A new thread inherits the mask of the thread that makes it, so the signals have to be blocked
  // before either role starts. The set must match the one in waitForStop().
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGINT);
  sigaddset(&stopping, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

  // Declared before the rooms, so that it is destroyed after them. The rooms' reports may call
  // into it through a reference to this pointer, also while an exception unwinds the stack.
  std::unique_ptr<ServicesRole> services;
  std::unique_ptr<RoomsRole> rooms;
  if (settings.services) {
    services = std::make_unique<ServicesRole>(settings, tickets);
    services->start();
    logInfo("services on {}:{}", settings.bindAddress, settings.servicesPort);
  }
  if (settings.rooms) {
    // The rooms are reported to the services of this process, or over HTTP to those elsewhere.
    RoomsRole::DeliverReport deliver;
    if (services) {
      deliver = [&services](const std::string& report, const std::string& tag) {
        services->acceptRoomsReport(report, tag);
      };
    } else {
      // Here the services run in another process; without a URL they are looked for on this
      // machine, at the port in the settings.
      deliver = postReportsTo(settings.servicesUrl.empty()
                                  ? fmt::format("http://127.0.0.1:{}", settings.servicesPort)
                                  : settings.servicesUrl);
    }
    rooms = std::make_unique<RoomsRole>(settings, tickets, std::move(deliver));
    rooms->start();
    logInfo("rooms on {}:{} for {}", settings.bindAddress, settings.roomsPort,
            fmt::join(settings.regions, ","));
  }
  waitForStop();
  // The rooms stop first, because they may still deliver a report to the services.
  if (rooms) rooms->stop();
  if (services) services->stop();
  return 0;
}

}  // namespace
}  // namespace skyrend

int main(int argc, char** argv) {
  skyrend::useLargePages(argv);
  try {
    return skyrend::run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "skyrend-server: {}\n", failure.what());
    return 1;
  }
}

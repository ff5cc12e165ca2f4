#pragma once

#include <string>
#include <vector>

namespace skyrend {

/// What an operator chooses for one `skyrend-server` process. Every role reads the same settings.
struct ServerSettings {
  std::string dataFolder;               ///< the database, the ticket key and the server's settings
  std::string bindAddress = "0.0.0.0";  ///< where both roles listen
  int roomsPort = 5055;                 ///< UDP, the rooms role
  int servicesPort = 8080;              ///< TCP, the services role (HTTP and WebSocket)
  std::vector<std::string> regions{"us", "usw", "asia", "eu"};  ///< the lobbies of the rooms role
  std::string database;   ///< a PostgreSQL connection string; empty: SQLite in the data folder
  std::string priceList;  ///< the hangar's prices; empty: the game's, found beside the program
  /// Where the rooms role reports its rooms when this process runs no services; empty:
  /// "http://127.0.0.1:" and `servicesPort`.
  std::string servicesUrl;
  bool rooms = true;     ///< run the rooms role
  bool services = true;  ///< run the services role
};

}  // namespace skyrend

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrend {

/// A room as its rooms process last saw it, for the services to check the directory and the
/// invitations against.
struct LiveRoom {
  std::string region;
  std::string gameVersion;           ///< of its lobby
  std::string name;                  ///< as the lobby lists it, with any passcode masked
  std::string master;                ///< the account of the master client
  std::vector<std::string> players;  ///< the accounts in the room, the master's among them
  int maxPlayers = 0;
  int allies = 0;  ///< players of side 1
  int axis = 0;    ///< players of side 2
  bool open = true;
  bool visible = true;
  bool passcode = false;  ///< whether joiners must give one

  /// The longest room name or lobby version that a report carries; the directory and the
  /// invitations take no longer name.
  static constexpr std::size_t kLongestText = 256;

  /// Whether the room's name and version can travel in a report: no longer than `kLongestText`,
  /// in UTF-8 and without control characters, so that no player's choice of a name makes the
  /// report of every room unreadable or too long for the services.
  bool reportable() const;

  bool operator==(const LiveRoom&) const = default;
};

/// What a rooms process tells the services every few seconds: all the rooms that it holds.
struct RoomsReport {
  std::string process;    ///< chosen at random when the process starts
  std::int64_t sent = 0;  ///< Unix milliseconds; each report of a process later than the last
  std::vector<LiveRoom> rooms;

  bool operator==(const RoomsReport&) const = default;

  std::string encode() const;
  /// Nothing when the text is not a report.
  static std::optional<RoomsReport> decode(std::string_view text);
};

}  // namespace skyrend

/*
 * Turns a process's report of its rooms into JSON text and back. `encode` and `decode` share one
 * set of keys, so a key changed in one must change in the other. `decode` takes a report whole or
 * not at all: one bad field in one room discards every room. `reportable` is a separate test of a
 * room's texts that neither of them calls.
 */
#include "server/tickets/rooms_report.h"

#include <array>
#include <boost/json.hpp>
#include <cstdint>

namespace skyrend {

namespace json = boost::json;

namespace {

/// Short, well-formed UTF-8 with no control character.
bool travels(std::string_view text) {
  // The limit counts bytes, not characters. An empty text passes.
  if (text.size() > LiveRoom::kLongestText) return false;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x20 || lead == 0x7f) return false;
    // The code point's length by its first byte, and the least value that this length may carry,
    // so that overlong forms and surrogates are refused as well.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xe  ? 3
                       : (lead >> 3) == 0x1e ? 4
                                             : 0;
    // Length 0 means a stray continuation byte or a lead byte that UTF-8 does not have. The second
    // test refuses a sequence cut off by the end of the text, so the loop below stays within it.
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) return false;
    // The mask keeps the lead byte's payload bits. For E2 82 AC the length is 3 and the mask 0x0f,
    // leaving 2; the next bytes make it 0x82 and then 0x20AC.
    std::uint32_t point = length == 1 ? lead : lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
      if ((next & 0xc0) != 0x80) return false;
      point = (point << 6) | (next & 0x3fU);
    }
    // Indexed by length. C0 AF decodes to 0x2f, below the 0x80 that two bytes must reach, and is
    // refused. Surrogates need their own range check because they exceed the three-byte minimum.
    static constexpr std::array<std::uint32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast.at(static_cast<std::size_t>(length)) || point > 0x10ffff ||
        (point >= 0xd800 && point <= 0xdfff)) {
      return false;
    }
    at += static_cast<std::size_t>(length);
  }
  return true;
}

}  // namespace

// Boost.JSON's parser refuses malformed UTF-8 by default, so one such name would cost the whole
// report.
bool LiveRoom::reportable() const { return travels(name) && travels(gameVersion); }

std::string RoomsReport::encode() const {
  json::array listed;
  for (const LiveRoom& room : rooms) {
    listed.push_back(json::object{
        {"region", room.region},
        {"version", room.gameVersion},
        {"name", room.name},
        {"master", room.master},
        {"players", json::array(room.players.begin(), room.players.end())},
        {"max", room.maxPlayers},
        {"allies", room.allies},
        {"axis", room.axis},
        {"open", room.open},
        {"visible", room.visible},
        {"passcode", room.passcode},
    });
  }
  return json::serialize(json::object{{"process", process}, {"sent", sent}, {"rooms", listed}});
}

std::optional<RoomsReport> RoomsReport::decode(std::string_view text) {
  boost::system::error_code failure;
  const json::value parsed = json::parse(text, failure);
  if (failure || !parsed.is_object()) return std::nullopt;
  // Throws on a missing key, a fraction or a value outside 0 to 1,000,000; the bound also keeps
  // the cast to int exact.
  const auto count = [](const json::object& fields, std::string_view key) {
    const std::int64_t value = fields.at(key).as_int64();
    if (value < 0 || value > 1'000'000) throw std::out_of_range("a count out of range");
    return static_cast<int>(value);
  };
  try {
    const json::object& fields = parsed.as_object();
    RoomsReport report{.process = std::string(fields.at("process").as_string()),
                       .sent = fields.at("sent").as_int64()};
    // Rooms keep their order and are not compared, so two with the same region and name both come
    // through.
    for (const json::value& each : fields.at("rooms").as_array()) {
      const json::object& room = each.as_object();
      LiveRoom live{.region = std::string(room.at("region").as_string()),
                    .gameVersion = std::string(room.at("version").as_string()),
                    .name = std::string(room.at("name").as_string()),
                    .master = std::string(room.at("master").as_string()),
                    .maxPlayers = count(room, "max"),
                    .allies = count(room, "allies"),
                    .axis = count(room, "axis"),
                    .open = room.at("open").as_bool(),
                    .visible = room.at("visible").as_bool(),
                    .passcode = room.at("passcode").as_bool()};
      for (const json::value& player : room.at("players").as_array()) {
        live.players.emplace_back(player.as_string());
      }
      report.rooms.push_back(std::move(live));
    }
    if (report.process.empty()) return std::nullopt;
    return report;
  } catch (const std::exception&) {
    // Missing keys and wrong types throw from `at` and the `as_` calls and end here, as does
    // `count`.
    return std::nullopt;
  }
}

}  // namespace skyrend

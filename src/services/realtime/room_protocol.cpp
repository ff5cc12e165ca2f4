/*
 * Turns rooms and properties into wire lists and back, and sorts remote calls by name into those
 * that belong to the room rules. The pack functions fix an order of entries that the matching
 * unpack functions read by index, so both must change together. Unpacking checks the type of what
 * it reads, because the bytes come from another machine.
 */
#include "services/realtime/room_protocol.h"

#include "services/realtime/wire.h"

namespace skyrend::room_protocol {

bool isRuleCall(std::string_view name) {
  // Includes the master's replies, so a name added there is accepted as a remote call as well.
  return name == "RequestNetSettings" || name == "RequestTimeSync" || isMasterReply(name);
}

bool isMasterReply(std::string_view name) {
  return name == "ReplyNetSettings" || name == "ReplyTimeSync";
}

Values packProperties(const Properties& properties) {
  Values packed;
  // The value is wrapped in a list of one, since decodeFromWire() accepts nothing but a list as
  // the outermost value.
  for (const auto& [key, value] : properties) packed.push_back(Values{key, encodeForWire({value})});
  return packed;
}

Properties unpackProperties(const Values& packed) {
  Properties properties;
  for (const Value& pair : packed) {
    const auto* entries = pair.exactly<Values>();
    // A bad pair is skipped and the rest kept, whereas unpackRawProperties() refuses the whole
    // list. If a key comes twice, the later value wins.
    if (!entries || entries->size() != 2) continue;
    const auto* key = entry<std::string>(*entries, 0);
    const auto* bytes = entry<Bytes>(*entries, 1);
    const auto value = bytes ? decodeFromWire(*bytes) : std::nullopt;
    if (key && value && value->size() == 1) properties[*key] = value->front();
  }
  return properties;
}

Values packRawProperties(const RawProperties& properties) {
  Values packed;
  for (const auto& [key, bytes] : properties) packed.push_back(Values{key, bytes});
  return packed;
}

std::optional<RawProperties> unpackRawProperties(const Values& packed) {
  RawProperties properties;
  for (const Value& pair : packed) {
    const auto* entries = pair.exactly<Values>();
    if (!entries || entries->size() != 2) return std::nullopt;
    const auto* key = entry<std::string>(*entries, 0);
    const auto* bytes = entry<Bytes>(*entries, 1);
    if (!key || !bytes) return std::nullopt;
    properties[*key] = *bytes;
  }
  return properties;
}

// The order here is the one that unpackRoom() reads. The properties come ready packed, so the
// caller chooses between decoded and raw ones.
Values packRoom(const Room& room, const Values& properties) {
  return {room.name,
          room.playerCount,
          room.maxPlayers,
          room.open,
          room.visible,
          properties,
          Values(room.lobbyKeys.begin(), room.lobbyKeys.end())};
}

std::optional<Room> unpackRoom(const Value& packed) {
  const auto* fields = packed.exactly<Values>();
  if (!fields) return std::nullopt;
  const auto* name = entry<std::string>(*fields, 0);
  const auto* playerCount = entry<int>(*fields, 1);
  const auto* maxPlayers = entry<int>(*fields, 2);
  const auto* open = entry<bool>(*fields, 3);
  const auto* visible = entry<bool>(*fields, 4);
  const auto* properties = entry<Values>(*fields, 5);
  const auto* lobbyKeys = entry<Values>(*fields, 6);
  if (!name || !playerCount || !maxPlayers || !open || !visible || !properties || !lobbyKeys) {
    return std::nullopt;
  }
  Room room{.name = *name,
            .playerCount = *playerCount,
            .maxPlayers = *maxPlayers,
            .open = *open,
            .visible = *visible};
  for (const Value& key : *lobbyKeys) {
    // A key that is not text is left out, though a wrong type in any field above refuses the room.
    if (const auto* text = key.exactly<std::string>()) room.lobbyKeys.push_back(*text);
  }
  return room;
}

// "a~b~c~1234" gives the name "a~b~c~*" and the passcode "1234".
SplitName splitPasscode(std::string_view name) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = name.find(kNameSeparator, start);
    // For the last field `end` is npos, and substr() cuts the too large count to what is left.
    fields.push_back(name.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // With fewer than four fields, or a fourth that is empty or already masked, the name stays as it
  // is and there is no passcode. Splitting a masked name again thus changes nothing.
  if (fields.size() <= kPasscodeField || fields[kPasscodeField].empty() ||
      fields[kPasscodeField] == kMaskedPasscode) {
    return {std::string(name), ""};
  }
  // Copied out before the next line puts the mask in its place.
  SplitName split{.passcode = std::string(fields[kPasscodeField])};
  fields[kPasscodeField] = kMaskedPasscode;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) split.name += kNameSeparator;
    split.name += fields[i];
  }
  return split;
}

}  // namespace skyrend::room_protocol

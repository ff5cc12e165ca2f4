/*
 * Speaks to one room server over a single ENet link, with each message a list of values whose
 * first entry is the opcode. `connect` only starts the link; later calls of `poll` see it come up,
 * send the login and pass what arrives to `handle`, which turns it into listener callbacks. Until
 * the server's Welcome sets `welcomed_`, `sendMessage` drops what it is given. Callbacks run
 * inside `poll` and may disconnect, so the loops test `host_` again before they go on.
 */
#include "services/realtime/enet_transport.h"

#include <enet/enet.h>

#include <charconv>
#include <chrono>

#include "engine/device/preferences.h"
#include "services/realtime/room_protocol.h"
#include "services/realtime/wire.h"

namespace skyrend {

using namespace room_protocol;

namespace {

// Holds only until ENet reports the connection; `poll` then puts kSilenceLimitMs in its place.
constexpr std::uint32_t kConnectLimitMs = 5000;
// Together with the wait below, this makes the assertion ask for a kLinkPingMs above (1 + 0.2) *
// 1000 + 200 = 1400.
constexpr double kPingInterval = 1;  // s
/// How long a ping that is due may wait for something else to go with it: a state update goes at
/// least this often while the player flies.
constexpr double kPingCompanyWait = 0.2;  // s
/// ENet pings a peer from which it has had no acknowledgement for a while; the answer to the
/// client's ping, a round trip of up to 200 ms later, comes before that.
static_assert(kLinkPingMs > (kPingInterval + kPingCompanyWait) * 1000 + 200,
              "ENet's pings would go out beside the client's");

// The static runs `enet_initialize` once per process and keeps the result, so after a failure each
// later call throws again without another try.
void initialiseEnet() {
  static const bool initialised = enet_initialize() == 0;
  if (!initialised) throw std::runtime_error("ENet cannot start");
}

// An empty optional becomes an empty Value instead of being left out, so the entries after it keep
// their positions in the message.
Value optionalValue(const auto& value) { return value ? Value(*value) : Value(); }

}  // namespace

// Splits at the last colon: "host:80" gives "host" and 80, and "host" alone keeps kDefaultPort,
// because `substr(0, npos)` is the whole text. "a:b:80" leaves "a:b" as the host, which the
// character test refuses, so IPv6 literals do not pass.
std::optional<ServerAddress> ServerAddress::parse(std::string_view text) {
  ServerAddress address{.port = kDefaultPort};
  const std::size_t colon = text.rfind(':');
  std::string_view host = text.substr(0, colon);
  if (colon != std::string_view::npos) {
    const std::string_view port = text.substr(colon + 1);
    const auto [end, failure] = std::from_chars(port.begin(), port.end(), address.port);
    // `from_chars` stops quietly at the first non-digit, so "80x" is caught only by the comparison
    // with the end. "70000" fits an int and is caught by the range, and "host:" fails as no number
    // at all.
    if (failure != std::errc() || end != port.end() || address.port < 1 || address.port > 65535) {
      return std::nullopt;
    }
  }
  const bool hostOk = !host.empty() && std::ranges::all_of(host, [](char c) {
    // The cast matters: `isalnum` is undefined for a negative char, which a non-ASCII byte can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
  });
  if (!hostOk) return std::nullopt;
  address.host = host;
  return address;
}

// The addresses are not checked here; a malformed one shows up as a failed connection when its
// region is used.
EnetTransport::Options EnetTransport::fromPreferences(std::string server) {
  static constexpr std::string_view kThisMachine = "localhost";
  Options options{.server = std::move(server)};
  for (const char* region : {"us", "usw", "asia", "eu"}) {
    options.regions[region] =
        Preferences::getString(fmt::format("RoomServer.{}", region), kThisMachine);
  }
  return options;
}

EnetTransport::EnetTransport(Options options) : options_(std::move(options)) { initialiseEnet(); }

EnetTransport::~EnetTransport() { disconnect(); }

// The steady clock never jumps when the system time is set. Its epoch is arbitrary, so a value
// means something to the server only with `serverOffset_` added.
double EnetTransport::clock() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Starts afresh, dropping an old link and an unreported failure. There is no listener here, so
// failures are kept in `failure_` for the next `poll`. Resolving the host name can block the
// caller.
void EnetTransport::connect(const Login& login) {
  disconnect();
  login_ = login;
  failure_.reset();
  std::string where = options_.server;
  // An unknown region without a fixed server leaves `where` empty, which `parse` refuses, so it
  // ends as an ordinary connection failure.
  if (const auto found = options_.regions.find(login.region);
      where.empty() && found != options_.regions.end()) {
    where = found->second;
  }
  const auto address = ServerAddress::parse(where);
  ENetAddress resolved{};
  if (!address || enet_address_set_host(&resolved, address->host.c_str()) != 0) {
    logWarning("no room server for the region {} at \"{}\"", login.region, where);
    failure_ = DisconnectCause::ExceptionOnConnect;
    return;
  }
  // ENet wants the port in host byte order, and `parse` has kept it within 65535, so the cast
  // loses nothing.
  resolved.port = static_cast<enet_uint16>(address->port);
  host_ = enet_host_create(nullptr, 1, kChannels, 0, 0);
  peer_ = host_ ? enet_host_connect(host_, &resolved, kChannels, 0) : nullptr;
  // A host may exist here without a peer; the next `disconnect` destroys it.
  if (!peer_) {
    failure_ = DisconnectCause::ExceptionOnConnect;
    return;
  }
  // Zero keeps ENet's default retry limit; equal minimum and maximum make the time alone decide
  // when to give up.
  enet_peer_timeout(peer_, 0, kConnectLimitMs, kConnectLimitMs);
}

// The peer lives in the host's memory, so it must be told first. Safe to repeat, and it raises no
// callback. The null `host_` is what stops the loops in `poll` and `handle` after a callback has
// disconnected.
void EnetTransport::disconnect() {
  if (peer_) enet_peer_disconnect_now(peer_, 0);
  if (host_) enet_host_destroy(host_);
  host_ = nullptr;
  peer_ = nullptr;
  welcomed_ = false;
  // Forgets the old link's best time, so that the first Pong of the next one is accepted whatever
  // its round trip.
  bestRoundTrip_ = 1e9;
  nextPing_ = 0;
  queued_ = false;
}

void EnetTransport::sendMessage(int channel, const Values& message) {
  if (!peer_ || !welcomed_) return;
  const Bytes bytes = encodeForWire(message);
  // Without the fragment flag ENet would send an unreliable packet too big for one datagram as
  // reliable fragments. A message of 1200 bytes still goes plain, one of 1201 with the flag.
  const std::uint32_t flags = channel != kUnreliableChannel ? ENET_PACKET_FLAG_RELIABLE
                              : bytes.size() > 1200         ? ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT
                                                            : 0;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
  // ENet takes the packet over only on success; after a refusal it is still ours to free.
  if (enet_peer_send(peer_, static_cast<enet_uint8>(channel), packet) != 0) {
    enet_packet_destroy(packet);
  } else {
    queued_ = true;
  }
}

void EnetTransport::createRoom(const Room& room) {
  sendMessage(kReliableChannel,
              {Op::CreateRoom, packRoom(room, packProperties(room.properties)), room.passcode});
}

void EnetTransport::joinRoom(const std::string& name, const std::string& passcode) {
  sendMessage(kReliableChannel, {Op::JoinRoom, name, passcode});
}

void EnetTransport::leaveRoom() { sendMessage(kReliableChannel, {Op::LeaveRoom}); }

void EnetTransport::changeRoom(const RoomFlags& flags) {
  sendMessage(kReliableChannel, {Op::ChangeRoom, optionalValue(flags.open),
                                 optionalValue(flags.visible), optionalValue(flags.maxPlayers)});
}

void EnetTransport::setProperties(int actor, const Properties& changes) {
  sendMessage(kReliableChannel, {Op::SetProperties, actor, packProperties(changes)});
}

void EnetTransport::send(int receiver, const Bytes& event, Delivery delivery, int group) {
  // Bulk is reliable too, but ENet orders each channel separately, so a long bulk event does not
  // hold back the messages on the reliable channel.
  const int channel = delivery == Delivery::Reliable ? kReliableChannel
                      : delivery == Delivery::Bulk   ? kBulkChannel
                                                     : kUnreliableChannel;
  sendMessage(channel, {Op::Relay, receiver, group, event});
}

void EnetTransport::changeGroups(const std::vector<int>& leave, const std::vector<int>& join) {
  sendMessage(kReliableChannel, {Op::ChangeGroups, Values(leave.begin(), leave.end()),
                                 Values(join.begin(), join.end())});
}

// May step a little either way when a Pong corrects the offset.
double EnetTransport::serverTime() const { return clock() + serverOffset_; }

int EnetTransport::ping() const {
  return peer_ && welcomed_ ? static_cast<int>(peer_->roundTripTime) : 0;
}

// Disconnects before the callback, so that a listener which connects again at once does not have
// its new link torn down.
void EnetTransport::closed(TransportListener& listener, DisconnectCause cause) {
  disconnect();
  listener.disconnected(cause);
}

void EnetTransport::poll(TransportListener& listener) {
  // Emptied before the callback, so the failure is reported once and a new `connect` from the
  // callback can store its own.
  if (failure_) return listener.disconnected(*std::exchange(failure_, std::nullopt));
  if (!host_) return;
  // A ping that is due goes with what waits to go, which the service sends first, rather than in
  // a datagram of its own; and alone only when nothing else has come for a while.
  if (welcomed_ && clock() >= nextPing_ && (queued_ || clock() >= nextPing_ + kPingCompanyWait)) {
    // With `nextPing_` at 10.0, a queued message takes the ping along at 10.05; with nothing
    // queued it goes at 10.2. The next is due a second after it really went.
    nextPing_ = clock() + kPingInterval;
    sendMessage(kReliableChannel, {Op::Ping, clock()});
  }
  // The service call below sends all that is queued so far, so from here the flag marks only what
  // callbacks add.
  queued_ = false;
  ENetEvent event;
  while (host_ && enet_host_service(host_, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        enet_peer_timeout(peer_, 0, kSilenceLimitMs, kSilenceLimitMs);
        enet_peer_ping_interval(peer_, kLinkPingMs);
        // As the server does: ENet's throttle would drop state updates on purpose under loss.
        enet_peer_throttle_configure(peer_, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                     ENET_PEER_PACKET_THROTTLE_SCALE, 0);
        welcomed_ = true;  // only so that the login goes out
        sendMessage(kReliableChannel, {Op::Login, login_.region, login_.gameVersion, login_.userId,
                                       login_.playerName, login_.joinLobby, login_.ticket});
        welcomed_ = false;
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        bytesReceived_ += event.packet->dataLength;
        handle(listener, {event.packet->data, event.packet->dataLength});
        // A received packet belongs to this code, not to the host, so it is still valid, and still
        // to be freed, if `handle` has disconnected.
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        return closed(listener, welcomed_ ? DisconnectCause::DisconnectByClientTimeout
                                          : DisconnectCause::ExceptionOnConnect);
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  // ENet's own timeout backs off until it can take far longer than the limit; this does not.
  if (peer_ && welcomed_ &&
      static_cast<int>(enet_time_get() - peer_->lastReceiveTime) > kSilenceLimitMs) {
    // The unsigned subtraction stays right when ENet's millisecond clock wraps round.
    return closed(listener, DisconnectCause::DisconnectByClientTimeout);
  }
  // Sends what the callbacks queued now rather than a frame later.
  if (host_ && std::exchange(queued_, false)) enet_host_flush(host_);
}

// A case that accepts its message returns; a break means a missing or mistyped entry and leads to
// the warning at the end.
void EnetTransport::handle(TransportListener& listener, std::span<const std::uint8_t> bytes) {
  const auto message = decodeFromWire(bytes);
  const int* op = message ? entry<int>(*message, 0) : nullptr;
  if (!op) return logWarning("the room server sent something unreadable");
  const Values& m = *message;
  switch (static_cast<Op>(*op)) {
    case Op::Welcome:
      // A first estimate that ignores the travel time; the first Pong replaces it.
      if (const auto* time = entry<double>(m, 1)) serverOffset_ = *time - clock();
      // Set before the callback, so that the listener can already send from `connected`.
      welcomed_ = true;
      return listener.connected();
    case Op::Refused:
      logWarning("the room server refused: {}", m.size() > 1 ? m[1].describe() : "");
      return closed(listener, DisconnectCause::DisconnectByServerLogic);
    case Op::RoomList: {
      std::vector<Room> rooms;
      const auto* list = entry<Values>(m, 1);
      for (const Value& packed : list ? *list : Values{}) {
        auto room = unpackRoom(packed);
        if (!room) continue;
        room->properties = unpackProperties(*entry<Values>(*packed.exactly<Values>(), 5));
        rooms.push_back(std::move(*room));
      }
      const int* online = entry<int>(m, 2);
      const int* inRooms = entry<int>(m, 3);
      const int* roomCount = entry<int>(m, 4);
      // Stored before the callback, so a listener that asks for the counts gets those of this
      // list.
      if (online && inRooms && roomCount) counts_ = {*online, *inRooms, *roomCount};
      return listener.roomsListed(std::move(rooms));
    }
    case Op::Entered: {
      auto room = m.size() > 1 ? unpackRoom(m[1]) : std::nullopt;
      const int* actor = entry<int>(m, 2);
      if (!room || !actor) break;
      room->properties = unpackProperties(*entry<Values>(*m[1].exactly<Values>(), 5));
      return listener.roomEntered(std::move(*room), *actor);
    }
    case Op::PlayerJoined: {
      const int* actor = entry<int>(m, 1);
      const auto* name = entry<std::string>(m, 2);
      const bool* there = entry<bool>(m, 3);
      const auto* properties = entry<Values>(m, 4);
      if (!actor || !name || !there || !properties) break;
      // The player is announced first, so that the listener knows the actor whose properties
      // follow.
      listener.playerJoined(*actor, *name, *there);
      if (!properties->empty()) listener.propertiesChanged(*actor, unpackProperties(*properties));
      return;
    }
    case Op::PlayerLeft:
      if (const int* actor = entry<int>(m, 1)) return listener.playerLeft(*actor);
      break;
    case Op::Properties: {
      const int* actor = entry<int>(m, 1);
      const auto* properties = entry<Values>(m, 2);
      if (actor && properties)
        return listener.propertiesChanged(*actor, unpackProperties(*properties));
      break;
    }
    case Op::Ready: return listener.roomReady();
    case Op::JoinFailed: {
      const bool* creating = entry<bool>(m, 1);
      const int* code = entry<int>(m, 2);
      const auto* reason = entry<std::string>(m, 3);
      if (creating && code && reason) return listener.roomRefused(*creating, *code, *reason);
      break;
    }
    case Op::Relayed: {
      const int* sender = entry<int>(m, 1);
      const auto* event = entry<Bytes>(m, 2);
      if (sender && event) return listener.received(*sender, *event);
      break;
    }
    case Op::RelayedStates: {
      // Checks every pair before any is delivered, so a bad last pair discards the whole message.
      // The opcode plus pairs of sender and event make an odd size: two events give 5 entries.
      const auto whole = [&] {
        if (m.size() % 2 == 0) return false;
        for (std::size_t i = 1; i < m.size(); i += 2) {
          if (!entry<int>(m, i) || !entry<Bytes>(m, i + 1)) return false;
        }
        return true;
      };
      if (!whole()) break;
      // Unless one of them ends the link.
      for (std::size_t i = 1; i < m.size() && host_; i += 2) {
        listener.received(*entry<int>(m, i), *entry<Bytes>(m, i + 1));
      }
      return;
    }
    case Op::RoomChanged: {
      const bool* open = entry<bool>(m, 1);
      const bool* visible = entry<bool>(m, 2);
      const int* maxPlayers = entry<int>(m, 3);
      if (open && visible && maxPlayers)
        return listener.roomChanged({*open, *visible, *maxPlayers});
      break;
    }
    case Op::Pong: {
      const auto* sentAt = entry<double>(m, 1);
      const auto* time = entry<double>(m, 2);
      if (!sentAt || !time) break;
      const double roundTrip = clock() - *sentAt;
      // The fastest exchange says most about the offset; a slow one is mostly queueing.
      if (roundTrip <= bestRoundTrip_ * 1.2) {
        // With a best of 50 ms, trips up to 60 ms are accepted. Keeping the minimum stops the bar
        // from creeping up with each accepted trip.
        bestRoundTrip_ = std::min(bestRoundTrip_, roundTrip);
        // Takes the server's reading as made halfway: sent at 100.00, back at 100.04, server time
        // 500.00 gives 500.02 - 100.04 = 399.98.
        serverOffset_ = *time + roundTrip / 2 - clock();
      }
      return;
    }
    default: break;
  }
  logWarning("the room server sent a message that does not fit: {}",
             firstCharacters(Value(m).describe(), 200));
}

}  // namespace skyrend

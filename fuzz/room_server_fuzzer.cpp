// Feeds the room server what hostile peers could send: any bytes, from any of a few peers that are
// logged in and share a room, on either channel.

#include <cstddef>
#include <cstdint>

#include "server/rooms/room_server.h"
#include "services/realtime/wire.h"

namespace skyrend {
namespace {

constexpr int kPeers = 4;

struct Discard final : RoomOutbox {
  void send(const std::vector<int>&, int, const Bytes&) override {}
  void disconnect(int) override {}
};

void run(std::span<const std::uint8_t> data) {
  using room_protocol::Op;
  static const TicketKey key = TicketKey::random();
  Discard outbox;
  RoomServer server({.regions = {"eu"}}, key, outbox);
  double now = 0;
  const auto say = [&](int peer, const Values& message) {
    server.received(peer, 0, encodeForWire(message), now += 0.01, 0);
  };
  for (int peer = 0; peer < kPeers; ++peer) {
    server.connected(peer);
    const std::string user = fmt::format("user{}", peer);
    say(peer, {Op::Login, "eu", "1.0", user, user, true, key.sign({user, user, "", 1})});
  }
  say(0, {Op::CreateRoom, room_protocol::packRoom({.name = "a~b~c~123"}, {}), ""});
  say(1, {Op::JoinRoom, "a~b~c~*", "123"});
  say(2, {Op::JoinRoom, "a~b~c~123", ""});

  // Each message: a byte for the peer and channel, two for the length, then the bytes.
  while (data.size() >= 3) {
    const int peer = data[0] % (kPeers + 1);  // the last one never logged in
    const int channel = (data[0] >> 4) & 1;
    const std::size_t length = std::min<std::size_t>(data[1] | (data[2] << 8), data.size() - 3);
    if (peer == kPeers) server.connected(peer);
    server.received(peer, channel, data.subspan(3, length), now += 0.001, 0);
    if (data[0] & 0x80) server.tick(now += 1);
    if ((data[0] & 0x40) && peer == kPeers) server.disconnected(peer);
    data = data.subspan(3 + length);
  }
  for (int peer = 0; peer <= kPeers; ++peer) server.disconnected(peer);
}

}  // namespace
}  // namespace skyrend

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  skyrend::run({data, size});
  return 0;
}

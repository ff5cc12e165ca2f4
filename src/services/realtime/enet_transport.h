#pragma once

#include "services/realtime/transport.h"

struct _ENetHost;
struct _ENetPeer;

namespace skyrend {

/// A room server's address as an operator writes it: "HOST" or "HOST:PORT".
struct ServerAddress {
  std::string host;
  int port = 0;

  /// Empty for anything else, a port out of range included.
  static std::optional<ServerAddress> parse(std::string_view text);
  std::string describe() const { return fmt::format("{}:{}", host, port); }
};

/// The way to the rooms role over ENet. It has no thread: `poll`, once a frame, does all its work.
class EnetTransport final : public Transport {
 public:
  struct Options {
    /// Where each region's room server is, as "HOST[:PORT]".
    std::map<std::string, std::string, std::less<>> regions;
    /// Where every region goes instead, when not empty (`skyrend --server`).
    std::string server;
  };

  /// Each region's server from the preferences ("RoomServer.eu" and so on), or this machine's.
  static Options fromPreferences(std::string server);

  explicit EnetTransport(Options options);
  ~EnetTransport() override;

  void connect(const Login& login) override;
  void disconnect() override;
  void createRoom(const Room& room) override;
  void joinRoom(const std::string& name, const std::string& passcode) override;
  void leaveRoom() override;
  void changeRoom(const RoomFlags& flags) override;
  void setProperties(int actor, const Properties& changes) override;
  void send(int receiver, const Bytes& event, Delivery delivery, int group) override;
  void changeGroups(const std::vector<int>& leave, const std::vector<int>& join) override;
  double serverTime() const override;
  int ping() const override;
  ServerCounts counts() const override { return counts_; }
  void poll(TransportListener& listener) override;

  /// Bytes received since connecting, for the budgets.
  std::uint64_t bytesReceived() const { return bytesReceived_; }

 private:
  void sendMessage(int channel, const Values& message);
  void handle(TransportListener& listener, std::span<const std::uint8_t> bytes);
  void closed(TransportListener& listener, DisconnectCause cause);
  double clock() const;

  Options options_;
  Login login_;
  _ENetHost* host_ = nullptr;
  _ENetPeer* peer_ = nullptr;
  bool welcomed_ = false;
  std::optional<DisconnectCause> failure_;  ///< reported at the next poll
  ServerCounts counts_;
  double serverOffset_ = 0;     ///< server time minus this clock
  double bestRoundTrip_ = 1e9;  ///< s, of the ping that set the offset
  double nextPing_ = 0;
  bool queued_ = false;  ///< a message waits for the next service or flush
  std::uint64_t bytesReceived_ = 0;
};

}  // namespace skyrend

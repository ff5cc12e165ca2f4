// The chat's fan-out to every member of a large squadron's channel, and what a talker's voice
// costs each listener.

#include <soci/soci.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/json.hpp>
#include <chrono>
#include <thread>

#include "benches.h"
#include "budget.h"
#include "loopback_services.h"
#include "server/storage/database.h"
#include "services/realtime/room_protocol.h"
#include "services/realtime/wire.h"
#include "services/voice/voice_codec.h"

namespace skyrend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace json = boost::json;
using tcp = asio::ip::tcp;
using Steady = std::chrono::steady_clock;

constexpr Budget kFanOut{"a chat line to every member of a 1,000-member channel, worst of 20", 100,
                         "ms"};
constexpr int kMembers = 1000;
constexpr int kLines = 20;

// Makes one call on a connection of its own and blocks until the whole reply is in. The session
// stays empty for a login, which has none yet. A reply of another shape than expected ends in an
// exception, here or at the caller's at().
json::object post(int port, const std::string& call, const json::object& body,
                  const std::string& session = {}) {
  asio::io_context io;
  beast::tcp_stream stream(io);
  stream.connect(
      tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
  http::request<http::string_body> request(http::verb::post, "/backend/" + call, 11);
  request.set(http::field::host, "127.0.0.1");
  request.set(http::field::content_type, "application/json");
  if (!session.empty()) request.set(http::field::authorization, "Bearer " + session);
  request.body() = json::serialize(body);
  // Derives the content length from the body, so it has to follow the assignment above.
  request.prepare_payload();
  http::write(stream, request);
  beast::flat_buffer buffer;
  http::response<http::string_body> reply;
  http::read(stream, buffer, reply);
  return json::parse(reply.body()).as_object();
}

/// One member's connection, reading every line that reaches it.
struct Listener {
  // The socket is bound to this context for life, so the context must outlive the listener.
  explicit Listener(asio::io_context& io) : socket(io) {}
  websocket::stream<beast::tcp_stream> socket;
  beast::flat_buffer buffer;
  int lines = 0;
};

// Keeps one read pending on the listener: each completed read starts the next, and a failure ends
// the chain. The handler holds references, so the listener, the count and the time must stay in
// place while the context runs. Handlers run only inside benchChat()'s io.run_for(), on its
// thread, so the plain counters need no lock.
void readLines(Listener& listener, int& reached, Steady::time_point& last) {
  listener.socket.async_read(listener.buffer, [&](beast::error_code failure, std::size_t) {
    if (failure) return;
    const std::string text = beast::buffers_to_string(listener.buffer.data());
    // Each read appends to the buffer; without this, an old line would be found and counted again
    // with the next message.
    listener.buffer.consume(listener.buffer.size());
    // Other traffic on the socket is read but not counted.
    if (text.find("\"op\":\"messages\"") != std::string::npos) {
      ++listener.lines;
      ++reached;
      last = Steady::now();
    }
    readLines(listener, reached, last);
  });
}

}  // namespace

// Signs in the members, puts them all into one channel and subscribes a connection for each. It
// then publishes the lines one at a time, and times each from before it is built until the last
// member has it. The worst of these times is the figure.
void benchChat() {
  {
    const LoopbackServices services;
    const int port = services.port();
    std::vector<std::string> sessions;
    std::vector<std::string> players;
    for (int i = 0; i < kMembers; ++i) {
      const json::object login =
          post(port, "LoginDeviceID",
               {{"deviceId", "bench-" + std::to_string(i)}, {"createAccount", true}});
      sessions.emplace_back(login.at("sessionTicket").as_string());
      players.emplace_back(login.at("playerId").as_string());
    }
    // The first player founds the group with his session and needs no row of his own below, where
    // the loop starts at 1.
    const json::object group = post(port, "CreateGroup", {{"groupName", "bench"}}, sessions[0]);
    const std::string channel(group.at("group").at("id").as_string());
    {
      // The other 999 join by rows written straight into the services' own database file, in one
      // transaction, instead of by a call each. The block closes this second connection to the
      // file before anyone subscribes.
      Database database(services.folder() + "/services.db", {}, 1);
      soci::session sql(database.pool());
      WriteTransaction transaction = database.writing(sql);
      for (int i = 1; i < kMembers; ++i) {
        sql << "INSERT INTO squadron_members (squadron_id, player_id, role_id, joined_at) "
               "VALUES (:g, :p, 'members', :t)",
            soci::use(channel), soci::use(players[static_cast<std::size_t>(i)]), soci::use(i);
      }
      transaction.commit();
    }

    asio::io_context io;
    // The writer's blocking calls run on another thread while this one runs io, so its socket gets
    // a context apart.
    asio::io_context writing;
    std::vector<std::unique_ptr<Listener>> listeners;
    const std::string subscribe = json::serialize(
        json::object{{"op", "subscribe"}, {"channels", json::array{json::string(channel)}}});
    // Every member listens; the founder also writes, on a connection and a thread of its own.
    for (int i = 0; i <= kMembers; ++i) {
      auto listener = std::make_unique<Listener>(i == kMembers ? writing : io);
      beast::get_lowest_layer(listener->socket)
          .connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"),
                                 static_cast<unsigned short>(port)));
      // The loop runs once more than there are members: 1000 % 1000 is 0, which gives the last
      // connection the founder's session.
      const std::string session = sessions[static_cast<std::size_t>(i % kMembers)];
      // The decorator acts on the upgrade request, so it must be set before the handshake that
      // sends it.
      listener->socket.set_option(
          websocket::stream_base::decorator([session](websocket::request_type& request) {
            request.set(http::field::authorization, "Bearer " + session);
          }));
      listener->socket.handshake("127.0.0.1", "/chat");
      listener->socket.write(asio::buffer(subscribe));
      beast::flat_buffer buffer;
      // Waits for the confirmation, dropping whatever comes before it. A line published before a
      // member was subscribed could pass him by, and the count would never be complete.
      for (bool subscribed = false; !subscribed;) {
        listener->socket.read(buffer);
        subscribed =
            beast::buffers_to_string(buffer.data()).find("\"subscribed\"") != std::string::npos;
        buffer.consume(buffer.size());
      }
      listeners.push_back(std::move(listener));
    }

    // Taken off the list so that readLines() starts no read on it: the writing thread reads this
    // socket itself, and its copy of a line stays out of the count.
    const std::unique_ptr<Listener> writer = std::move(listeners.back());
    listeners.pop_back();
    int reached = 0;
    Steady::time_point last;
    for (auto& listener : listeners) readLines(*listener, reached, last);
    double worst = 0;
    for (int line = 0; line < kLines; ++line) {
      // The count runs on over all lines: after the third, 3,000 receipts are due.
      const int expected = (line + 1) * kMembers;
      const auto sent = Steady::now();
      std::string publish = json::serialize(json::object{
          {"op", "publish"}, {"channel", channel}, {"text", "line " + std::to_string(line)}});
      // The writes and reads here block, and this thread must meanwhile run the handlers that take
      // in the members' copies.
      std::thread writes([&] {
        writer->socket.write(asio::buffer(publish));
        writer->socket.read(writer->buffer);  // its own line comes back too
        writer->buffer.consume(writer->buffer.size());
      });
      // The loop below gives up after five seconds. Its slices of 1 ms do not coarsen the figure,
      // since each handler notes the time of its own receipt.
      const auto end = sent + std::chrono::seconds(5);
      while (reached < expected && Steady::now() < end) io.run_for(std::chrono::milliseconds(1));
      // The thread refers to this pass's text, so it must end before the pass does.
      writes.join();
      worst = std::max(worst, std::chrono::duration<double, std::milli>(last - sent).count());
      // A line that has not reached everyone in time counts as the full wait of 5,000 ms, far over
      // the limit of 100.
      if (reached < expected) worst = 5000;
    }
    kFanOut.report(worst, fmt::format("{} members over loopback, SQLite", kMembers));
    // io is not run again, so the handlers of the reads still pending are discarded without being
    // called.
    for (auto& listener : listeners) beast::get_lowest_layer(listener->socket).close();
    beast::get_lowest_layer(writer->socket).close();
  }
}

}  // namespace skyrend

namespace skyrend {
namespace {

constexpr Budget kVoice{"what a talker costs each listener, Speex mode", 2, "KB/s"};

}  // namespace

/// A talker's batches as a listener receives them: the batch inside the remote call inside the
/// relayed event, every byte that the rooms role sends to that listener for it.
void benchVoice() {
  VoiceEncoder encoder(VoiceChat::VoiceChatCompression::Speex);
  constexpr int kSeconds = 20;
  constexpr int kFrames = kSeconds * VoiceSettings::kFrequency / VoiceSettings::kSampleSize;
  std::array<VoiceChat::VoiceChatPacket, VoiceSettings::kFramesPerBatch> batch;
  std::size_t bytes = 0;
  // A fixed start gives every run the same samples. The generator relies on unsigned arithmetic
  // wrapping around.
  std::uint32_t noise = 1;
  for (int frame = 0; frame < kFrames; ++frame) {
    std::vector<float> samples(VoiceSettings::kSampleSize);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      noise = noise * 1664525u + 1013904223u;  // speech-like loudness: the codec's rate is fixed
      // The upper 24 bits of the noise, divided by 2^24, lie from 0 to 1, so they add at most 0.05
      // either way to a tone of 0.3. The sum stays within 0.35.
      samples[i] = 0.3f * std::sin(static_cast<float>(frame * 640 + i) * 0.07f) +
                   0.1f * (static_cast<float>(noise >> 8) / 16777216.f - 0.5f);
    }
    batch[static_cast<std::size_t>(frame % VoiceSettings::kFramesPerBatch)] =
        encoder.encode(samples, static_cast<std::uint64_t>(frame));
    // Only a full batch is packed and counted; frames left over at the end add nothing.
    if (frame % VoiceSettings::kFramesPerBatch != VoiceSettings::kFramesPerBatch - 1) continue;
    Bytes packed = VoiceBatch::write(batch);
    const Bytes call = encodeForWire(
        {room_protocol::EventKind::Call, 4, std::string("RPC_NewSampleArrive"), Values{packed}});
    bytes += encodeForWire({room_protocol::Op::Relayed, 1, call}).size();
  }
  // A KB is 1,024 bytes here: 40,960 bytes over the 20 seconds would be exactly 2 KB/s.
  kVoice.report(static_cast<double>(bytes) / 1024 / kSeconds,
                fmt::format("{} ms frames, {} to a batch, before ENet's own headers",
                            1000 * VoiceSettings::kSampleSize / VoiceSettings::kFrequency,
                            VoiceSettings::kFramesPerBatch));
}

}  // namespace skyrend

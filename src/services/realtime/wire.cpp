/*
 * Encodes lists of values into tagged bytes and decodes them again, for messages that may come
 * from any peer. The encoder visits values recursively and throws on types that have no wire form.
 * The decoder never throws for malformed input itself: its first failure sticks, later reads yield
 * zeros or nothing, and the whole message is refused at the end. WireList writes the same format
 * directly, keeping its count current with each addition.
 */
#include "services/realtime/wire.h"

#include <bit>
#include <cstring>

#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

// A value is its tag and then its content, little-endian; texts, bytes and lists begin with a
// count.
enum class Tag : std::uint8_t {
  // The positions are the format: a tag inserted between others would change the meaning of those
  // after it for a peer built without it.
  None,
  Bool,
  Int,
  Float,
  Double,
  Text,
  Vec2,
  Vec3,
  Quat,
  Player,
  Bytes,
  List
};

// Numbers are copied just as they lie in memory, which matches the format on such machines alone.
static_assert(std::endian::native == std::endian::little);
// The outermost list has depth 0, so eight lists may nest and a ninth fails. This bounds the
// recursion that a message can cause.
constexpr int kDeepestList = 8;

struct Encoder {
  Bytes out;

  template <class... Numbers>
  void put(Tag tag, Numbers... numbers) {
    // The fold below runs from left to right, so numbers follow the tag in argument order. The int
    // 5 becomes the tag 2 and then 5, 0, 0, 0.
    out.push_back(static_cast<std::uint8_t>(tag));
    (append(std::bit_cast<std::array<std::uint8_t, sizeof(Numbers)>>(numbers)), ...);
  }
  void append(const auto& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }
  void putCounted(Tag tag, const auto& bytes) {
    put(tag, static_cast<std::uint32_t>(bytes.size()));
    append(bytes);
  }

  void operator()(std::monostate) { put(Tag::None); }
  void operator()(bool flag) { put(Tag::Bool, static_cast<std::uint8_t>(flag)); }
  void operator()(int number) { put(Tag::Int, number); }
  void operator()(float number) { put(Tag::Float, number); }
  void operator()(double number) { put(Tag::Double, number); }
  void operator()(const std::string& text) { putCounted(Tag::Text, text); }
  void operator()(const Bytes& bytes) { putCounted(Tag::Bytes, bytes); }
  void operator()(Vec2 v) { put(Tag::Vec2, v.x, v.y); }
  void operator()(Vec3 v) { put(Tag::Vec3, v.x, v.y, v.z); }
  void operator()(Quat q) { put(Tag::Quat, q.x, q.y, q.z, q.w); }
  void operator()(Color) { throw std::invalid_argument("a colour cannot go on the wire"); }
  void operator()(Ref<Entity> entity) {
    // A null reference travels as None, and so arrives as an empty value.
    if (!entity) return put(Tag::None);
    const auto* player = dynamic_cast<Player*>(entity.get());
    if (!player) throw std::invalid_argument(entity->describe() + " cannot go on the wire");
    put(Tag::Player, player->actorNumber);
  }
  void operator()(const Values& list) {
    put(Tag::List, static_cast<std::uint32_t>(list.size()));
    for (const Value& entry : list) std::visit(*this, entry.storage());
  }
};

class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> bytes, WirePlayers players)
      : rest_(bytes), players_(players) {}

  // Bytes left over count as a failure too, so a message must be exactly one list.
  bool readAll() const { return ok_ && rest_.empty(); }

  /// The list that the bytes hold, built in place rather than copied out of a value.
  std::optional<Values> outerList() {
    // Empty input reads as tag 0, which is None, and is refused here as well.
    if (take<Tag>() != Tag::List || !ok_) return std::nullopt;
    return list(0);
  }

  Value value(int depth = 0) {
    switch (take<Tag>()) {
      case Tag::None: return {};
      case Tag::Bool: return take<std::uint8_t>() != 0;
      case Tag::Int: return take<int>();
      case Tag::Float: return take<float>();
      case Tag::Double: return take<double>();
      case Tag::Text: return counted<std::string>();
      case Tag::Bytes: return counted<Bytes>();
      // Braces evaluate their parts from left to right, which these reads depend on; arguments in
      // parentheses would have no fixed order.
      case Tag::Vec2: return Vec2{take<float>(), take<float>()};
      case Tag::Vec3: return Vec3{take<float>(), take<float>(), take<float>()};
      case Tag::Quat: return rotation();
      case Tag::Player: return player(take<int>());
      case Tag::List: return list(depth);
    }
    // Reached by a tag byte that matches no case.
    ok_ = false;
    return {};
  }

 private:
  std::span<const std::uint8_t> takeBytes(std::size_t count) {
    // Once false, `ok_` stays false, so callers need not check after each read.
    ok_ = ok_ && count <= rest_.size();
    if (!ok_) return {};
    return std::exchange(rest_, rest_.subspan(count)).first(count);
  }

  // Gives zero when the bytes run out, so a count that could not be read is 0 and starts no loop.
  template <class T>
  T take() {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    std::ranges::copy(takeBytes(sizeof(T)), bytes.begin());
    return std::bit_cast<T>(bytes);
  }

  template <class Container>
  Container counted() {
    // A count beyond the remaining bytes yields an empty container, and nothing is allocated for
    // it.
    const auto bytes = takeBytes(take<std::uint32_t>());
    return {bytes.begin(), bytes.end()};
  }

  Quat rotation() {
    // The wire has w last, while the constructor takes it first.
    const auto [x, y, z, w] = take<std::array<float, 4>>();
    return {w, x, y, z};
  }

  Value player(int actor) const {
    // With Numbers the actor stays a plain int and no player is looked up.
    return players_ == WirePlayers::Numbers ? Value(actor) : Value(Realtime::player(actor));
  }

  Values list(int depth) {
    ok_ = ok_ && depth < kDeepestList;
    Values entries;
    auto left = take<std::uint32_t>();
    // Lists are short; a count that the bytes cannot hold reserves no more than they could.
    constexpr std::size_t kLongestReserved = 16;
    entries.reserve(std::min({std::size_t{left}, rest_.size(), kLongestReserved}));
    // Stops at the first failure, so a huge false count costs no more turns than the bytes can
    // feed.
    for (; left > 0 && ok_; --left) entries.push_back(value(depth + 1));
    return entries;
  }

  std::span<const std::uint8_t> rest_;
  WirePlayers players_;
  bool ok_ = true;
};

}  // namespace

Bytes encodeForWire(const Values& values) {
  // Most messages are states and relayed states, which then grow the bytes but once.
  constexpr std::size_t kCommonMessage = 128;
  Encoder encoder;
  encoder.out.reserve(kCommonMessage);
  encoder(values);
  // A member is not moved on return by itself; without the move the bytes would be copied.
  return std::move(encoder.out);
}

// Written in place, as the encoder would write them: a listener's list grows by an entry or two
// for each state update that the server relays.

void WireList::add(int number) {
  const std::size_t at = bytes_.size();
  bytes_.resize(at + kIntSize);
  bytes_[at] = static_cast<std::uint8_t>(Tag::Int);
  // Copied with memcpy because the place after the tag is not aligned for an int.
  std::memcpy(bytes_.data() + at + 1, &number, sizeof number);
  // The list's own count lies right after its tag, at offset 1. Rewriting it on every addition
  // keeps the bytes a complete message at any moment.
  std::memcpy(bytes_.data() + 1, &++entries_, sizeof entries_);
}

void WireList::add(std::span<const std::uint8_t> bytes) {
  const std::size_t at = bytes_.size();
  const auto count = static_cast<std::uint32_t>(bytes.size());
  // The resize may move the buffer, so `bytes` must not point into this list.
  bytes_.resize(at + bytesSize(bytes.size()));
  bytes_[at] = static_cast<std::uint8_t>(Tag::Bytes);
  std::memcpy(bytes_.data() + at + 1, &count, sizeof count);
  // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (count > 0) std::memcpy(bytes_.data() + at + 1 + sizeof count, bytes.data(), count);
  std::memcpy(bytes_.data() + 1, &++entries_, sizeof entries_);
}

void WireList::add(const WireList& entries) {
  // Skips the other list's tag and count, so that its entries join this list rather than nest in
  // it.
  bytes_.insert(bytes_.end(), entries.bytes_.begin() + kEmptySize, entries.bytes_.end());
  entries_ += entries.entries_;
  std::memcpy(bytes_.data() + 1, &entries_, sizeof entries_);
}

void WireList::clear() {
  entries_ = 0;
  // Leaves the tag and a count of 0, the encoding of an empty list, to which the add functions
  // append.
  bytes_.resize(kEmptySize);
  bytes_[0] = static_cast<std::uint8_t>(Tag::List);
  std::memcpy(bytes_.data() + 1, &entries_, sizeof entries_);
}

std::optional<Values> decodeFromWire(std::span<const std::uint8_t> bytes, WirePlayers players) {
  Decoder decoder(bytes, players);
  std::optional<Values> list = decoder.outerList();
  // Asked after the list is read, since a failure deep inside still leaves a partly filled list
  // behind.
  if (!decoder.readAll()) return std::nullopt;
  return list;
}

}  // namespace skyrend

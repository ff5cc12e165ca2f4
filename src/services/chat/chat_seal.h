#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skyrend {

/// The cipher of one chat connection, on either end of it. The two ends trade public keys once
/// the connection is up; each direction then has a key of its own, derived from that exchange and
/// from the backend session that both ends already hold, so a sealed body opens only on the
/// connection it was sealed for. A body travels as Base64 of its nonce and its authenticated
/// cipher text; nonces count up, and one that does not rise is refused as a replay. What a body
/// is bound to (its sender and recipient) is authenticated but not hidden.
class ChatSeal {
 public:
  static constexpr std::size_t kKeyBytes = 32;
  /// A sealed body is one of these, then the line's text or the raw bytes.
  static constexpr char kText = 't';
  static constexpr char kBytes = 'b';
  using Key = std::array<std::uint8_t, kKeyBytes>;

  /// A fresh key pair; only a digest of the session is kept.
  explicit ChatSeal(std::string_view session);
  ~ChatSeal();
  ChatSeal(const ChatSeal&) = delete;
  ChatSeal& operator=(const ChatSeal&) = delete;

  /// This end's public key, in Base64.
  std::string publicKey() const;
  /// Derives the two keys from the other end's public key. False when that is not a key, or when
  /// the keys were derived already.
  bool agree(std::string_view otherKey, bool asClient);
  bool ready() const { return ready_; }

  /// Empty when no keys were agreed yet.
  std::string seal(std::string_view body, std::string_view boundTo);
  /// None when the text was not sealed by the other end of this connection for that binding, or
  /// was opened before.
  std::optional<std::string> open(std::string_view sealed, std::string_view boundTo);

 private:
  Key public_{};
  Key secret_{};
  Key session_{};
  Key transmit_{};
  Key receive_{};
  std::uint64_t sent_ = 0;
  std::uint64_t received_ = 0;  ///< the highest nonce opened
  bool ready_ = false;
};

}  // namespace skyrend

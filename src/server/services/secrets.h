#pragma once

#include <string>
#include <string_view>

namespace skyrend {

/// 32 random bytes as 64 lower-case hexadecimal characters: session tokens and the like.
std::string randomToken();
/// A short random password that a person can type from a mail.
std::string randomPassword();
/// Lower-case hexadecimal SHA-256: how tokens are kept, and the account save's check value.
std::string digestHex(std::string_view text);
/// argon2id, with its salt and costs in the text it returns.
std::string hashPassword(std::string_view password);
bool passwordMatches(std::string_view hash, std::string_view password);
/// Compares in a time that does not depend on where the texts first differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace skyrend

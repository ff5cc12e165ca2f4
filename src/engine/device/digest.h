#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skyrend {

// In lower-case hexadecimal.
std::string md5Hex(std::string_view data);
std::string sha256Hex(std::string_view data);
/// From the system's entropy, not from the game's seed.
std::string randomHex(int byteCount);

std::string toBase64(std::span<const std::uint8_t> bytes);
/// Empty if the text is not Base64.
std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text);

}  // namespace skyrend

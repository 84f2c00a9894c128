/*
 * Reads and writes the parameter block. A block is a count byte followed by entries, each a
 * name-length byte, the name, a two-byte big-endian value length and the value. ParseParamBlock
 * turns a caller's block into a ParamMap of owned copies, and FindParam looks entries up by exact
 * name. SetErrorReply and WriteParamBlock together build the error reply. CopyReversed serves
 * Answer::Number, turning least-significant-first bytes into most-significant-first order.
 */
#include "param_block.h"

#include <cstring>

namespace bytecalc {

namespace {
constexpr std::size_t kEntryOverhead = 3;  // name-length byte and two value-length bytes
// Largest total block the writer produces, and the largest length the two value-length bytes can
// express.
constexpr std::size_t kMaxBlock = 65535;
// Largest entry count and name length that a single byte can express.
constexpr std::size_t kMaxNameOrCount = 255;
}  // namespace

std::optional<ParamMap> ParseParamBlock(const std::uint8_t* block, std::int32_t length) {
  // Rejecting a non-positive length first guarantees the count byte block[0] exists.
  if (block == nullptr || length <= 0) return std::nullopt;
  const std::size_t size = static_cast<std::size_t>(length);
  // A count of 0 gives an empty map, and any bytes after the count byte are ignored.
  const unsigned count = block[0];
  ParamMap map;
  std::size_t at = 1;
  for (unsigned entry = 0; entry < count; ++entry) {
    // Room for the name-length byte and the value length is tested before either is read.
    const std::size_t remaining = size - at;
    // `at` never passes `size`, because each entry is accepted only after its full length has been
    // found within `remaining`, so this subtraction cannot wrap.
    if (remaining < kEntryOverhead) return std::nullopt;
    const std::size_t nameLength = block[at];
    if (nameLength + kEntryOverhead > remaining) return std::nullopt;
    const std::uint8_t* name = block + at + 1;
    const std::uint8_t* lengthField = name + nameLength;
    const std::size_t valueLength = (std::size_t{lengthField[0]} << 8) | lengthField[1];
    // Example: with 10 bytes remaining and a 4-byte name, the value may be at most 10 - 3 - 4 = 3
    // bytes.
    if (valueLength > remaining - kEntryOverhead - nameLength) return std::nullopt;
    const std::uint8_t* value = lengthField + 2;

    // The key stops at the first zero byte of the name, so "A\0x" is stored as "A".
    const void* zero = std::memchr(name, 0, nameLength);
    const std::size_t usedLength =
        zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - name)
             : nameLength;
    std::string key(reinterpret_cast<const char*>(name), usedLength);
    // A later entry with an equal key is dropped, but `at` still moves past its bytes.
    if (map.find(key) == map.end()) {
      map.emplace(std::move(key), ParamValue{std::vector<std::uint8_t>(value, value + valueLength)});
    }
    at += kEntryOverhead + nameLength + valueLength;
  }
  return map;
}

bool WriteParamBlock(const ParamMap& map, std::int32_t* outLength, std::uint8_t* outBlock) {
  // Every limit is checked in a first pass, so a block that would be malformed leaves outBlock
  // untouched.
  if (outLength == nullptr || outBlock == nullptr || map.size() > kMaxNameOrCount) return false;
  std::size_t total = 1;
  for (const auto& [name, value] : map) {
    if (name.size() > kMaxNameOrCount || value.length() > kMaxBlock) return false;
    total += kEntryOverhead + name.size() + value.length();
  }
  if (total > kMaxBlock) return false;

  std::uint8_t* out = outBlock;
  *out++ = static_cast<std::uint8_t>(map.size());
  for (const auto& [name, value] : map) {
    *out++ = static_cast<std::uint8_t>(name.size());
    if (!name.empty()) std::memcpy(out, name.data(), name.size());
    out += name.size();
    *out++ = static_cast<std::uint8_t>(value.length() >> 8);
    *out++ = static_cast<std::uint8_t>(value.length() & 0xFF);
    if (value.length() != 0) std::memcpy(out, value.bytes.data(), value.length());
    out += value.length();
  }
  *outLength = static_cast<std::int32_t>(total);
  return true;
}

void SetErrorReply(ParamMap& map, std::string_view message) {
  // operator[] creates the ERROR entry if it is absent and replaces its bytes if it exists.
  map["ERROR"].bytes.assign(message.begin(), message.end());
}

void CopyReversed(std::uint8_t* destination, const std::uint8_t* source, std::size_t n) {
  // Example: n = 3 with source 01 02 03 gives destination 03 02 01. n = 0 writes nothing.
  for (std::size_t i = 0; i < n; ++i) destination[n - 1 - i] = source[i];
}

const ParamValue* FindParam(const ParamMap& map, std::string_view name) {
  // The transparent std::less<> lets a string_view look up the map without building a std::string.
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace bytecalc

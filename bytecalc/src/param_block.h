// The parameter block and its in-memory form.
#ifndef BYTECALC_PARAM_BLOCK_H
#define BYTECALC_PARAM_BLOCK_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bytecalc {

// The value of one entry: an owned copy of its bytes (no buffer when empty).
struct ParamValue {
  std::vector<std::uint8_t> bytes;
  std::size_t length() const { return bytes.size(); }
};

// Entries by name; std::string compares its bytes as unsigned, so the order is bytewise.
using ParamMap = std::map<std::string, ParamValue, std::less<>>;

// Parses a block of `length` bytes. None when the block is malformed: a length of 0 or less, a
// null pointer, or fewer complete entries than the count byte announces. A name is cut at its
// first zero byte; the first of two equal names wins; bytes after the last entry are ignored.
std::optional<ParamMap> ParseParamBlock(const std::uint8_t* block, std::int32_t length);

// Writes `map` as a block into outBlock and its length into *outLength. Returns false and writes
// nothing when the block would not be well formed: more than 255 entries, a name longer than 255
// bytes, or more than 65535 bytes in all (a value is never cut to make it fit).
bool WriteParamBlock(const ParamMap& map, std::int32_t* outLength, std::uint8_t* outBlock);

// Stores the message's bytes, without terminator, as the value of `ERROR`.
void SetErrorReply(ParamMap& map, std::string_view message);

// destination[n - 1 - i] = source[i] for 0 <= i < n.
void CopyReversed(std::uint8_t* destination, const std::uint8_t* source, std::size_t n);

// The entry of exactly this name, or null.
const ParamValue* FindParam(const ParamMap& map, std::string_view name);

}  // namespace bytecalc

#endif

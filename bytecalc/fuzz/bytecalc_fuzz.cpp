// libFuzzer target: the block codec and every export on arbitrary blocks.
// The first input byte picks the export; the rest is the block.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bytecalc.h"
#include "param_block.h"

namespace {

constexpr BlockFunction kExports[] = {
    AND,         Add,    Adler32, Binary2Dec, CRC16CCITT, CRC16IBM, CRC32,
    ChecksumFletcher, Dec2Binary, Divide, IPChecksum, Mod, Multi, NOT,
    OR,          Random, ReverseBytes, Sub, XOR};

constexpr std::size_t kLongestReply = 97;
constexpr std::uint8_t kUntouched = 0xA5;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Whatever parses writes back into a block that parses to the same map.
void CheckCodec(const std::uint8_t* block, std::int32_t length) {
  const auto map = bytecalc::ParseParamBlock(block, length);
  if (!map) return;
  auto out = std::make_unique<std::uint8_t[]>(65535);
  std::int32_t written = 0;
  if (!bytecalc::WriteParamBlock(*map, &written, out.get())) return;
  const auto back = bytecalc::ParseParamBlock(out.get(), written);
  Require(back && back->size() == map->size());
  for (const auto& [name, value] : *map) {
    const bytecalc::ParamValue* other = bytecalc::FindParam(*back, name);
    Require(other != nullptr && other->bytes == value.bytes);
  }
}

// The reply fits the longest reply of the library exactly (ASan sees any byte beyond it) and is
// one well-formed entry; a failed call writes nothing.
void CheckExport(BlockFunction function, const std::uint8_t* block, std::int32_t length) {
  auto out = std::make_unique<std::uint8_t[]>(kLongestReply);
  std::memset(out.get(), kUntouched, kLongestReply);
  std::int32_t written = -1;
  if (!function(length, block, &written, out.get())) {
    Require(written == -1);
    for (std::size_t i = 0; i < kLongestReply; ++i) Require(out[i] == kUntouched);
    return;
  }
  Require(written >= 10 && written <= static_cast<std::int32_t>(kLongestReply));
  const auto reply = bytecalc::ParseParamBlock(out.get(), written);
  Require(reply && reply->size() == 1);
  const bool output = bytecalc::FindParam(*reply, "Output") != nullptr;
  Require(output || bytecalc::FindParam(*reply, "ERROR") != nullptr);
  Require(output ? written <= 20 : written > 9);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const BlockFunction function = kExports[data[0] % std::size(kExports)];
  // A copy of exactly the block's bytes, so reads past its end are caught.
  const std::size_t length = size - 1;
  auto block = std::make_unique<std::uint8_t[]>(length ? length : 1);
  if (length) std::memcpy(block.get(), data + 1, length);
  CheckCodec(block.get(), static_cast<std::int32_t>(length));
  CheckExport(function, block.get(), static_cast<std::int32_t>(length));
  return 0;
}

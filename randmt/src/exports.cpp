// The five C exports over the process-wide generator and number table.

#include "rand_mt_generator.h"
#include "rand_mt_num_table.h"
#include "randmt.h"

static_assert(sizeof(bool) == 1, "RandMTMakeNumTable returns a one-byte boolean");

namespace {

// Constructed in this order when the library loads; the generator stays all zero until the
// first RandMTInit. The table frees its entries when the library unloads.
RandMTGenerator generator;
RandMTNumTable table;
std::uint16_t previous_no_overlap = 0xFFFF;

void Write(std::uint16_t* out, std::uint32_t value) {
  if (out) *out = static_cast<std::uint16_t>(value);
}

}  // namespace

extern "C" {

void RANDMT_CALL RandMTInit(RandMTSeedSource* source) {
  generator.Seed(source ? source->GetSeed() : kRandMTSeedWithoutSource);
  generator.Reload();
  table.SetSeedSource(source);
}

void RANDMT_CALL RandMTGet(std::uint32_t max, std::uint16_t* out) {
  if (max == 0) {
    Write(out, 0);
    return;
  }
  Write(out, generator.Next() % max + 1u);
}

void RANDMT_CALL RandMTGetNoOverlap(std::int32_t lo, std::int32_t hi, std::uint16_t* out) {
  const double r = generator.NextReal();
  // The range and the sum wrap in 32 bits; unsigned arithmetic keeps that well defined.
  const auto lo_bits = static_cast<std::uint32_t>(lo);
  const auto width = static_cast<std::int32_t>(static_cast<std::uint32_t>(hi) - lo_bits);
  // |r * width| < 2^31, so the truncated product fits.
  const auto offset = static_cast<std::uint32_t>(static_cast<std::int64_t>(r * width));
  auto value = static_cast<std::uint16_t>(lo_bits + offset);
  if (value == previous_no_overlap) {
    const auto bumped = static_cast<std::uint16_t>(value + 1u);
    value = static_cast<std::int32_t>(bumped) > hi ? static_cast<std::uint16_t>(lo_bits) : bumped;
  }
  previous_no_overlap = value;
  Write(out, value);
}

bool RANDMT_CALL RandMTMakeNumTable(std::int32_t n) {
  table.Make(n);
  return table.Shuffle();
}

void RANDMT_CALL RandMTGetNumTable(std::uint16_t* out) {
  Write(out, static_cast<std::uint32_t>(table.Next()));
}

}  // extern "C"

#pragma once

// Mersenne-Twister random numbers for a host: range draws, draws that avoid repeating the
// previous result, and a shuffled table of the numbers 1 to n handed out one at a time.
// All state is process-wide and unlocked: call from one thread at a time.

#include <cstdint>

#if defined(_WIN32)
#define RANDMT_CALL __cdecl
#define RANDMT_EXPORT
#else
#define RANDMT_CALL
#define RANDMT_EXPORT __attribute__((visibility("default")))
#endif

// The host's seed source. randmt calls GetSeed, the second entry of the object's table of
// virtual functions, and nothing else; it never copies, releases or deletes the object.
// The host keeps it alive while RandMTMakeNumTable or RandMTGetNumTable can be called.
class RandMTSeedSource {
 public:
  // Holds the first slot of the table so that GetSeed is the second under every ABI;
  // randmt never calls it.
  virtual void Reserved() = 0;
  virtual std::uint32_t GetSeed() = 0;

 protected:
  ~RandMTSeedSource() = default;
};

// Used in place of GetSeed while there is no seed source (before RandMTInit, or after
// RandMTInit with a null pointer).
inline constexpr std::uint32_t kRandMTSeedWithoutSource = 5489;

extern "C" {

// Calls source->GetSeed() once, seeds the process-wide generator with it and regenerates the
// generator at once (so the first draw afterwards hands out renewed word 1), and keeps the
// pointer for the table's reshuffles until the next call. A null source stands for a source
// returning kRandMTSeedWithoutSource.
RANDMT_EXPORT void RANDMT_CALL RandMTInit(RandMTSeedSource* source);

// Writes the low 16 bits of (draw mod max) + 1, so 1 to max for max up to 65535; max = 0
// writes 0 and draws nothing. Before RandMTInit the generator is all zero and writes 1.
RANDMT_EXPORT void RANDMT_CALL RandMTGet(std::uint32_t max, std::uint16_t* out);

// Draws lo + floor(r * (hi - lo)) for r in [0, 1), i.e. lo to hi - 1 for lo < hi, and avoids
// the previous result of this function (one process-wide value, 0xFFFF after loading): a draw
// equal to it becomes draw + 1, or lo when that is above hi (compared as a number 0..65535).
// In 16 bits; a repeated draw in a range of negative numbers therefore always becomes lo.
RANDMT_EXPORT void RANDMT_CALL RandMTGetNoOverlap(std::int32_t lo, std::int32_t hi,
                                                  std::uint16_t* out);

// Rebuilds the table as 1 to n (n > 0), empties it (n < 0, or n entries cannot be allocated)
// or keeps its entries (n = 0); then reshuffles it with a fresh generator seeded from the
// seed source. The read position is kept. Always returns true.
RANDMT_EXPORT bool RANDMT_CALL RandMTMakeNumTable(std::int32_t n);

// Writes the low 16 bits of the table's entry at the read position and moves on; the call
// that hands out the last entry reshuffles (one GetSeed) and the next pass starts at 0.
// An empty table writes 0. A read position kept from a longer table counts as the end of a
// pass: the table is reshuffled first and the new pass starts at 0.
RANDMT_EXPORT void RANDMT_CALL RandMTGetNumTable(std::uint16_t* out);

}  // extern "C"

// In every function a null out pointer is ignored: the call does its work and writes nothing.

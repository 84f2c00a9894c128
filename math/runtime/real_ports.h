// Real ports that need no window system: the clock, the random generator and
// the file system. (Screen, colour dialog, printer, timer and windows are the
// Qt front's.)
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "mersenne_twister.h"
#include "ports.h"

namespace rt {

class RealClock : public ClockPort {
 public:
  Time Now() override;  // local time of day
};

// A seed taken from the clock, for Randomize(0).
unsigned ClockSeed();

// The random port over a 32-bit engine with std::mt19937's seeding (first
// seed 5489). The program runs it on MersenneTwister; a benchmark can run it
// on another engine to compare.
template <class Engine>
class EngineRandom : public RandomPort {
 public:
  void Randomize(unsigned seed) override { engine_.seed(seed == 0 ? ClockSeed() : seed); }
  std::int16_t Rand(std::int16_t n) override;

 private:
  [[gnu::noinline]] std::int16_t RedrawBelow(std::uint32_t bound, std::uint64_t m);

  Engine engine_{5489u};
};

using RealRandom = EngineRandom<MersenneTwister>;

template <class Engine>
std::int16_t EngineRandom<Engine>::Rand(std::int16_t n) {
  if (n < 1) n = 1;
  // Unbiased bounded draw by multiply and shift (Lemire).
  const auto bound = static_cast<std::uint32_t>(n);
  const std::uint64_t m = std::uint64_t{engine_()} * bound;
  if (static_cast<std::uint32_t>(m) < bound) [[unlikely]] return RedrawBelow(bound, m);
  return static_cast<std::int16_t>((m >> 32) + 1);
}

// The rare rejection path, kept out of line so that the common draw needs no
// saved registers; the only division is here.
template <class Engine>
std::int16_t EngineRandom<Engine>::RedrawBelow(std::uint32_t bound, std::uint64_t m) {
  const std::uint32_t threshold = (0u - bound) % bound;
  while (static_cast<std::uint32_t>(m) < threshold) m = std::uint64_t{engine_()} * bound;
  return static_cast<std::int16_t>((m >> 32) + 1);
}

// Files on disk. A path on drive C ("c:\wincolor.ini") is kept in the per-user
// folder: $MATH_CONFIG_DIR when set, else $XDG_CONFIG_HOME/math, else
// ~/.config/math (created when needed).
class RealFiles : public FilePort {
 public:
  RealFiles() = default;
  RealFiles(const RealFiles&) = delete;
  RealFiles& operator=(const RealFiles&) = delete;
  ~RealFiles() override;

  static std::string MapPath(const std::string& name);

  bool FileExists(const std::string& name) override;
  long FileLength(const std::string& name) override;
  int FileOpen(const std::string& name, FileMode mode, bool append) override;
  long FileRead(int file, std::string& text) override;
  long FileWrite(int file, const std::string& text) override;
  int FileClose(int file) override;
  bool FileDelete(const std::string& name) override;
  bool FileReplace(const std::string& name, const std::string& text) override;

 private:
  struct Open {
    std::FILE* file;
    FileMode mode;
  };
  std::map<int, Open> open_;
  int next_ = 1;
};

}  // namespace rt

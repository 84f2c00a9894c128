// Real ports that need no window system: the clock, the random generator and
// the file system. (Screen, colour dialog, printer, timer and windows are the
// Qt front's.)
#pragma once

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "ports.h"

namespace rt {

class RealClock : public ClockPort {
 public:
  Time Now() override;  // local time of day
};

class RealRandom : public RandomPort {
 public:
  void Randomize(unsigned seed) override;  // 0: from the clock
  std::int16_t Rand(std::int16_t n) override;

 private:
  std::mt19937 engine_{5489u};
};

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

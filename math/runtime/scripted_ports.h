// Scripted ports for tests: a settable clock, a random source that plays back
// given values, files in memory, and recorders for printing, sound, timers and
// windows.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ports.h"
#include "runtime.h"

namespace rt {

class ScriptedClock : public ClockPort {
 public:
  Time now = MakeTime(8, 0, 0);
  Time Now() override { return now; }
  void Advance(int seconds) { now.seconds = (now.seconds + seconds) % 86400; }
};

// Plays back the queued values; once they run out it draws from a fixed-seed
// generator (or, with strict set, throws std::logic_error). Every call is logged.
class ScriptedRandom : public RandomPort {
 public:
  struct Draw {
    std::int16_t bound;
    std::int16_t value;
  };
  std::deque<std::int16_t> queue;
  bool strict = false;
  std::vector<Draw> log;
  std::vector<unsigned> seeds;

  void Randomize(unsigned seed) override { seeds.push_back(seed); }
  std::int16_t Rand(std::int16_t n) override;

 private:
  std::mt19937 fallback_{12345};
};

// Files kept in memory by name.
class ScriptedFiles : public FilePort {
 public:
  std::map<std::string, std::string> files;
  bool FileExists(const std::string& name) override { return files.count(name) != 0; }
  long FileLength(const std::string& name) override;
  int FileOpen(const std::string& name, FileMode mode, bool append) override;
  long FileRead(int file, std::string& text) override;
  long FileWrite(int file, const std::string& text) override;
  int FileClose(int file) override;
  bool FileDelete(const std::string& name) override { return files.erase(name) != 0; }
  // With fail_replace set, the folder cannot be written: the file stays as it was.
  bool fail_replace = false;
  int replaces = 0;
  bool FileReplace(const std::string& name, const std::string& text) override;

 private:
  struct Open {
    std::string name;
    FileMode mode;
    std::size_t position = 0;
  };
  std::map<int, Open> open_;
  int next_ = 1;
};

class ScriptedScreen : public ScreenPort {
 public:
  Environment environment{800, 600};
  Environment GetEnvironment() override { return environment; }
};

class ScriptedColorDialog : public ColorDialogPort {
 public:
  int result = 0;     // 0 cancelled, 1 chosen
  long chosen = 0;    // the colour picked when result is 1
  int calls = 0;
  long opened_at = -1;  // the colour the last dialog started at
  int ChooseColor(long& colour) override;
};

class ScriptedPrinter : public PrinterPort {
 public:
  int result = 1;
  int prints = 0;
  int last_orientation = -1;
  int Print(const Grid& grid) override;
};

class ScriptedSound : public SoundPort {
 public:
  struct Call {
    std::string name;
    std::uint16_t hmodule;
    std::uint32_t flags;
  };
  std::vector<Call> calls;
  bool result = true;
  bool unbound = false;  // the sound service cannot be bound: a runtime error
  bool PlaySound(const std::string& name, std::uint16_t hmodule, std::uint32_t flags) override;
};

class ScriptedTimer : public TimerPort {
 public:
  std::map<Window*, double> intervals;  // 0 once stopped
  void SetTimer(Window& window, double seconds) override { intervals[&window] = seconds; }
};

class ScriptedWindowHost : public WindowHost {
 public:
  std::vector<Window*> shown;
  void Show(Window& window) override { shown.push_back(&window); }
  void Hide(Window& window) override { std::erase(shown, &window); }
};

// All scripted ports and a runtime using them, for tests.
struct ScriptedPorts {
  ScriptedClock clock;
  ScriptedRandom random;
  ScriptedFiles files;
  ScriptedScreen screen;
  ScriptedColorDialog colors;
  ScriptedPrinter printer;
  ScriptedSound sound;
  ScriptedTimer timer;
  ScriptedWindowHost windows;
  Ports bundle() {
    return Ports{&clock, &random, &files, &screen, &colors, &printer, &sound, &timer, &windows};
  }
};

struct ScriptedRuntime {
  ScriptedPorts ports;
  Runtime rt{ports.bundle()};
};

}  // namespace rt

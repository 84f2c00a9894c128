// The runtime's doors to the outside world. Each has a real implementation
// (file system, clock, Qt front, sound library) and a scripted one for tests.
#pragma once

#include <cstdint>
#include <string>

#include "values.h"

namespace rt {

class Grid;
class Window;

class ClockPort {
 public:
  virtual ~ClockPort() = default;
  virtual Time Now() = 0;  // time of day
};

class RandomPort {
 public:
  virtual ~RandomPort() = default;
  // Seeds the generator; 0 seeds it from the clock.
  virtual void Randomize(unsigned seed) = 0;
  // A whole number from 1 to n (n >= 1), a fresh draw at every call.
  virtual std::int16_t Rand(std::int16_t n) = 0;
};

enum class FileMode { Read, Write };

// Stream-mode files. Results follow the runtime's convention: a negative
// number for failure.
class FilePort {
 public:
  virtual ~FilePort() = default;
  virtual bool FileExists(const std::string& name) = 0;
  virtual long FileLength(const std::string& name) = 0;  // bytes; -1 when missing
  // Reading, or writing (with a write lock; append or replace). Gives a file
  // number >= 1, or -1.
  virtual int FileOpen(const std::string& name, FileMode mode, bool append) = 0;
  // Fills text with the file's contents from the current position (at most
  // 32765 bytes per call); gives the bytes read, -100 at the end, -1 on error.
  virtual long FileRead(int file, std::string& text) = 0;
  // Writes the text as it is (no line end added); gives bytes written or -1.
  virtual long FileWrite(int file, const std::string& text) = 0;
  virtual int FileClose(int file) = 0;  // 1 or -1
  virtual bool FileDelete(const std::string& name) = 0;
  // Writes text as the file's whole content in one step (a temporary file
  // renamed over it): a failure leaves the old file as it was. true on success.
  virtual bool FileReplace(const std::string& name, const std::string& text) = 0;
};

struct Environment {
  long screenwidth = 0;   // pixels
  long screenheight = 0;  // pixels
};

class ScreenPort {
 public:
  virtual ~ScreenPort() = default;
  virtual Environment GetEnvironment() = 0;
};

class ColorDialogPort {
 public:
  virtual ~ColorDialogPort() = default;
  // Modal dialog starting at colour; 0 when cancelled, else 1 and colour holds
  // red + 256 * green + 65536 * blue.
  virtual int ChooseColor(long& colour) = 0;
};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Prints the grid with its print attributes; 1 or -1.
  virtual int Print(const Grid& grid) = 0;
};

class SoundPort {
 public:
  virtual ~SoundPort() = default;
  // Plays a sound file by bare name (flags: 1 asynchronous, 16 leave a playing
  // sound alone). Throws RuntimeError when the sound service cannot be bound.
  virtual bool PlaySound(const std::string& name, std::uint16_t hmodule, std::uint32_t flags) = 0;
};

class TimerPort {
 public:
  virtual ~TimerPort() = default;
  // Starts or restarts the window's timer with the interval in seconds; 0 stops it.
  // The front calls Window::tick() at every interval.
  virtual void SetTimer(Window& window, double seconds) = 0;
};

// Shows and removes windows on screen once the runtime has run their events.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void Show(Window& window) = 0;
  virtual void Hide(Window& window) = 0;
};

// The set of ports one runtime uses; all must outlive it.
struct Ports {
  ClockPort* clock = nullptr;
  RandomPort* random = nullptr;
  FilePort* files = nullptr;
  ScreenPort* screen = nullptr;
  ColorDialogPort* colors = nullptr;
  PrinterPort* printer = nullptr;
  SoundPort* sound = nullptr;
  TimerPort* timer = nullptr;
  WindowHost* windows = nullptr;
};

}  // namespace rt

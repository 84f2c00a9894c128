/*
 * Implements the clock, the clock seed and the file ports over the C library, POSIX and
 * std::filesystem. A file name on drive C is mapped into the per-user config folder on every file
 * call. Open files live in a table keyed by small integer handles, which FileOpen hands out and
 * FileClose retires. FileReplace writes a whole file through a temporary file and a rename,
 * without the handle table.
 */
#include "real_ports.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace rt {

// The hours, minutes and seconds come from local time, and the microseconds from the remainder of
// the epoch count: 13:05:09.250000 gives MakeTime(13, 5, 9, 250000).
Time RealClock::Now() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
  return MakeTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(micros));
}

// Folds the upper 32 bits of the tick count into the lower ones, so both halves change the seed.
unsigned ClockSeed() {
  auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<unsigned>(ticks ^ (ticks >> 32));
}

namespace fs = std::filesystem;

std::string RealFiles::MapPath(const std::string& name) {
  // Only names that start with c: or C: followed by a slash or backslash are mapped; every other
  // name comes back unchanged.
  if (name.size() < 3 || (name[0] != 'c' && name[0] != 'C') || name[1] != ':' || (name[2] != '\\' && name[2] != '/'))
    return name;
  fs::path dir;
  // An empty variable counts as unset, and with HOME unset the current directory is used; with
  // only HOME=/home/a set, c:\dir\x.ini maps to /home/a/.config/math/dir/x.ini.
  if (const char* d = std::getenv("MATH_CONFIG_DIR"); d != nullptr && *d != '\0') {
    dir = d;
  } else if (const char* x = std::getenv("XDG_CONFIG_HOME"); x != nullptr && *x != '\0') {
    dir = fs::path(x) / "math";
  } else {
    const char* home = std::getenv("HOME");
    dir = fs::path(home != nullptr ? home : ".") / ".config" / "math";
  }
  std::string rest = name.substr(3);
  for (char& c : rest)
    if (c == '\\') c = '/';
  return (dir / rest).string();
}

RealFiles::~RealFiles() {
  for (auto& [n, f] : open_) std::fclose(f.file);
}

bool RealFiles::FileExists(const std::string& name) {
  std::error_code ec;
  return fs::is_regular_file(MapPath(name), ec);
}

long RealFiles::FileLength(const std::string& name) {
  std::error_code ec;
  auto size = fs::file_size(MapPath(name), ec);
  return ec ? -1 : static_cast<long>(size);
}

int RealFiles::FileOpen(const std::string& name, FileMode mode, bool append) {
  std::string path = MapPath(name);
  if (mode == FileMode::Write) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
  }
  std::FILE* f = std::fopen(path.c_str(), mode == FileMode::Read ? "rb" : (append ? "ab" : "wb"));
  if (f == nullptr) return -1;
  // Handles start at 1 and only grow, so a closed handle is never given out again.
  open_[next_] = Open{f, mode};
  return next_++;
}

long RealFiles::FileRead(int file, std::string& text) {
  auto it = open_.find(file);
  if (it == open_.end() || it->second.mode != FileMode::Read) return -1;
  char buf[32765];
  std::size_t n = std::fread(buf, 1, sizeof buf, it->second.file);
  // Each call reads at most one buffer. Zero bytes with no stream error means end of file,
  // reported as -100.
  if (n == 0) return std::ferror(it->second.file) ? -1 : -100;
  text.assign(buf, n);
  return static_cast<long>(n);
}

long RealFiles::FileWrite(int file, const std::string& text) {
  auto it = open_.find(file);
  if (it == open_.end() || it->second.mode != FileMode::Write) return -1;
  std::size_t n = std::fwrite(text.data(), 1, text.size(), it->second.file);
  return n == text.size() ? static_cast<long>(n) : -1;
}

int RealFiles::FileClose(int file) {
  auto it = open_.find(file);
  if (it == open_.end()) return -1;
  int r = std::fclose(it->second.file);
  // The handle is dropped even when fclose fails.
  open_.erase(it);
  return r == 0 ? 1 : -1;
}

bool RealFiles::FileDelete(const std::string& name) {
  std::error_code ec;
  return fs::remove(MapPath(name), ec);
}

}  // namespace rt

namespace rt {

bool RealFiles::FileReplace(const std::string& name, const std::string& text) {
  const std::string path = MapPath(name);
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  // The new content goes to a temporary file beside the old one, which a
  // rename then replaces in one step: a failed or interrupted write never
  // leaves a short or empty file behind.
  std::string temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // An interrupted write is retried; a zero-byte write counts as failure and ends the loop.
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  // The temporary file is removed on any failure.
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace rt

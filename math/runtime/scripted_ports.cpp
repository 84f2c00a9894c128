/*
 * Test implementations of the runtime's ports. Each method records what it was asked in public
 * fields and answers from settings that a test fills in beforehand. Files live in a
 * name-to-content map. Open handles are kept apart from that map, each with its own read position,
 * so reads and writes act on the map at once.
 */
#include "scripted_ports.h"

#include <stdexcept>

#include "errors.h"
#include "grid.h"

namespace rt {

std::int16_t ScriptedRandom::Rand(std::int16_t n) {
  std::int16_t v;
  // Queued values come back as they are, even outside 1..n, and only fallback draws respect n.
  // Each draw, queued or not, is logged with its bound.
  if (!queue.empty()) {
    v = queue.front();
    queue.pop_front();
  } else if (strict) {
    throw std::logic_error("scripted Rand ran out of values");
  } else {
    // The fallback generator has a fixed seed, so runs with an empty queue still repeat draw for
    // draw.
    v = static_cast<std::int16_t>(std::uniform_int_distribution<int>(1, n)(fallback_));
  }
  log.push_back({n, v});
  return v;
}

long ScriptedFiles::FileLength(const std::string& name) {
  auto it = files.find(name);
  return it == files.end() ? -1 : static_cast<long>(it->second.size());
}

int ScriptedFiles::FileOpen(const std::string& name, FileMode mode, bool append) {
  if (mode == FileMode::Read && files.count(name) == 0) return -1;
  if (mode == FileMode::Write && !append) files[name].clear();
  // Write mode creates the entry when it is missing, so FileExists is true even before any write;
  // without append, the old content is dropped first.
  if (mode == FileMode::Write) files[name];
  // Handles start at 1 and only grow, so a closed handle is never handed out again and reading it
  // gives -1.
  open_[next_] = Open{name, mode, 0};
  return next_++;
}

long ScriptedFiles::FileRead(int file, std::string& text) {
  auto it = open_.find(file);
  if (it == open_.end() || it->second.mode != FileMode::Read) return -1;
  const std::string& content = files[it->second.name];
  if (it->second.position >= content.size()) return -100;
  // Reads come in chunks of at most 32765 bytes. A 40000-byte file gives 32765, then 7235, then
  // -100 at the end.
  text = content.substr(it->second.position, 32765);
  it->second.position += text.size();
  return static_cast<long>(text.size());
}

long ScriptedFiles::FileWrite(int file, const std::string& text) {
  auto it = open_.find(file);
  if (it == open_.end() || it->second.mode != FileMode::Write) return -1;
  files[it->second.name] += text;
  return static_cast<long>(text.size());
}

int ScriptedFiles::FileClose(int file) { return open_.erase(file) != 0 ? 1 : -1; }

bool ScriptedFiles::FileReplace(const std::string& name, const std::string& text) {
  // Counted before the failure test, so replaces includes failed attempts.
  ++replaces;
  if (fail_replace) return false;
  files[name] = text;
  return true;
}

int ScriptedColorDialog::ChooseColor(long& colour) {
  ++calls;
  opened_at = colour;
  if (result != 0) colour = chosen;
  return result;
}

int ScriptedPrinter::Print(const Grid& grid) {
  ++prints;
  last_orientation = grid.printorientation();
  return result;
}

bool ScriptedSound::PlaySound(const std::string& name, std::uint16_t hmodule, std::uint32_t flags) {
  if (unbound) throw RuntimeError(ErrorKind::CallFailed, "PlaySound cannot be bound");
  calls.push_back({name, hmodule, flags});
  return result;
}

}  // namespace rt

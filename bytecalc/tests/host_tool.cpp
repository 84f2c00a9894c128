/*
 * Loads the library under test once per process, finds exports by name, and runs each call against
 * a sentinel-filled output buffer so that the reply and any stray writes can be read afterwards.
 * Call(Block) encodes through Block::Encode, and Call(Bytes) passes the vector's size as the
 * length. Both end in CallRaw, which resolves the export through Export and Library. Reply::name
 * and Reply::value read back the one-entry frame, the reverse of Encode.
 */
#include "host_tool.h"

#include <cstdlib>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace bytecalc_test {

namespace {

// Larger than any reply; the bytes after the reply show whether the library wrote past it.
constexpr std::size_t kOutputCapacity = 65536 + 64;
// The buffer is filled with 0xCC and outLength set to −12345 before each call; any change to
// either marks the reply as touched.
constexpr std::uint8_t kUntouchedByte = 0xCC;
constexpr std::int32_t kUntouchedLength = -12345;

// A set, non-empty environment variable wins; otherwise the path comes from the BYTECALC_LIBRARY
// macro the build defines.
std::string LibraryPath() {
  const char* configured = std::getenv("BYTECALC_LIBRARY");
  return configured != nullptr && *configured != '\0' ? configured : BYTECALC_LIBRARY;
}

#ifdef _WIN32
void* LoadLibraryAt(const std::string& path) { return LoadLibraryA(path.c_str()); }
void* FindSymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
#else
// RTLD_NOW resolves all of the library's symbols at load time, so a missing dependency fails here
// rather than at the first call.
void* LoadLibraryAt(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW); }
void* FindSymbol(void* library, const char* name) { return dlsym(library, name); }
#endif

void* Library() {
  // A function-local static is initialized once even across threads; if the lambda throws, the
  // next call tries again. The handle is never released.
  static void* const library = [] {
    void* loaded = LoadLibraryAt(LibraryPath());
    if (loaded == nullptr) throw std::runtime_error("cannot load " + LibraryPath());
    return loaded;
  }();
  return library;
}

}  // namespace

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

Block& Block::Entry(std::string_view name, const Bytes& value) {
  entries_.emplace_back(std::string(name), value);
  return *this;
}

// The count, name length and value length are cast to 1, 1 and 2 bytes, so a block must keep to
// 255 entries, 255-byte names and 65535-byte values. Entry("Data", "abc") encodes as 01 04 D a t a
// 00 03 a b c.
Bytes Block::Encode() const {
  Bytes block{static_cast<std::uint8_t>(entries_.size())};
  for (const auto& [name, value] : entries_) {
    block.push_back(static_cast<std::uint8_t>(name.size()));
    block.insert(block.end(), name.begin(), name.end());
    block.push_back(static_cast<std::uint8_t>(value.size() >> 8));
    block.push_back(static_cast<std::uint8_t>(value.size() & 0xFF));
    block.insert(block.end(), value.begin(), value.end());
  }
  return block;
}

std::string Reply::name() const {
  // Empty unless the count byte is 1 and the name plus its two length bytes fit inside the reply.
  if (block.size() < 2 || block[0] != 1 || block.size() < 2u + block[1] + 2u) return {};
  return std::string(block.begin() + 2, block.begin() + 2 + block[1]);
}

Bytes Reply::value() const {
  const std::string entry = name();
  if (entry.empty()) return {};
  const std::size_t at = 2 + entry.size();
  const std::size_t length = std::size_t{block[at]} << 8 | block[at + 1];
  // Bytes after the value, or a value cut short, both give an empty result.
  if (block.size() != at + 2 + length) return {};
  return Bytes(block.begin() + at + 2, block.end());
}

std::string Reply::text() const {
  const Bytes bytes = value();
  return std::string(bytes.begin(), bytes.end());
}

BlockFunction Export(const char* name) {
  auto function = reinterpret_cast<BlockFunction>(FindSymbol(Library(), name));
  if (function == nullptr) throw std::runtime_error(std::string("no export ") + name);
  return function;
}

Reply CallRaw(const char* name, const std::uint8_t* block, std::int32_t length) {
  Bytes output(kOutputCapacity, kUntouchedByte);
  Reply reply;
  reply.outLength = kUntouchedLength;
  reply.result = Export(name)(length, block, &reply.outLength, output.data());
  reply.outputTouched = reply.outLength != kUntouchedLength;
  // The scan covers the whole buffer, so a write past the reply is caught as well.
  for (std::uint8_t byte : output) reply.outputTouched |= byte != kUntouchedByte;
  // The reply is copied only on success and only when outLength fits the buffer, so a false result
  // leaves block empty.
  if (reply.result && reply.outLength >= 0 &&
      static_cast<std::size_t>(reply.outLength) <= output.size()) {
    reply.block.assign(output.begin(), output.begin() + reply.outLength);
  }
  return reply;
}

Reply Call(const char* name, const Bytes& block) {
  return CallRaw(name, block.data(), static_cast<std::int32_t>(block.size()));
}

Reply Call(const char* name, const Block& block) { return Call(name, block.Encode()); }

}  // namespace bytecalc_test

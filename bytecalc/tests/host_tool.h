// A stand-in for the host test tool: builds parameter blocks, loads the library at run time,
// calls an export by name and reads the reply.
#ifndef BYTECALC_TESTS_HOST_TOOL_H
#define BYTECALC_TESTS_HOST_TOOL_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bytecalc.h"

namespace bytecalc_test {

using Bytes = std::vector<std::uint8_t>;

// Bytes of a text, without terminator.
Bytes Text(std::string_view text);

// A parameter block, built entry by entry in the order given.
class Block {
 public:
  Block& Entry(std::string_view name, const Bytes& value);
  Block& Entry(std::string_view name, std::string_view text) { return Entry(name, Text(text)); }
  // The encoded block: count byte, then name length, name, big-endian value length, value.
  Bytes Encode() const;

 private:
  std::vector<std::pair<std::string, Bytes>> entries_;
};

// What an export answered.
struct Reply {
  bool result = false;
  std::int32_t outLength = 0;
  Bytes block;  // the first outLength bytes of the output buffer (empty when result is false)
  bool outputTouched = false;  // whether the call wrote outLength or any byte of the buffer

  // The single entry of a reply: its name and value; empty when the reply is not one entry.
  std::string name() const;
  Bytes value() const;
  std::string text() const;  // the value as text
};

// The library, loaded once per process: from the environment variable BYTECALC_LIBRARY when
// set, else from where the build placed it.
BlockFunction Export(const char* name);

// Calls the export with the raw bytes of an input block, of the length given.
Reply CallRaw(const char* name, const std::uint8_t* block, std::int32_t length);
Reply Call(const char* name, const Bytes& block);
Reply Call(const char* name, const Block& block);

}  // namespace bytecalc_test

#endif

/*
 * Frames every export. RunExport parses the caller's block into a ParamMap, passes it to a
 * function body, and writes the body's Answer either as a single Output entry or as an ERROR
 * reply. Answer holds either a message or up to ten value bytes. Number fills them from a 32-bit
 * value, most significant first, with zeros in front; Bytes copies them as given. The read helpers
 * turn entries into numbers: operands from little-endian bytes, Size from decimal text. The
 * message builders and the operand and Size readers give the shared refusals, tested in the order
 * A, B, Size.
 */
#include "export_frame.h"

#include <cstring>
#include <new>
#include <optional>
#include <utility>

namespace bytecalc {

namespace {

// Byte limit for A and B, cap for a one-byte Size, and the number of bytes Answer::Number takes
// from its value.
constexpr std::size_t kMaxOperand = 4;
// Name of the one success entry, written without a terminator. Its 6 bytes fix the reply's header
// length.
constexpr std::uint8_t kOutputName[] = {'O', 'u', 't', 'p', 'u', 't'};

// Matches space and 0x09 to 0x0D (tab, newline, vertical tab, form feed, carriage return), the
// bytes ReadDecimal skips before a sign.
bool IsBlank(std::uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

// Writes the block directly: count 1, name length 6, "Output", the value length as high byte then
// low byte, then the value. The total is 10 plus the value length, for example 14 bytes for a
// 4-byte value. outBlock must have room for that total.
void WriteSuccessReply(const Answer& answer, std::int32_t* outLength, std::uint8_t* outBlock) {
  std::uint8_t* out = outBlock;
  *out++ = 1;
  *out++ = sizeof kOutputName;
  std::memcpy(out, kOutputName, sizeof kOutputName);
  out += sizeof kOutputName;
  *out++ = static_cast<std::uint8_t>(answer.length() >> 8);
  *out++ = static_cast<std::uint8_t>(answer.length() & 0xFF);
  // Skips memcpy for an empty value, such as the reply for Size 0.
  if (answer.length() != 0) std::memcpy(out, answer.value(), answer.length());
  *outLength = static_cast<std::int32_t>(2 + sizeof kOutputName + 2 + answer.length());
}

}  // namespace

// Only the message is set; the value stays empty and its length stays 0.
Answer Answer::Error(std::string message) {
  Answer answer;
  answer.isError_ = true;
  answer.message_ = std::move(message);
  return answer;
}

// Example: r = 0x01020304 with width 2. leastFirst is 04 03 02 01 followed by zeros, length_ is 2,
// and CopyReversed stores 03 04. A width of 6 gives 00 00 01 02 03 04.
Answer Answer::Number(std::uint32_t r, std::size_t width) {
  std::array<std::uint8_t, kMaxValue> leastFirst{};
  for (std::size_t i = 0; i < kMaxOperand; ++i) {
    leastFirst[i] = static_cast<std::uint8_t>(r >> (8 * i));
  }
  Answer answer;
  // A width above 10 is cut to 10.
  answer.length_ = width < kMaxValue ? width : kMaxValue;
  CopyReversed(answer.value_.data(), leastFirst.data(), answer.length_);
  return answer;
}

Answer Answer::Bytes(const std::uint8_t* bytes, std::size_t n) {
  Answer answer;
  answer.length_ = n < kMaxValue ? n : kMaxValue;
  if (answer.length_ != 0) std::memcpy(answer.value_.data(), bytes, answer.length_);
  return answer;
}

bool RunExport(std::int32_t inLength, const unsigned char* inBlock, std::int32_t* outLength,
               unsigned char* outBlock, FunctionBody body) {
  if (outLength == nullptr || outBlock == nullptr) return false;
  try {
    // A block that fails to parse returns false before anything reaches outBlock.
    std::optional<ParamMap> params = ParseParamBlock(inBlock, inLength);
    if (!params) return false;
    const Answer answer = body(*params);
    // Releasing the parsed map here is harmless because the Answer keeps no pointer into it: the
    // value lives in Answer's own array and the message in its own string.
    params.reset();
    if (!answer.isError()) {
      WriteSuccessReply(answer, outLength, outBlock);
      return true;
    }
    // An error reply is a fresh map with the single entry ERROR, written through the generic block
    // writer.
    ParamMap reply;
    SetErrorReply(reply, answer.message());
    // An error reply is one short entry, well inside what the writer accepts.
    WriteParamBlock(reply, outLength, outBlock);
    return true;
  } catch (const std::bad_alloc&) {
    // Nothing was written yet: out of memory ends the call as a failed one.
    return false;
  }
}

// The first byte is least significant: bytes 34 12 read as 0x1234. Bytes past the fourth are
// ignored, though the callers reject such values first.
std::uint32_t ReadOperand(const ParamValue& value) {
  std::uint32_t n = 0;
  for (std::size_t i = 0; i < value.length() && i < kMaxOperand; ++i) {
    n |= std::uint32_t{value.bytes[i]} << (8 * i);
  }
  return n;
}

// Example: " -1" skips the blank, takes the minus, reads 1, and returns 0u - 1 = 0xFFFFFFFF.
// "12a3" stops at 'a' and gives 12. "4294967296" wraps to 0.
std::uint32_t ReadDecimal(const std::uint8_t* text, std::size_t n) {
  std::size_t i = 0;
  while (i < n && IsBlank(text[i])) ++i;
  bool negative = false;
  // At most one sign is taken. A lone "-" reads no digits and gives 0u - 0 = 0.
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::uint32_t number = 0;
  for (; i < n && IsDigit(text[i]); ++i) number = number * 10u + (text[i] - '0');
  return negative ? 0u - number : number;
}

std::uint16_t ReadSize(const ParamValue& value, std::uint16_t cap) {
  // The decimal value is taken to 16 bits and then capped. For example, "9" with cap 4 gives 4,
  // and "0" gives an empty value.
  const auto count = static_cast<std::uint16_t>(ReadDecimal(value.bytes.data(), value.length()));
  return count > cap ? cap : count;
}

std::string MissingA(std::string_view function) {
  return "An 'A' parameter is required when calling the " + std::string(function) + " function";
}

std::string MissingB(std::string_view function) {
  return "A 'B' parameter is required when calling the " + std::string(function) + " function";
}

std::string MissingSize(std::string_view function) {
  return "A 'Size' value is required when calling the " + std::string(function) + " function";
}

std::string SizeNotOneByte(std::string_view function) {
  return "The 'Size' parameter needs to be 1 BYTE long when calling the " + std::string(function) +
         " function";
}

std::string MissingData(std::string_view function) {
  return "A 'Data' value is required when calling the " + std::string(function) + " function";
}

std::string DataTooLong(std::string_view function, std::size_t limit) {
  return "A 'Data' value should not be longer than " + std::to_string(limit) +
         " BYTES when calling the " + std::string(function) + " function";
}

// A is checked fully before B is looked at, and a too-long operand gets the same "required"
// message as an absent one. `out` is written only when both operands pass; an empty return means
// success.
std::string ReadOperandPair(const ParamMap& params, std::string_view function, OperandPair& out) {
  const ParamValue* a = FindParam(params, "A");
  if (a == nullptr || a->length() > kMaxOperand) return MissingA(function);
  const ParamValue* b = FindParam(params, "B");
  if (b == nullptr || b->length() > kMaxOperand) return MissingB(function);
  out.a = ReadOperand(*a);
  out.b = ReadOperand(*b);
  return {};
}

// An absent Size gives MissingSize. Any length other than 1, such as empty, "04" or "10", gives
// SizeNotOneByte. On failure `width` is left as it was; on success "9" reads as 4.
std::string ReadOneByteSize(const ParamMap& params, std::string_view function,
                            std::uint16_t& width) {
  const ParamValue* size = FindParam(params, "Size");
  if (size == nullptr) return MissingSize(function);
  if (size->length() != 1) return SizeNotOneByte(function);
  width = ReadSize(*size, kMaxOperand);
  return {};
}

}  // namespace bytecalc

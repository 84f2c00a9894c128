// What every export shares: the frame around a function body, the replies, operand and Size
// reading, result writing and the wording of the messages.
#ifndef BYTECALC_EXPORT_FRAME_H
#define BYTECALC_EXPORT_FRAME_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "param_block.h"

namespace bytecalc {

// A function's answer: the value of `Output`, or the message of an error reply.
class Answer {
 public:
  static constexpr std::size_t kMaxValue = 10;

  static Answer Error(std::string message);
  // The low `width` bytes of r, most significant first; bytes in front of the fourth are zero.
  static Answer Number(std::uint32_t r, std::size_t width);
  // The bytes as they stand (n <= kMaxValue).
  static Answer Bytes(const std::uint8_t* bytes, std::size_t n);

  bool isError() const { return isError_; }
  const std::string& message() const { return message_; }
  const std::uint8_t* value() const { return value_.data(); }
  std::size_t length() const { return length_; }

 private:
  bool isError_ = false;
  std::string message_;
  std::array<std::uint8_t, kMaxValue> value_{};
  std::size_t length_ = 0;
};

using FunctionBody = Answer (*)(const ParamMap& params);

// Parses the block, runs the body and writes its answer as the success or the error reply.
// False, with nothing written, for a malformed block or a null pointer.
bool RunExport(std::int32_t inLength, const unsigned char* inBlock, std::int32_t* outLength,
               unsigned char* outBlock, FunctionBody body);

// Operand reading: up to 4 bytes, first byte least significant; 0 bytes read as 0.
std::uint32_t ReadOperand(const ParamValue& value);

// Decimal text: leading blanks, an optional sign, then digits up to the first other byte (a zero
// byte included). Wraps modulo 2^32; a minus negates; no digit gives 0.
std::uint32_t ReadDecimal(const std::uint8_t* text, std::size_t n);

// Size reading: the decimal text of the value as a 16-bit count, cut to `cap`.
std::uint16_t ReadSize(const ParamValue& value, std::uint16_t cap);

// The common message forms, naming the function by its export name.
std::string MissingA(std::string_view function);
std::string MissingB(std::string_view function);
std::string MissingSize(std::string_view function);
std::string SizeNotOneByte(std::string_view function);
std::string MissingData(std::string_view function);
std::string DataTooLong(std::string_view function, std::size_t limit);

// The two operands A and B of the arithmetic and bitwise functions.
struct OperandPair {
  std::uint32_t a = 0;
  std::uint32_t b = 0;
};

// Tests A, then B: absent or longer than 4 bytes gives the message. Empty on success.
std::string ReadOperandPair(const ParamMap& params, std::string_view function, OperandPair& out);

// Tests the one-byte Size of the arithmetic and bitwise functions and reads it with cap 4.
std::string ReadOneByteSize(const ParamMap& params, std::string_view function,
                            std::uint16_t& width);

// The body of the arithmetic and bitwise functions: A, B, Size tested in this order, then the
// low `width` bytes of Operation(params, a, b).
template <std::uint32_t (*Operation)(const ParamMap&, std::uint32_t, std::uint32_t)>
Answer TwoOperandBody(const ParamMap& params, std::string_view function) {
  OperandPair operands;
  std::string message = ReadOperandPair(params, function, operands);
  if (message.empty()) {
    std::uint16_t width = 0;
    message = ReadOneByteSize(params, function, width);
    if (message.empty()) return Answer::Number(Operation(params, operands.a, operands.b), width);
  }
  return Answer::Error(std::move(message));
}

}  // namespace bytecalc

#endif

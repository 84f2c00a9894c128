// Add, Sub, Multi, Divide and Mod on operands of up to four bytes, modulo 2^32.
#include <cstdint>

#include "bytecalc.h"
#include "export_frame.h"

namespace bytecalc {
namespace {

// Operands are read into a uint32_t, so four bytes is the widest that fits.
constexpr std::size_t kMaxOperand = 4;

// C takes part only at 1 to 4 bytes; otherwise it is left out without a message.
const ParamValue* OptionalThirdOperand(const ParamMap& params) {
  const ParamValue* c = FindParam(params, "C");
  return c != nullptr && c->length() >= 1 && c->length() <= kMaxOperand ? c : nullptr;
}

// Wraps modulo 2^32: A = FFFFFFFF and B = 2 give 1.
std::uint32_t Sum(const ParamMap& params, std::uint32_t a, std::uint32_t b) {
  std::uint32_t r = a + b;
  // C is added after A + B has wrapped; modular addition makes the order of the two additions
  // irrelevant.
  if (const ParamValue* c = OptionalThirdOperand(params)) r += ReadOperand(*c);
  return r;
}

// Also wraps: A = 1 and B = 2 give FFFFFFFF.
std::uint32_t Difference(const ParamMap&, std::uint32_t a, std::uint32_t b) { return a - b; }

std::uint32_t Product(const ParamMap& params, std::uint32_t a, std::uint32_t b) {
  // Only the low 32 bits survive: 0x10000 * 0x10000 gives 0, and so does the product with any C.
  std::uint32_t r = a * b;
  if (const ParamValue* c = OptionalThirdOperand(params)) r *= ReadOperand(*c);
  return r;
}

// A remainder by 0 leaves the dividend, so the call always answers.
std::uint32_t Remainder(const ParamMap&, std::uint32_t a, std::uint32_t b) {
  return b == 0 ? a : a % b;
}

// Each body passes its operation as a template argument, along with the export's name as a string.
Answer AddBody(const ParamMap& params) { return TwoOperandBody<Sum>(params, "Add"); }
Answer SubBody(const ParamMap& params) { return TwoOperandBody<Difference>(params, "Sub"); }
Answer MultiBody(const ParamMap& params) { return TwoOperandBody<Product>(params, "Multi"); }
Answer ModBody(const ParamMap& params) { return TwoOperandBody<Remainder>(params, "Mod"); }

// Divide tests Zero between B and Size, so it has a body of its own.
Answer DivideBody(const ParamMap& params) {
  constexpr std::string_view function = "Divide";
  OperandPair operands;
  // An empty message means both operands were read; anything else is the error text to reply with.
  std::string message = ReadOperandPair(params, function, operands);
  if (!message.empty()) return Answer::Error(std::move(message));
  const ParamValue* zero = FindParam(params, "Zero");
  // A Zero longer than four bytes ends the call before Size is read, so its error comes first when
  // both are bad.
  if (zero != nullptr && zero->length() > kMaxOperand) {
    return Answer::Error("A 'Zero' parameter is required when calling the Divide function");
  }
  std::uint16_t width = 0;
  message = ReadOneByteSize(params, function, width);
  if (!message.empty()) return Answer::Error(std::move(message));
  // The default applies only when B is 0 and no Zero is given. For example, A = 10 and B = 3 give
  // 3, while A = 10, B = 0 and Zero = 05 give 5.
  std::uint32_t r = 0xFFFFFFFFu;
  if (operands.b != 0) {
    r = operands.a / operands.b;
  } else if (zero != nullptr) {
    r = ReadOperand(*zero);
  }
  return Answer::Number(r, width);
}

}  // namespace
}  // namespace bytecalc

using bytecalc::RunExport;

extern "C" {

// RunExport takes the raw block and reply buffer; the body sees only the parsed map and returns an
// Answer.
bool BYTECALC_CALL Add(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                       unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::AddBody);
}

bool BYTECALC_CALL Sub(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                       unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::SubBody);
}

bool BYTECALC_CALL Multi(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                         unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::MultiBody);
}

bool BYTECALC_CALL Divide(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                          unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::DivideBody);
}

bool BYTECALC_CALL Mod(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                       unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::ModBody);
}

}  // extern "C"

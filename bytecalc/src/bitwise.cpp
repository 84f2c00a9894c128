// AND, OR, XOR and NOT on operands of up to four bytes, and ReverseBytes.
#include <algorithm>
#include <cstdint>

#include "bytecalc.h"
#include "export_frame.h"

namespace bytecalc {
namespace {

// Operands are read into a uint32_t, so at most four bytes.
constexpr std::size_t kMaxOperand = 4;

// The map is unused: unlike Add and Multi, these operations take no third operand.
std::uint32_t BitAnd(const ParamMap&, std::uint32_t a, std::uint32_t b) { return a & b; }
std::uint32_t BitOr(const ParamMap&, std::uint32_t a, std::uint32_t b) { return a | b; }
std::uint32_t BitXor(const ParamMap&, std::uint32_t a, std::uint32_t b) { return a ^ b; }

Answer AndBody(const ParamMap& params) { return TwoOperandBody<BitAnd>(params, "AND"); }
Answer OrBody(const ParamMap& params) { return TwoOperandBody<BitOr>(params, "OR"); }
Answer XorBody(const ParamMap& params) { return TwoOperandBody<BitXor>(params, "XOR"); }

// The width is the length of A: each byte complemented, in reverse order.
Answer NotBody(const ParamMap& params) {
  const ParamValue* a = FindParam(params, "A");
  // A missing A and an A longer than four bytes get the same message.
  if (a == nullptr || a->length() > kMaxOperand) return Answer::Error(MissingA("NOT"));
  // Read least significant byte first, complemented in 32 bits, written most significant first at
  // A's width. A = 01 02 reads as 0x0201, complements to 0xFFFFFDFE, and gives FD FE.
  return Answer::Number(~ReadOperand(*a), a->length());
}

Answer ReverseBytesBody(const ParamMap& params) {
  constexpr std::string_view function = "ReverseBytes";
  const ParamValue* data = FindParam(params, "Data");
  if (data == nullptr) return Answer::Error(MissingData(function));
  if (data->length() > kMaxOperand) return Answer::Error(DataTooLong(function, kMaxOperand));
  // The length check above guarantees the reverse_copy fits in these four bytes.
  std::uint8_t reversed[kMaxOperand] = {};
  std::reverse_copy(data->bytes.begin(), data->bytes.end(), reversed);
  // Bytes writes them as given, so Data = 01 02 03 gives 03 02 01.
  return Answer::Bytes(reversed, data->length());
}

}  // namespace
}  // namespace bytecalc

using bytecalc::RunExport;

extern "C" {

// Each export only pairs RunExport with its body; the parsing and the reply writing happen there.
bool BYTECALC_CALL AND(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                       unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::AndBody);
}

bool BYTECALC_CALL OR(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                      unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::OrBody);
}

bool BYTECALC_CALL XOR(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                       unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::XorBody);
}

bool BYTECALC_CALL NOT(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                       unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::NotBody);
}

bool BYTECALC_CALL ReverseBytes(int32_t inLength, const unsigned char* inBlock,
                                int32_t* outLength, unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::ReverseBytesBody);
}

}  // extern "C"

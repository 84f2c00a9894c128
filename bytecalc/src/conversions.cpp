// Dec2Binary, Binary2Dec and Random.
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "bytecalc.h"
#include "export_frame.h"

namespace bytecalc {
namespace {

// Dec2Binary accepts Data text of at most 10 bytes. The same limit sizes the digit buffer in
// Binary2Dec, because the largest value ReadOperand can give, 4294967295, has exactly 10 decimal
// digits and so std::to_chars always fits.
constexpr std::size_t kMaxDecimalText = 10;
// Largest Data length Binary2Dec accepts, and the cap on the width Random reads from its Size.
constexpr std::size_t kMaxOperand = 4;
// Cap on the width Dec2Binary reads from Size. Answer::Number writes zero bytes in front of the
// fourth, so a width of 10 gives six zero bytes followed by the number's four bytes.
constexpr std::uint16_t kMaxWidth = 10;

// Random draws 0..32767 whatever the C library's RAND_MAX; both common ranges are 2^k - 1.
static_assert((RAND_MAX & 0x7FFF) == 0x7FFF, "rand() must cover 15 bits");
// Keeps only the low 15 bits of std::rand(), so each draw lies in 0..32767 even when RAND_MAX is
// larger.
constexpr unsigned kDrawMask = 0x7FFF;
constexpr unsigned kDrawShift = 17;  // r / 32768 * 2^32, exact, is r shifted by 17

// Dec2Binary and Binary2Dec take a Size of one or two bytes, such as "4" or "10". Random and the
// two-operand functions take exactly one byte.
bool SizeIsOneOrTwoBytes(const ParamValue& size) {
  return size.length() == 1 || size.length() == 2;
}

std::string SizeNotOneOrTwoBytes(std::string_view function) {
  return "A 'Size' value needs to be either 1 BYTE or 2 BYTES when calling the " +
         std::string(function) + " function";
}

// Tests Data (present and at most 10 bytes), then Size, then writes the decimal text of Data as
// `width` bytes, most significant first. Example: Data "258" with Size "2" reads 258 = 0x102,
// giving 01 02. Data "-1" with Size "4" gives FF FF FF FF.
Answer Dec2BinaryBody(const ParamMap& params) {
  constexpr std::string_view function = "Dec2Binary";
  const ParamValue* data = FindParam(params, "Data");
  if (data == nullptr) return Answer::Error(MissingData(function));
  if (data->length() > kMaxDecimalText) {
    return Answer::Error(DataTooLong(function, kMaxDecimalText));
  }
  const ParamValue* size = FindParam(params, "Size");
  if (size == nullptr) return Answer::Error(MissingSize(function));
  if (!SizeIsOneOrTwoBytes(*size)) return Answer::Error(SizeNotOneOrTwoBytes(function));
  // A Size of "12" is cut to 10. A Size with no leading digit reads 0 and gives an empty value.
  const std::uint16_t width = ReadSize(*size, kMaxWidth);
  return Answer::Number(ReadDecimal(data->bytes.data(), data->length()), width);
}

// Runs the reverse way: up to 4 Data bytes, first byte least significant, become decimal text.
// Size must pass the length test, but its value is not used. Example: Data 02 01 reads 0x0102 and
// gives the three bytes "258".
Answer Binary2DecBody(const ParamMap& params) {
  constexpr std::string_view function = "Binary2Dec";
  const ParamValue* data = FindParam(params, "Data");
  if (data == nullptr) return Answer::Error(MissingData(function));
  if (data->length() > kMaxOperand) return Answer::Error(DataTooLong(function, kMaxOperand));
  const ParamValue* size = FindParam(params, "Size");
  if (size == nullptr) return Answer::Error(MissingSize(function));
  if (!SizeIsOneOrTwoBytes(*size)) return Answer::Error(SizeNotOneOrTwoBytes(function));
  char digits[kMaxDecimalText];
  const auto end = std::to_chars(digits, digits + sizeof digits, ReadOperand(*data)).ptr;
  // The reply value is the digit text without a terminator, at most 10 bytes, which is within
  // Answer::kMaxValue.
  return Answer::Bytes(reinterpret_cast<const std::uint8_t*>(digits),
                       static_cast<std::size_t>(end - digits));
}

// Random takes only a one-byte Size. The width is capped at 4, so the value never carries the zero
// bytes Number puts in front of the fourth.
Answer RandomBody(const ParamMap& params) {
  const ParamValue* size = FindParam(params, "Size");
  if (size == nullptr) return Answer::Error(MissingSize("Random"));
  if (size->length() != 1) {
    return Answer::Error(
        "A 'Size' value should not be longer than 1 BYTE when calling the Random function");
  }
  const std::uint16_t width = ReadSize(*size, kMaxOperand);
  const auto r = static_cast<std::uint32_t>(std::rand()) & kDrawMask;
  // The 15-bit draw lands in bits 17 to 31. For example, r = 1 gives 0x00020000 and r = 32767
  // gives 0xFFFE0000.
  return Answer::Number(r << kDrawShift, width);
}

}  // namespace
}  // namespace bytecalc

using bytecalc::RunExport;

extern "C" {

// Each C export hands its body to RunExport. The export returns false only when RunExport finds a
// null output pointer, a malformed block or an allocation failure.
bool BYTECALC_CALL Dec2Binary(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                              unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::Dec2BinaryBody);
}

bool BYTECALC_CALL Binary2Dec(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                              unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::Binary2DecBody);
}

bool BYTECALC_CALL Random(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                          unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::RandomBody);
}

}  // extern "C"

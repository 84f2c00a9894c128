// Adler32, ChecksumFletcher, CRC16CCITT, CRC16IBM, CRC32 and IPChecksum over Data.
#include <cstdint>

#include "bytecalc.h"
#include "checksum_routines.h"
#include "export_frame.h"

namespace bytecalc {
namespace {

// Initial must be exactly two bytes; both shorter and longer values are rejected.
constexpr std::size_t kInitialLength = 2;

// The byte orders of the replies are part of the interface: Adler-32, the Fletcher sum and the
// Internet sum go most significant byte first, the three CRCs least significant byte first.
Answer MostSignificantFirst(std::uint32_t value, std::size_t width) {
  // Number writes the low `width` bytes of the value, high byte first.
  return Answer::Number(value, width);
}

Answer LeastSignificantFirst(std::uint32_t value, std::size_t width) {
  std::uint8_t bytes[4];
  // Byte i holds bits 8i and up. CRC value 0xCBF43926 becomes 26 39 F4 CB; width may be at most 4,
  // the size of bytes.
  for (std::size_t i = 0; i < width; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  return Answer::Bytes(bytes, width);
}

Answer Adler32Body(const ParamMap& params) {
  const ParamValue* data = FindParam(params, "Data");
  if (data == nullptr) return Answer::Error(MissingData("Adler32"));
  // Empty Data is allowed: the sums stay a = 1, b = 0, giving 00 00 00 01.
  return MostSignificantFirst(Adler32Sums(data->length(), data->bytes.data()), 4);
}

Answer ChecksumFletcherBody(const ParamMap& params) {
  const ParamValue* data = FindParam(params, "Data");
  if (data == nullptr) return Answer::Error(MissingData("ChecksumFletcher"));
  // With no bytes, s starts and stays 0xFFFF, so the reply is FF FF, never 00 00.
  return MostSignificantFirst(FletcherSums(data->length(), data->bytes.data()), 2);
}

Answer Crc16CcittBody(const ParamMap& params) {
  const ParamValue* data = FindParam(params, "Data");
  if (data == nullptr) return Answer::Error(MissingData("CRC16CCITT"));
  // Without Initial the register starts at 0.
  std::uint16_t initial = 0;
  if (const ParamValue* given = FindParam(params, "Initial")) {
    if (given->length() != kInitialLength) {
      return Answer::Error(
          "The 'Initial' value should be 2 bytes long when calling the CRC16CCITT function");
    }
    // Initial is read high byte first, unlike the arithmetic operands: 1D 0F gives 0x1D0F.
    initial = static_cast<std::uint16_t>(given->bytes[0] << 8 | given->bytes[1]);
  }
  return LeastSignificantFirst(Crc16Ccitt(initial, data->length(), data->bytes.data()), 2);
}

Answer Crc16IbmBody(const ParamMap& params) {
  const ParamValue* data = FindParam(params, "Data");
  if (data == nullptr) return Answer::Error(MissingData("CRC16IBM"));
  return LeastSignificantFirst(Crc16Ibm(data->length(), data->bytes.data()), 2);
}

Answer Crc32Body(const ParamMap& params) {
  const ParamValue* data = FindParam(params, "Data");
  if (data == nullptr) return Answer::Error(MissingData("CRC32"));
  // For empty Data both paths of Crc32Update give 0, so the reply is 00 00 00 00.
  return LeastSignificantFirst(Crc32Update(data->length(), data->bytes.data()), 4);
}

Answer IpChecksumBody(const ParamMap& params) {
  const ParamValue* data = FindParam(params, "Data");
  if (data == nullptr) return Answer::Error(MissingData("IPChecksum"));
  const auto sum = InternetSum(data->length(), data->bytes.data());
  // The uint16_t is promoted to int before ~, so the mask drops the set upper bits. A sum of
  // 0x1234 gives ED CB, and empty Data gives FF FF.
  return MostSignificantFirst(~sum & 0xFFFFu, 2);
}

}  // namespace
}  // namespace bytecalc

using bytecalc::RunExport;

extern "C" {

// RunExport handles the raw block and the reply buffer; Adler32Body only computes from the parsed
// Data.
bool BYTECALC_CALL Adler32(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                           unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::Adler32Body);
}

bool BYTECALC_CALL ChecksumFletcher(int32_t inLength, const unsigned char* inBlock,
                                    int32_t* outLength, unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::ChecksumFletcherBody);
}

bool BYTECALC_CALL CRC16CCITT(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                              unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::Crc16CcittBody);
}

bool BYTECALC_CALL CRC16IBM(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                            unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::Crc16IbmBody);
}

bool BYTECALC_CALL CRC32(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                         unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::Crc32Body);
}

bool BYTECALC_CALL IPChecksum(int32_t inLength, const unsigned char* inBlock, int32_t* outLength,
                              unsigned char* outBlock) {
  return RunExport(inLength, inBlock, outLength, outBlock, bytecalc::IpChecksumBody);
}

}  // extern "C"

// The checksum computations behind the checksum exports. None allocates.
#ifndef BYTECALC_CHECKSUM_ROUTINES_H
#define BYTECALC_CHECKSUM_ROUTINES_H

#include <cstddef>
#include <cstdint>

namespace bytecalc {

// Adler-32 (RFC 1950) of the bytes.
std::uint32_t Adler32Sums(std::size_t length, const std::uint8_t* bytes);

// The byte sum modulo 65535, given as 0xFFFF where the remainder is 0; never 0.
std::uint16_t FletcherSums(std::size_t length, const std::uint8_t* bytes);

// CRC-16/ARC from 0: reflected polynomial 0xA001, no final XOR.
std::uint16_t Crc16Ibm(std::size_t length, const std::uint8_t* bytes);

// CRC-16 of polynomial 0x1021, most significant bit first, from `initial`, no final XOR.
std::uint16_t Crc16Ccitt(std::uint16_t initial, std::size_t length, const std::uint8_t* bytes);

// The finished CRC-32 (RFC 1952) of the bytes; 0 for none.
std::uint32_t Crc32Update(std::size_t length, const std::uint8_t* bytes);

// The one's-complement sum, folded to 16 bits and not complemented, of the bytes taken as
// little-endian 16-bit words; an odd last byte is the high byte of a word whose low byte is 0.
std::uint16_t InternetSum(std::size_t length, const std::uint8_t* bytes);

}  // namespace bytecalc

#endif

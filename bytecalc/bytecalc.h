// bytecalc: byte-field arithmetic, conversions and checksums over parameter blocks.
//
// Every export has the BlockFunction shape. The input is one parameter block: a count byte, then
// per entry a name-length byte, the name, a 16-bit big-endian value length and the value. Bytes
// after the last counted entry are ignored; of two entries with the same name the first counts.
//
// The reply is a block of one entry: `Output` with the result (success, 10 + value bytes long,
// at most 20) or `ERROR` with an English message (9 + message bytes long, at most 97). Operands
// are read first byte least significant; results are written most significant byte first.
//
// An export returns false, writing neither *outLength nor outBlock, when the input block is
// malformed (empty, fewer complete entries than its count, a name or value running past its end),
// when inLength is 0 or less, or when a pointer is null. Otherwise it writes a reply and returns
// true. The caller's outBlock must hold 97 bytes. No export keeps state between calls.
#ifndef BYTECALC_BYTECALC_H
#define BYTECALC_BYTECALC_H

#include <stdint.h>

#ifndef __cplusplus
#include <stdbool.h>
#endif

#if defined(_WIN32)
#define BYTECALC_CALL __cdecl
#define BYTECALC_API
#else
#define BYTECALC_CALL
#define BYTECALC_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef bool(BYTECALC_CALL* BlockFunction)(int32_t inLength, const unsigned char* inBlock,
                                           int32_t* outLength, unsigned char* outBlock);

// A + B (+ C when C is 1 to 4 bytes), modulo 2^32; reads A, B (0..4 bytes), C, Size (1 digit).
BYTECALC_API bool BYTECALC_CALL Add(int32_t, const unsigned char*, int32_t*, unsigned char*);
// A - B modulo 2^32; reads A, B, Size.
BYTECALC_API bool BYTECALC_CALL Sub(int32_t, const unsigned char*, int32_t*, unsigned char*);
// A * B (* C when C is 1 to 4 bytes), low 32 bits; reads A, B, C, Size.
BYTECALC_API bool BYTECALC_CALL Multi(int32_t, const unsigned char*, int32_t*, unsigned char*);
// A / B truncated; for B = 0 the value of Zero (0..4 bytes), or FFFFFFFF without it.
BYTECALC_API bool BYTECALC_CALL Divide(int32_t, const unsigned char*, int32_t*, unsigned char*);
// A mod B; for B = 0 the result is A.
BYTECALC_API bool BYTECALC_CALL Mod(int32_t, const unsigned char*, int32_t*, unsigned char*);
// Bitwise A AND / OR / XOR B; reads A, B, Size.
BYTECALC_API bool BYTECALC_CALL AND(int32_t, const unsigned char*, int32_t*, unsigned char*);
BYTECALC_API bool BYTECALC_CALL OR(int32_t, const unsigned char*, int32_t*, unsigned char*);
BYTECALC_API bool BYTECALC_CALL XOR(int32_t, const unsigned char*, int32_t*, unsigned char*);
// Complement of A, as many bytes as A has.
BYTECALC_API bool BYTECALC_CALL NOT(int32_t, const unsigned char*, int32_t*, unsigned char*);
// The bytes of Data (0..4) in reverse order.
BYTECALC_API bool BYTECALC_CALL ReverseBytes(int32_t, const unsigned char*, int32_t*,
                                             unsigned char*);
// Decimal text in Data (0..10 bytes) to Size (1 or 2 digit bytes, at most 10) bytes; the bytes
// in front of the last four are zero.
BYTECALC_API bool BYTECALC_CALL Dec2Binary(int32_t, const unsigned char*, int32_t*,
                                           unsigned char*);
// Data (0..4 bytes) as decimal digits; Size (1 or 2 bytes) must be present, its content unused.
BYTECALC_API bool BYTECALC_CALL Binary2Dec(int32_t, const unsigned char*, int32_t*,
                                           unsigned char*);
// Size (1 digit, at most 4) bytes of r * 131072, r drawn from the C library's rand() in 0..32767.
BYTECALC_API bool BYTECALC_CALL Random(int32_t, const unsigned char*, int32_t*, unsigned char*);
// Checksums of Data (0..65535 bytes). Adler32: 4 bytes, most significant first.
BYTECALC_API bool BYTECALC_CALL Adler32(int32_t, const unsigned char*, int32_t*, unsigned char*);
// Byte sum modulo 65535 (0 given as FFFF): 2 bytes, most significant first.
BYTECALC_API bool BYTECALC_CALL ChecksumFletcher(int32_t, const unsigned char*, int32_t*,
                                                 unsigned char*);
// CRC-16 polynomial 0x1021, start 0 or Initial (2 bytes, high first): 2 bytes, low first.
BYTECALC_API bool BYTECALC_CALL CRC16CCITT(int32_t, const unsigned char*, int32_t*,
                                           unsigned char*);
// CRC-16/ARC: 2 bytes, least significant first.
BYTECALC_API bool BYTECALC_CALL CRC16IBM(int32_t, const unsigned char*, int32_t*, unsigned char*);
// CRC-32: 4 bytes, least significant first.
BYTECALC_API bool BYTECALC_CALL CRC32(int32_t, const unsigned char*, int32_t*, unsigned char*);
// Complement of the one's-complement sum of little-endian 16-bit words (an odd last byte is a
// high byte): 2 bytes, most significant first.
BYTECALC_API bool BYTECALC_CALL IPChecksum(int32_t, const unsigned char*, int32_t*,
                                           unsigned char*);

#ifdef __cplusplus
}
#endif

#endif

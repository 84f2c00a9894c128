/*
 * Checks the runtime's value helpers: conversion into 16-bit and 32-bit integers, the flooring
 * Int, text-to-number parsing, number formatting, blank trimming and substrings with 1-based
 * positions, GBK byte lengths, signed second differences between times, and the overflow marker
 * that CheckOverflow turns into a RuntimeError. Null inputs stay null through ToInteger, String
 * and SecondsAfter instead of becoming zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/errors.h"
#include "runtime/values.h"

namespace {

TEST(Values, StoringIntoSixteenBits) {
  // 40000 keeps only its low 16 bits: 40000 − 65536 = −25536.
  EXPECT_EQ(rt::ToInteger(std::int32_t{40000}), -25536);
  EXPECT_EQ(rt::ToInteger(std::int32_t{-32768}), -32768);
  EXPECT_EQ(rt::ToInteger(4.9), 4);
  EXPECT_EQ(rt::ToInteger(-2.5), -2);
  // Doubles are truncated toward zero first, so 40000.7 becomes 40000 and then wraps like the
  // integer case, while 3e10 and 2^31 are past 32 bits and give 0 instead of their low bits.
  EXPECT_EQ(rt::ToInteger(40000.7), -25536);  // truncated, then the low 16 bits
  EXPECT_EQ(rt::ToInteger(3e10), 0);          // outside 32 bits
  EXPECT_EQ(rt::ToLong(-7.9), -7);
  EXPECT_EQ(rt::ToLong(2147483648.0), 0);
  EXPECT_TRUE(rt::ToInteger(rt::NDouble::Null()).null);
}

// Int floors, so -2.5 gives -3 where ToInteger gives -2; an input past either 16-bit end gives 0
// even when its floor would fit, as 32767.5 shows, and so does NaN.
TEST(Values, WholeNumberFunctionRoundsDownInsideSixteenBits) {
  EXPECT_EQ(rt::Int(2.5), 2);
  EXPECT_EQ(rt::Int(-2.5), -3);
  EXPECT_EQ(rt::Int(32767.0), 32767);
  EXPECT_EQ(rt::Int(-32768.0), -32768);
  EXPECT_EQ(rt::Int(32767.5), 0);
  EXPECT_EQ(rt::Int(-32768.5), 0);
  EXPECT_EQ(rt::Int(std::nan("")), 0);
}

struct TextCase {
  std::string text;
  std::int16_t integer;
  std::int32_t long_value;
};
class TextToNumber : public ::testing::TestWithParam<TextCase> {};
TEST_P(TextToNumber, GivesValueOrZero) {
  // Blanks around the number are allowed, but a stray letter, a doubled sign or a decimal point
  // gives 0; "40000" fits Long but not Integer, and Integer gives 0 instead of wrapping as
  // ToInteger does.
  EXPECT_EQ(rt::Integer(GetParam().text), GetParam().integer);
  EXPECT_EQ(rt::Long(GetParam().text), GetParam().long_value);
}
INSTANTIATE_TEST_SUITE_P(Texts, TextToNumber,
                         ::testing::Values(TextCase{"12", 12, 12}, TextCase{" -7 ", -7, -7}, TextCase{"", 0, 0},
                                           TextCase{"abc", 0, 0}, TextCase{"12a", 0, 0}, TextCase{"--5", 0, 0},
                                           TextCase{"40000", 0, 40000}, TextCase{"32767", 32767, 32767},
                                           TextCase{"2147483648", 0, 0}, TextCase{"1.5", 0, 0}));

TEST(Values, StringOfNumbers) {
  // Whole doubles print without a decimal point, and 1/3 prints sixteen significant digits.
  EXPECT_EQ(rt::String(0LL), "0");
  EXPECT_EQ(rt::String(-25LL), "-25");
  EXPECT_EQ(rt::String(2.0), "2");
  EXPECT_EQ(rt::String(2.5), "2.5");
  EXPECT_EQ(rt::String(1.0 / 3.0), "0.3333333333333333");
  EXPECT_TRUE(rt::String(rt::NDouble::Null()).null);
}

TEST(Values, TrimLeftMidCountBytes) {
  EXPECT_EQ(rt::Trim("  12 "), "12");
  EXPECT_EQ(rt::Trim("\t1 "), "\t1");  // only blanks are dropped
  EXPECT_EQ(rt::Left("abc", 2), "ab");
  EXPECT_EQ(rt::Left("abc", 9), "abc");
  EXPECT_EQ(rt::Left("abc", 0), "");
  // Positions are 1-based, so Mid("abcdef", 3) starts at 'c'; a start of 0 or past the end gives
  // an empty string.
  EXPECT_EQ(rt::Mid("abcdef", 3), "cdef");
  EXPECT_EQ(rt::Mid("abcdef", 3, 2), "cd");
  EXPECT_EQ(rt::Mid("abc", 4), "");
  EXPECT_EQ(rt::Mid("abc", 0, 2), "");
}

struct GbkCase {
  std::string text;
  long bytes;
};
class Gbk : public ::testing::TestWithParam<GbkCase> {};
TEST_P(Gbk, CountsBytes) { EXPECT_EQ(rt::GbkLength(GetParam().text), GetParam().bytes); }
// ASCII characters count one byte and full-width or CJK characters two, so "20以内" is 1 + 1 + 2 + 2
// = 6; a character with no GBK code makes the whole length -1.
INSTANTIATE_TEST_SUITE_P(Texts, Gbk,
                         ::testing::Values(GbkCase{"", 0}, GbkCase{"123", 3}, GbkCase{"＋", 2}, GbkCase{"÷（", 4},
                                           GbkCase{"√", 2}, GbkCase{"Ｘ", 2}, GbkCase{"20以内", 6},
                                           GbkCase{"\xF0\x9F\x98\x80", -1}));  // no GBK code

TEST(Values, SecondsAfterIsSignedAndNullAware) {
  rt::Time a = rt::MakeTime(8, 0, 0, 900000), b = rt::MakeTime(8, 1, 5, 100000);
  // The result is the difference of the whole seconds, 08:01:05 minus 08:00:00 = 65, and swapping
  // the arguments only flips its sign.
  EXPECT_EQ(rt::SecondsAfter(a, b).value, 65);
  EXPECT_EQ(rt::SecondsAfter(b, a).value, -65);
  rt::Time n;
  n.null = true;
  EXPECT_TRUE(rt::SecondsAfter(n, b).null);
}

TEST(Values, OverflowMarkerIsARuntimeError) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(rt::kOverflowMarker), 0x7FEFFFFFFFFFFFFBull);
  // Any ordinary value passes through unchanged; only the exact marker bit pattern raises the
  // error.
  EXPECT_EQ(rt::CheckOverflow(5.0), 5.0);
  EXPECT_THROW(rt::CheckOverflow(rt::kOverflowMarker), rt::RuntimeError);
}

}  // namespace

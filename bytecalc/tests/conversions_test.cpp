// Dec2Binary, Binary2Dec and Random.
#include <cstdlib>

#include "export_case.h"

namespace bytecalc_test {
namespace {

// Decimal and Binary build the same two-entry block; Binary takes raw bytes so a Data value can
// carry a zero byte, while Size is always sent as text.
Block Decimal(std::string_view data, std::string_view size) {
  return Block().Entry("Data", data).Entry("Size", size);
}

Block Binary(const Bytes& data, std::string_view size) {
  return Block().Entry("Data", data).Entry("Size", size);
}

constexpr const char* kDec2BinaryData = "A 'Data' value is required when calling the Dec2Binary function";
// The "11 bytes and no Size" row gets this message although Size is also missing, so the length of
// Data is checked before Size is looked for.
constexpr const char* kDec2BinaryLong =
    "A 'Data' value should not be longer than 10 BYTES when calling the Dec2Binary function";
constexpr const char* kDec2BinarySize = "A 'Size' value is required when calling the Dec2Binary function";
// Size must be 1 or 2 bytes of text: "004" and "" are refused even though "004" would read as 4.
constexpr const char* kDec2BinarySizeLength =
    "A 'Size' value needs to be either 1 BYTE or 2 BYTES when calling the Dec2Binary function";
constexpr const char* kBinary2DecSizeLength =
    "A 'Size' value needs to be either 1 BYTE or 2 BYTES when calling the Binary2Dec function";
constexpr const char* kRandomSizeLength =
    "A 'Size' value should not be longer than 1 BYTE when calling the Random function";

// Data is read as decimal text: leading blanks, one optional sign, then digits up to the first
// non-digit or zero byte, kept modulo 2^32. So 9999999999 − 2 × 4294967296 = 1410065407 =
// 0x540BE3FF, and −1 wraps to FF FF FF FF. The number fills Size bytes, most significant first,
// keeping only the low bytes (65536 in 2 bytes gives 00 00) and padding with zeros beyond 4. Size
// is read the same way and capped at 10, so 99 and −1 both give 10.
INSTANTIATE_TEST_SUITE_P(
    Dec2Binary, ExportReplies,
    ::testing::Values(
        Answers("1234 in 2 bytes", "Dec2Binary", Decimal("1234", "2"), {0x04, 0xD2}),
        Answers("largest number", "Dec2Binary", Decimal("4294967295", "4"),
                {0xFF, 0xFF, 0xFF, 0xFF}),
        Answers("low two bytes of 65536", "Dec2Binary", Decimal("65536", "2"), {0x00, 0x00}),
        Answers("blank, digits, letters", "Dec2Binary", Decimal(" 12ab", "1"), {0x0C}),
        Answers("no digit", "Dec2Binary", Decimal("abc", "2"), {0x00, 0x00}),
        Answers("empty text", "Dec2Binary", Decimal("", "1"), {0x00}),
        Answers("text ends at a zero byte", "Dec2Binary",
                Binary(Bytes{'1', '2', 0x00, '3'}, "1"), {0x0C}),
        Answers("minus wraps", "Dec2Binary", Decimal("-1", "4"), {0xFF, 0xFF, 0xFF, 0xFF}),
        Answers("plus sign", "Dec2Binary", Decimal("+258", "2"), {0x01, 0x02}),
        Answers("beyond 32 bits wraps", "Dec2Binary", Decimal("9999999999", "4"),
                {0x54, 0x0B, 0xE3, 0xFF}),
        Answers("width 10: zeros in front", "Dec2Binary", Decimal("4294967295", "10"),
                {0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}),
        Answers("width 99 is cut to 10", "Dec2Binary", Decimal("258", "99"),
                {0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x02}),
        Answers("width from a blank and a digit", "Dec2Binary", Decimal("258", " 5"),
                {0, 0, 0, 0x01, 0x02}),
        Answers("negative width is cut to 10", "Dec2Binary", Decimal("1", "-1"),
                {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01}),
        Answers("width 0", "Dec2Binary", Decimal("1234", "0"), {}),
        Refuses("11 bytes and no Size", "Dec2Binary", Block().Entry("Data", "12345678901"),
                kDec2BinaryLong),
        Refuses("no Data", "Dec2Binary", Block().Entry("Size", "1"), kDec2BinaryData),
        Refuses("no Size", "Dec2Binary", Block().Entry("Data", "1"), kDec2BinarySize),
        Refuses("3-byte Size", "Dec2Binary", Decimal("1", "004"), kDec2BinarySizeLength),
        Refuses("empty Size", "Dec2Binary", Decimal("1", ""), kDec2BinarySizeLength)),
    CaseName);

// Data bytes are read first byte least significant, so D2 04 is 0x04D2 = 1234, and the answer is
// decimal text. Size must be present and 1 or 2 bytes long, but its number does not change the
// answer.
INSTANTIATE_TEST_SUITE_P(
    Binary2Dec, ExportReplies,
    ::testing::Values(
        Answers("D2 04", "Binary2Dec", Binary({0xD2, 0x04}, "1"), Text("1234")),
        Answers("largest number", "Binary2Dec", Binary({0xFF, 0xFF, 0xFF, 0xFF}, "1"),
                Text("4294967295")),
        Answers("empty is 0", "Binary2Dec", Binary({}, "1"), Text("0")),
        Answers("Size 7 unused", "Binary2Dec", Binary({0xD2, 0x04}, "7"), Text("1234")),
        Answers("Size 99 unused", "Binary2Dec", Binary({0xD2, 0x04}, "99"), Text("1234")),
        Refuses("5 bytes", "Binary2Dec", Binary({1, 2, 3, 4, 5}, "1"),
                "A 'Data' value should not be longer than 4 BYTES when calling the Binary2Dec "
                "function"),
        Refuses("no Data", "Binary2Dec", Block().Entry("Size", "1"),
                "A 'Data' value is required when calling the Binary2Dec function"),
        Refuses("no Size", "Binary2Dec", Block().Entry("Data", Bytes{1}),
                "A 'Size' value is required when calling the Binary2Dec function"),
        Refuses("3-byte Size", "Binary2Dec", Binary({1}, "123"), kBinary2DecSizeLength),
        Refuses("empty Size", "Binary2Dec", Binary({1}, ""), kBinary2DecSizeLength)),
    CaseName);

// Size must be exactly one byte of text, so "10" and "" are refused. Widths 1 and 2 are always
// zero because the draw sits in the top bits, as the next test shows.
INSTANTIATE_TEST_SUITE_P(
    Random, ExportReplies,
    ::testing::Values(
        Answers("1 byte is always 00", "Random", Block().Entry("Size", "1"), {0x00}),
        Answers("2 bytes are always 00 00", "Random", Block().Entry("Size", "2"), {0x00, 0x00}),
        Answers("0 bytes", "Random", Block().Entry("Size", "0"), {}),
        Refuses("Size 10", "Random", Block().Entry("Size", "10"), kRandomSizeLength),
        Refuses("empty Size", "Random", Block().Entry("Size", ""), kRandomSizeLength),
        Refuses("no Size", "Random", Block().Entry("Data", "1"),
                "A 'Size' value is required when calling the Random function")),
    CaseName);

// Size "9" is capped at 4. The value is the draw shifted left by 17, so the low two bytes are zero
// and bit 0 of the second byte is a shifted-in zero; 200 calls cover many draws.
TEST(Random, FourBytesAreTheDrawShiftedBy17) {
  for (int i = 0; i < 200; ++i) {
    const Reply reply = Call("Random", Block().Entry("Size", "9"));
    const Bytes value = reply.value();
    ASSERT_EQ(value.size(), 4u);
    EXPECT_EQ(value[1] % 2, 0);
    EXPECT_EQ(value[2], 0);
    EXPECT_EQ(value[3], 0);
  }
}

// The library draws from the process's C generator, once per answered call, width 0 included.
TEST(Random, DrawsOnceFromTheCGeneratorPerAnsweredCall) {
  // Seeding 7 here and again before the calls gives the library the same sequence as this test;
  // the first draw is skipped, so the expected value is the second.
  std::srand(7);
  std::rand();
  // Kept to 15 bits, so the draw shifted left by 1 fits the top two bytes: at most 0x7FFF << 1 =
  // 0xFFFE.
  const unsigned second = static_cast<unsigned>(std::rand()) & 0x7FFF;
  std::srand(7);
  // Width 0 still consumes the first draw.
  Call("Random", Block().Entry("Size", "0"));
  Call("Random", Block().Entry("Size", "10"));  // answered with a message: no draw
  const Bytes value = Call("Random", Block().Entry("Size", "4")).value();
  ASSERT_EQ(value.size(), 4u);
  // The top two bytes, most significant first, are draw << 1, the upper half of draw << 17.
  EXPECT_EQ(unsigned{value[0]} << 8 | value[1], second << 1);
}

}  // namespace
}  // namespace bytecalc_test

// Operand, decimal and Size reading.
#include <gtest/gtest.h>

#include <string_view>

#include "export_frame.h"

namespace bytecalc {
namespace {

struct DecimalCase {
  std::string_view text;
  std::uint32_t number;
};

class ReadDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

// The text is passed with its length, so a zero byte inside it is part of the input.
TEST_P(ReadDecimalTest, ReadsLikeTheCLibrary) {
  const DecimalCase& c = GetParam();
  EXPECT_EQ(ReadDecimal(reinterpret_cast<const std::uint8_t*>(c.text.data()), c.text.size()),
            c.number)
      << '"' << c.text << '"';
}

// Leading whitespace and one sign directly before the digits are accepted, and reading stops at
// the first non-digit. Results are kept modulo 2^32: 4294967296 becomes 0 and 9999999999 becomes
// 1410065407.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDecimalTest,
    ::testing::Values(DecimalCase{"", 0}, DecimalCase{"7", 7}, DecimalCase{" \t\n\v\f\r12ab", 12},
                      DecimalCase{"+5", 5}, DecimalCase{"-1", 0xFFFFFFFFu},
                      DecimalCase{"- 5", 0}, DecimalCase{"--5", 0}, DecimalCase{"x9", 0},
                      DecimalCase{"4294967295", 0xFFFFFFFFu}, DecimalCase{"4294967296", 0},
                      DecimalCase{"9999999999", 1410065407u},
                      DecimalCase{"99999999999999999999999", 4135583743u},
                      DecimalCase{std::string_view("1\0" "2", 3), 1}));

// Negative texts read as large unsigned numbers and so hit the cap, while "-0" is 0 and a text
// without digits is 0.
TEST(ReadSize, CutsToTheCapAndTakesNegativesAsLarge) {
  auto size = [](std::string_view text, std::uint16_t cap) {
    return ReadSize(ParamValue{std::vector<std::uint8_t>(text.begin(), text.end())}, cap);
  };
  EXPECT_EQ(size("3", 4), 3);
  EXPECT_EQ(size("9", 4), 4);
  EXPECT_EQ(size("99", 10), 10);
  EXPECT_EQ(size("-1", 10), 10);
  EXPECT_EQ(size("-0", 10), 0);
  EXPECT_EQ(size("", 4), 0);
  EXPECT_EQ(size("\x02", 4), 0);
}

// 01 02 is 0x0201 = 513; an empty value is 0.
TEST(ReadOperand, FirstByteIsLeastSignificant) {
  EXPECT_EQ(ReadOperand(ParamValue{}), 0u);
  EXPECT_EQ(ReadOperand(ParamValue{{0x01, 0x02}}), 513u);
  EXPECT_EQ(ReadOperand(ParamValue{{0x78, 0x56, 0x34, 0x12}}), 0x12345678u);
}

// Width 2 keeps the low two bytes, 56 78; width 6 puts two zero bytes in front of all four.
TEST(Answer, NumberWritesTheLowBytesMostSignificantFirst) {
  const Answer two = Answer::Number(0x12345678u, 2);
  EXPECT_EQ(std::vector<std::uint8_t>(two.value(), two.value() + two.length()),
            (std::vector<std::uint8_t>{0x56, 0x78}));
  const Answer six = Answer::Number(0x12345678u, 6);
  EXPECT_EQ(std::vector<std::uint8_t>(six.value(), six.value() + six.length()),
            (std::vector<std::uint8_t>{0, 0, 0x12, 0x34, 0x56, 0x78}));
}

}  // namespace
}  // namespace bytecalc

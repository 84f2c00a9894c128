// AND, OR, XOR, NOT and ReverseBytes (the two-operand messages are in arithmetic_test.cpp).
#include "export_case.h"

namespace bytecalc_test {
namespace {

// Builds the same A, B, Size block as the helper in arithmetic_test.cpp; each test file keeps its
// own copy inside an unnamed namespace.
Block Operands(const Bytes& a, const Bytes& b, std::string_view size) {
  return Block().Entry("A", a).Entry("B", b).Entry("Size", size);
}

// Worked cases: A = 12 34 reads 0x3412, and ANDing with 0xFFFF at width 2 gives 34 12. 01 OR 00 01
// is 0x0101, giving 00 00 01 01 at width 4. 0F F0 reads 0xF00F and FF reads 0x00FF; their XOR is
// 0xF0F0, giving F0 F0. Size "10" is refused for being two bytes, not for exceeding 4. NOT of 01
// 02 keeps as many bytes as A has: the low two bytes of ~0x0201 give FD FE. ReverseBytes reads
// only Data, up to 4 bytes.
INSTANTIATE_TEST_SUITE_P(
    Bitwise, ExportReplies,
    ::testing::Values(
        Answers("12 34 and FF FF", "AND", Operands({0x12, 0x34}, {0xFF, 0xFF}, "2"),
                {0x34, 0x12}),
        Answers("1 or 256", "OR", Operands({0x01}, {0x00, 0x01}, "4"), {0x00, 0x00, 0x01, 0x01}),
        Answers("equal operands", "XOR", Operands({0x5A, 0xA5}, {0x5A, 0xA5}, "3"),
                {0x00, 0x00, 0x00}),
        Answers("xor of different bytes", "XOR", Operands({0x0F, 0xF0}, {0xFF}, "2"),
                {0xF0, 0xF0}),
        Answers("Size 0", "AND", Operands({0x01}, {0x01}, "0"), {}),
        Answers("Size 9 is cut to 4", "OR", Operands({0x01}, {0x02}, "9"),
                {0x00, 0x00, 0x00, 0x03}),
        Answers("empty operands", "AND", Operands({}, {}, "2"), {0x00, 0x00}),
        Refuses("Size 10", "XOR", Operands({0x01}, {0x01}, "10"),
                "The 'Size' parameter needs to be 1 BYTE long when calling the XOR function"),
        Answers("NOT of two bytes", "NOT", Block().Entry("A", Bytes{0x01, 0x02}), {0xFD, 0xFE}),
        Answers("NOT of four bytes", "NOT", Block().Entry("A", Bytes{0x01, 0x02, 0x03, 0x04}),
                {0xFB, 0xFC, 0xFD, 0xFE}),
        Answers("NOT of nothing", "NOT", Block().Entry("A", Bytes{}), {}),
        Answers("NOT ignores B and Size", "NOT",
                Block().Entry("A", Bytes{0x00}).Entry("B", Bytes{0x01}).Entry("Size", "4"),
                {0xFF}),
        Refuses("NOT without A", "NOT", Block().Entry("B", Bytes{0x01}),
                "An 'A' parameter is required when calling the NOT function"),
        Refuses("NOT of 5 bytes", "NOT", Block().Entry("A", Bytes{1, 2, 3, 4, 5}),
                "An 'A' parameter is required when calling the NOT function"),
        Answers("reverse 3 bytes", "ReverseBytes", Block().Entry("Data", Bytes{1, 2, 3}),
                {3, 2, 1}),
        Answers("reverse 4 bytes", "ReverseBytes", Block().Entry("Data", Bytes{1, 2, 3, 4}),
                {4, 3, 2, 1}),
        Answers("reverse 2 bytes", "ReverseBytes", Block().Entry("Data", Bytes{1, 2}), {2, 1}),
        Answers("reverse 1 byte", "ReverseBytes", Block().Entry("Data", Bytes{7}), {7}),
        Answers("reverse nothing", "ReverseBytes", Block().Entry("Data", Bytes{}), {}),
        Answers("reverse ignores A", "ReverseBytes",
                Block().Entry("A", Bytes{9}).Entry("Data", Bytes{1, 2}), {2, 1}),
        Refuses("reverse 5 bytes", "ReverseBytes", Block().Entry("Data", Bytes{1, 2, 3, 4, 5}),
                "A 'Data' value should not be longer than 4 BYTES when calling the ReverseBytes "
                "function"),
        Refuses("reverse without Data", "ReverseBytes", Block().Entry("A", Bytes{1}),
                "A 'Data' value is required when calling the ReverseBytes function")),
    CaseName);

}  // namespace
}  // namespace bytecalc_test

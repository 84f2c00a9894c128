// Add, Sub, Multi, Divide and Mod.
#include "export_case.h"

namespace bytecalc_test {
namespace {

// Size is given as text because ReadSize reads it as decimal digits. A and B are raw bytes, first
// byte least significant.
Block Operands(const Bytes& a, const Bytes& b, std::string_view size) {
  return Block().Entry("A", a).Entry("B", b).Entry("Size", size);
}

// Five bytes is one more than the 4-byte operand limit, so this value serves as the too-long A, B,
// C or Zero.
const Bytes kFive = {1, 2, 3, 4, 5};

// Worked cases: 1 - 2 wraps to 0xFFFFFFFF, and its low 2 bytes are FF FF. A = 01 02 reads 0x0201;
// adding an empty B (0) at width 2 gives 02 01, and at width 4 gives 00 00 02 01. A = 00 00 01 is
// 0x10000, and its square, 2^32, wraps to 0. 0x80000000 / 2 is 0x40000000. Size 9 is capped at 4.
// Size bytes 02, a blank or a lone minus read no digit, so the width is 0 and the value is empty.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ExportReplies,
    ::testing::Values(
        Answers("1 - 2 in 2 bytes", "Sub", Operands({0x01}, {0x02}, "2"), {0xFF, 0xFF}),
        Answers("1 - 2 in 4 bytes", "Sub", Operands({0x01}, {0x02}, "4"),
                {0xFF, 0xFF, 0xFF, 0xFF}),
        Answers("empty A reads 0", "Sub", Operands({}, {0x01}, "1"), {0xFF}),
        Answers("sum wraps", "Add", Operands({0xFF, 0xFF, 0xFF, 0xFF}, {0x01}, "4"),
                {0x00, 0x00, 0x00, 0x00}),
        Answers("result most significant first", "Add", Operands({0x01, 0x02}, {}, "2"),
                {0x02, 0x01}),
        Answers("width 4", "Add", Operands({0x01, 0x02}, {}, "4"), {0x00, 0x00, 0x02, 0x01}),
        Answers("width 1 keeps the low byte", "Add", Operands({0x01, 0x02}, {}, "1"), {0x01}),
        Answers("empty C left out", "Add", Operands({0x01}, {0x01}, "1").Entry("C", Bytes{}),
                {0x02}),
        Answers("5-byte C left out", "Add", Operands({0x01}, {0x01}, "1").Entry("C", kFive),
                {0x02}),
        Answers("4-byte C added", "Add",
                Operands({0x01}, {0x01}, "1").Entry("C", Bytes{0x01, 0x00, 0x00, 0x00}), {0x03}),
        Answers("3 x 5", "Multi", Operands({0x03}, {0x05}, "1"), {0x0F}),
        Answers("empty C keeps the product", "Multi",
                Operands({0x03}, {0x05}, "1").Entry("C", Bytes{}), {0x0F}),
        Answers("C multiplies", "Multi", Operands({0x03}, {0x05}, "1").Entry("C", Bytes{0x02}),
                {0x1E}),
        Answers("5-byte C keeps the product", "Multi",
                Operands({0x03}, {0x05}, "1").Entry("C", kFive), {0x0F}),
        Answers("product wraps", "Multi", Operands({0x00, 0x00, 0x01}, {0x00, 0x00, 0x01}, "4"),
                {0x00, 0x00, 0x00, 0x00}),
        Answers("7 / 2", "Divide", Operands({0x07}, {0x02}, "1"), {0x03}),
        Answers("by empty B without Zero", "Divide", Operands({0x07}, {}, "4"),
                {0xFF, 0xFF, 0xFF, 0xFF}),
        Answers("by zero bytes with Zero", "Divide",
                Operands({0x07}, {0x00, 0x00}, "4").Entry("Zero", Bytes{0x05}),
                {0x00, 0x00, 0x00, 0x05}),
        Answers("by zero with empty Zero", "Divide",
                Operands({0x07}, {}, "4").Entry("Zero", Bytes{}), {0x00, 0x00, 0x00, 0x00}),
        Answers("large unsigned quotient", "Divide",
                Operands({0x00, 0x00, 0x00, 0x80}, {0x02}, "4"), {0x40, 0x00, 0x00, 0x00}),
        Answers("10 mod 3", "Mod", Operands({0x0A}, {0x03}, "1"), {0x01}),
        Answers("mod by empty B gives A", "Mod", Operands({0x34, 0x12}, {}, "2"), {0x12, 0x34}),
        Answers("mod by zero bytes gives A", "Mod", Operands({0x0A}, {0x00, 0x00, 0x00, 0x00}, "1"),
                {0x0A}),
        Answers("Size 0 gives an empty value", "Add", Operands({0x01}, {0x01}, "0"), {}),
        Answers("Size 9 is cut to 4", "Add", Operands({0x01}, {0x01}, "9"),
                {0x00, 0x00, 0x00, 0x02}),
        Answers("Size byte 02 is no digit", "Add", Operands({0x01}, {0x01}, "\x02"), {}),
        Answers("Size blank is no digit", "Mod", Operands({0x01}, {0x01}, " "), {}),
        Answers("Size minus is no digit", "Multi", Operands({0x01}, {0x01}, "-"), {}),
        Refuses("5-byte Zero even with B", "Divide",
                Operands({0x07}, {0x02}, "1").Entry("Zero", kFive),
                "A 'Zero' parameter is required when calling the Divide function"),
        Refuses("5-byte Zero before Size", "Divide",
                Block().Entry("A", Bytes{0x07}).Entry("B", Bytes{}).Entry("Zero", kFive),
                "A 'Zero' parameter is required when calling the Divide function"),
        Refuses("neither A nor Size", "Add", Block().Entry("B", Bytes{0x01}),
                "An 'A' parameter is required when calling the Add function")),
    CaseName);

// Every message of the arithmetic and bitwise two-operand functions, in test order: A, B, Size absent, Size not one byte.
struct Messages {
  // Export name passed to each case.
  const char* function;
  // Expected reply when A is absent or longer than 4 bytes.
  const char* a;
  // Expected reply when B is absent or longer than 4 bytes, with A valid.
  const char* b;
  // Expected reply when Size is absent, with A and B valid.
  const char* size;
  // Expected reply when Size is present but its length is not 1, such as empty or two bytes.
  const char* sizeLength;
};

// One row per two-operand export. Each message is the common wording from the export frame, with
// the export name filled in.
const Messages kMessages[] = {
    {"Add", "An 'A' parameter is required when calling the Add function",
     "A 'B' parameter is required when calling the Add function",
     "A 'Size' value is required when calling the Add function",
     "The 'Size' parameter needs to be 1 BYTE long when calling the Add function"},
    {"Sub", "An 'A' parameter is required when calling the Sub function",
     "A 'B' parameter is required when calling the Sub function",
     "A 'Size' value is required when calling the Sub function",
     "The 'Size' parameter needs to be 1 BYTE long when calling the Sub function"},
    {"Multi", "An 'A' parameter is required when calling the Multi function",
     "A 'B' parameter is required when calling the Multi function",
     "A 'Size' value is required when calling the Multi function",
     "The 'Size' parameter needs to be 1 BYTE long when calling the Multi function"},
    {"Divide", "An 'A' parameter is required when calling the Divide function",
     "A 'B' parameter is required when calling the Divide function",
     "A 'Size' value is required when calling the Divide function",
     "The 'Size' parameter needs to be 1 BYTE long when calling the Divide function"},
    {"Mod", "An 'A' parameter is required when calling the Mod function",
     "A 'B' parameter is required when calling the Mod function",
     "A 'Size' value is required when calling the Mod function",
     "The 'Size' parameter needs to be 1 BYTE long when calling the Mod function"},
    {"AND", "An 'A' parameter is required when calling the AND function",
     "A 'B' parameter is required when calling the AND function",
     "A 'Size' value is required when calling the AND function",
     "The 'Size' parameter needs to be 1 BYTE long when calling the AND function"},
    {"OR", "An 'A' parameter is required when calling the OR function",
     "A 'B' parameter is required when calling the OR function",
     "A 'Size' value is required when calling the OR function",
     "The 'Size' parameter needs to be 1 BYTE long when calling the OR function"},
    {"XOR", "An 'A' parameter is required when calling the XOR function",
     "A 'B' parameter is required when calling the XOR function",
     "A 'Size' value is required when calling the XOR function",
     "The 'Size' parameter needs to be 1 BYTE long when calling the XOR function"},
};

// Builds eight cases for each of the eight rows, 64 in all. Each case removes or spoils one entry
// so that the order A, B, Size decides which message comes back.
std::vector<ExportCase> MessageCases() {
  std::vector<ExportCase> cases;
  for (const Messages& m : kMessages) {
    const char* f = m.function;
    // Size is valid here, yet the A message is expected, because A is tested first.
    cases.push_back(Refuses("no A", f, Block().Entry("B", Bytes{1}).Entry("Size", "1"), m.a));
    cases.push_back(Refuses("5-byte A", f, Operands(kFive, {1}, "1"), m.a));
    // Size is also absent, yet the B message is expected, because B is tested before Size.
    cases.push_back(Refuses("no B", f, Block().Entry("A", Bytes{1}), m.b));
    cases.push_back(Refuses("5-byte B", f, Operands({1}, kFive, "1"), m.b));
    cases.push_back(
        Refuses("no Size", f, Block().Entry("A", Bytes{1}).Entry("B", Bytes{1}), m.size));
    // "04" would read as 4, but it is two bytes, so it is refused for its length rather than its
    // value.
    cases.push_back(Refuses("2-byte Size", f, Operands({1}, {1}, "04"), m.sizeLength));
    // An empty Size has length 0, not 1, so it gets the length message rather than the absent
    // message.
    cases.push_back(Refuses("empty Size", f, Operands({1}, {1}, ""), m.sizeLength));
    // A block with no entries parses to an empty map, and the first check, for A, refuses it.
    cases.push_back(Refuses("count 0", f, Block(), m.a));
  }
  return cases;
}

// The generated cases run under the same ExportReplies fixture as the Arithmetic suite.
INSTANTIATE_TEST_SUITE_P(OperandMessages, ExportReplies, ::testing::ValuesIn(MessageCases()),
                         CaseName);

}  // namespace
}  // namespace bytecalc_test

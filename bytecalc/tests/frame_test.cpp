// The block reading and the reply frame, seen from the host through the loaded library.
#include <array>
#include <cctype>
#include <tuple>
#include <vector>

#include "export_case.h"

namespace bytecalc_test {

// Joins the function and the label, turning every byte that is not a letter or digit into an
// underscore, so CRC16CCITT with "empty from 12 34" becomes CRC16CCITT_empty_from_12_34.
// GoogleTest rejects duplicate names within one instantiation, so each function and label pair
// must stay unique there.
std::string CaseName(const ::testing::TestParamInfo<ExportCase>& info) {
  std::string name = std::string(info.param.function) + "_";
  for (char c : info.param.label) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// The overhead of 10 is the count byte, the name-length byte, six bytes of Output and two
// value-length bytes; ERROR has five letters, hence 9. The bound of 97 is met exactly by the
// 88-byte Size-length message of Dec2Binary and Binary2Dec.
TEST_P(ExportReplies, AnswerTheExpectedEntry) {
  const ExportCase& c = GetParam();
  const Reply reply = Call(c.function, c.block);
  ASSERT_TRUE(reply.result);
  EXPECT_EQ(reply.name(), c.entry);
  EXPECT_EQ(reply.value(), c.value);
  const std::size_t overhead = c.entry == "Output" ? 10 : 9;
  EXPECT_EQ(reply.outLength, static_cast<std::int32_t>(overhead + c.value.size()));
  EXPECT_LE(reply.outLength, 97);
}

namespace {

// Every name is resolved through Export, which throws if the library lacks it.
const std::array<const char*, 19> kExports = {
    "AND",       "Add",    "Adler32", "Binary2Dec", "CRC16CCITT", "CRC16IBM", "CRC32",
    "ChecksumFletcher", "Dec2Binary", "Divide", "IPChecksum", "Mod", "Multi", "NOT",
    "OR",        "Random", "ReverseBytes", "Sub", "XOR"};

// The length, not the vector's size, bounds what may be read: the "empty" case holds one byte but
// passes a length of 0.
struct Malformed {
  const char* label;
  Bytes block;
  std::int32_t length;  // passed as inLength; may differ from the bytes at hand
};

// Blocks no export may accept; none may write anything for them.
const Malformed kMalformed[] = {
    {"empty", {0x00}, 0},
    {"negative length", {0x00}, -1},
    {"count only", {0x01}, 1},
    {"two bytes after the count", {0x01, 0x00, 0x00}, 3},
    {"count of two, one entry", {0x02, 0x01, 'A', 0x00, 0x01, 0x07}, 6},
    {"value one byte short", {0x01, 0x01, 'A', 0x00, 0x02, 0x07}, 6},
    {"name runs past the end", {0x01, 0x05, 'S', 'i', 'z', 'e'}, 6},
    {"value length cut", {0x01, 0x01, 'A', 0x00}, 4},
    {"huge value length", {0x01, 0x04, 'D', 'a', 't', 'a', 0xFF, 0xFF, 0x01}, 9},
};

class MalformedBlocks
    : public ::testing::TestWithParam<std::tuple<const char*, const Malformed*>> {};

// outputTouched is false only if outLength kept its sentinel and every byte of the output buffer
// is unchanged.
TEST_P(MalformedBlocks, FailWithNothingWritten) {
  const auto [function, malformed] = GetParam();
  const Reply reply = CallRaw(function, malformed->block.data(), malformed->length);
  EXPECT_FALSE(reply.result) << malformed->label;
  EXPECT_FALSE(reply.outputTouched) << malformed->label;
}

// Pairs every export with every malformed block, 19 × 9 = 171 cases, named by index since no name
// function is given.
INSTANTIATE_TEST_SUITE_P(EveryExport, MalformedBlocks,
                         ::testing::Combine(::testing::ValuesIn(kExports),
                                            ::testing::ValuesIn([] {
                                              // Pointers into the static array stay valid for the
                                              // whole run, so the parameters do not copy the
                                              // blocks.
                                              std::vector<const Malformed*> all;
                                              for (const auto& m : kMalformed) all.push_back(&m);
                                              return all;
                                            }())));

// Each call nulls one of the three pointers in turn; after all three, neither outLength nor any
// output byte may have changed.
TEST(NullPointers, FailWithNothingWritten) {
  const Bytes block = Block().Entry("Data", "abc").Encode();
  std::int32_t outLength = -1;
  Bytes output(128, 0xCC);
  EXPECT_FALSE(Export("CRC32")(4, nullptr, &outLength, output.data()));
  EXPECT_FALSE(Export("CRC32")(static_cast<std::int32_t>(block.size()), block.data(), nullptr,
                               output.data()));
  EXPECT_FALSE(Export("CRC32")(static_cast<std::int32_t>(block.size()), block.data(), &outLength,
                               nullptr));
  EXPECT_EQ(outLength, -1);
  EXPECT_EQ(output, Bytes(128, 0xCC));
}

// The expected frame is count 1, name length 5, ERROR, then message length 0x003B = 59, so the
// reply is 9 + 59 = 68 bytes.
TEST(Replies, ErrorReplyForAnEmptyMapIsWrittenInFull) {
  Bytes expected = {0x01, 0x05, 'E', 'R', 'R', 'O', 'R', 0x00, 0x3B};
  const Bytes message = Text("A 'Size' value is required when calling the Random function");
  expected.insert(expected.end(), message.begin(), message.end());
  // Both blocks declare zero entries; the bytes after the count in the second are ignored, and
  // with no Size Random answers with its message.
  for (const Bytes& block : {Bytes{0x00}, Bytes{0x00, 0x01, 0xFF, 0x42}}) {
    const Reply reply = Call("Random", block);
    ASSERT_TRUE(reply.result);
    EXPECT_EQ(reply.outLength, 68);
    EXPECT_EQ(reply.block, expected);
  }
}

// 14 = 10 + the 4 bytes of CRC32, the same value as the abc row of the checksum table.
TEST(Replies, SuccessReplyIsWrittenInFull) {
  const Reply reply = Call("CRC32", Block().Entry("Data", "abc"));
  ASSERT_TRUE(reply.result);
  EXPECT_EQ(reply.outLength, 14);
  EXPECT_EQ(reply.block, (Bytes{0x01, 0x06, 'O', 'u', 't', 'p', 'u', 't', 0x00, 0x04, 0xC2, 0x41,
                                0x24, 0x35}));
}

// A = 34 12, read first byte least significant, is 0x1234; ANDed with 0xFFFF and written in 2
// bytes most significant first, it lands as 12 34 at offsets 10 and 11. The 52 bytes after them
// must keep their 0xCC fill.
TEST(Replies, NothingIsWrittenPastTheReply) {
  Bytes output(64, 0xCC);
  std::int32_t outLength = 0;
  const Bytes block = Block().Entry("A", Bytes{0x34, 0x12}).Entry("B", Bytes{0xFF, 0xFF})
                          .Entry("Size", "2").Encode();
  ASSERT_TRUE(Export("AND")(static_cast<std::int32_t>(block.size()), block.data(), &outLength,
                            output.data()));
  ASSERT_EQ(outLength, 12);
  EXPECT_EQ(Bytes(output.begin() + 10, output.begin() + 12), (Bytes{0x12, 0x34}));
  EXPECT_EQ(Bytes(output.begin() + 12, output.end()), Bytes(52, 0xCC));
}

// The name Size, a zero byte, then x; the library cuts the name at the zero, so it is read as
// Size.
const Bytes kSizeZeroX = {'S', 'i', 'z', 'e', 0x00, 'x'};

// Entries are found by name, not position: Sub reads A = 1 and B = 2 whatever their order, and 1 −
// 2 wraps to FF FF in 2 bytes. Of two Size entries the first, "1", wins and gives the one-byte
// answer.
INSTANTIATE_TEST_SUITE_P(
    BlockReading, ExportReplies,
    ::testing::Values(
        Answers("value ending exactly at the end", "NOT", Block().Entry("A", Bytes{0x01}),
                {0xFE}),
        Answers("first of two equal names wins", "AND",
                Block().Entry("Size", "1").Entry("A", Bytes{0x0F}).Entry("B", Bytes{0xFF})
                    .Entry("Size", "4"),
                {0x0F}),
        Answers("name cut at its zero byte", "AND",
                Block().Entry("A", Bytes{0x0F}).Entry("B", Bytes{0xFF})
                    .Entry(std::string_view(reinterpret_cast<const char*>(kSizeZeroX.data()),
                                            kSizeZeroX.size()),
                           "1"),
                {0x0F}),
        Refuses("names are case-sensitive", "AND",
                Block().Entry("A", Bytes{0x0F}).Entry("B", Bytes{0xFF}).Entry("size", "1"),
                "A 'Size' value is required when calling the AND function"),
        Answers("entries in another order", "Sub",
                Block().Entry("Size", "2").Entry("B", Bytes{0x02}).Entry("A", Bytes{0x01}),
                {0xFF, 0xFF}),
        Answers("unread entries ignored", "CRC32",
                Block().Entry("A", "x").Entry("Data", "abc").Entry("Initial", "zz")
                    .Entry("Size", "1"),
                {0xC2, 0x41, 0x24, 0x35})),
    CaseName);

// Bytes appended after the last counted entry change no reply.
TEST(BlockReading, TrailingBytesAfterTheLastEntryAreIgnored) {
  Bytes block = Block().Entry("A", Bytes{0x01}).Encode();
  const Reply plain = Call("NOT", block);
  // These bytes would be a broken entry if read, but the count byte of 1 ends reading before them.
  block.insert(block.end(), {0x05, 'B', 0xFF, 0xFF});
  const Reply extended = Call("NOT", block);
  EXPECT_TRUE(extended.result);
  EXPECT_EQ(extended.block, plain.block);
}

}  // namespace
}  // namespace bytecalc_test

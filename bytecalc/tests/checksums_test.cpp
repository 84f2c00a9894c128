// Adler32, ChecksumFletcher, CRC16CCITT, CRC16IBM, CRC32 and IPChecksum.
#include "export_case.h"

namespace bytecalc_test {
namespace {

// Both overloads build a block with the single entry Data; the text form goes through Text, so no
// terminating zero byte is sent.
Block Data(const Bytes& data) { return Block().Entry("Data", data); }
Block Data(std::string_view text) { return Block().Entry("Data", text); }

// Twenty fixed bytes given to IPChecksum; the row that uses them pins the two-byte answer.
const Bytes kIpHeader = {0x45, 0x00, 0x00, 0x73, 0x00, 0x00, 0x40, 0x00, 0x40, 0x11,
                         0x00, 0x00, 0xC0, 0xA8, 0x00, 0x01, 0xC0, 0xA8, 0x00, 0xC7};
// Shared by the three refusals whose Initial is 1, 3 or 0 bytes long; only an Initial of exactly 2
// bytes is accepted.
constexpr const char* kInitialLength =
    "The 'Initial' value should be 2 bytes long when calling the CRC16CCITT function";

// Multi-byte answers come most significant byte first: for Adler32 of "abc" the sums are
// 1+97+98+99 = 295 = 0x0127 and 98+196+295 = 589 = 0x024D, giving 02 4D 01 27. With no data,
// CRC16CCITT hands back its Initial bytes in reverse order, so 12 34 becomes 34 12. For
// ChecksumFletcher, 257 × 0xFF = 65535 while 258 × 0xFF = 65790 goes one byte past it. The last
// two rows show that entries a function does not read leave its answer unchanged.
INSTANTIATE_TEST_SUITE_P(
    CheckValues, ExportReplies,
    ::testing::Values(
        Answers("123456789", "CRC32", Data("123456789"), {0x26, 0x39, 0xF4, 0xCB}),
        Answers("123456789", "CRC16IBM", Data("123456789"), {0x3D, 0xBB}),
        Answers("123456789", "CRC16CCITT", Data("123456789"), {0xC3, 0x31}),
        Answers("123456789 from FF FF", "CRC16CCITT",
                Data("123456789").Entry("Initial", Bytes{0xFF, 0xFF}), {0xB1, 0x29}),
        Answers("123456789 from 1D 0F", "CRC16CCITT",
                Data("123456789").Entry("Initial", Bytes{0x1D, 0x0F}), {0xCC, 0xE5}),
        Answers("123456789", "Adler32", Data("123456789"), {0x09, 0x1E, 0x01, 0xDE}),
        Answers("abc", "Adler32", Data("abc"), {0x02, 0x4D, 0x01, 0x27}),
        Answers("abc", "ChecksumFletcher", Data("abc"), {0x01, 0x26}),
        Answers("abc", "CRC16CCITT", Data("abc"), {0xD6, 0x9D}),
        Answers("abc from FF FF", "CRC16CCITT", Data("abc").Entry("Initial", Bytes{0xFF, 0xFF}),
                {0x4A, 0x51}),
        Answers("abc", "CRC16IBM", Data("abc"), {0x38, 0x97}),
        Answers("abc", "CRC32", Data("abc"), {0xC2, 0x41, 0x24, 0x35}),
        Answers("abc", "IPChecksum", Data("abc"), {0x3A, 0x9E}),
        Answers("empty", "Adler32", Data(Bytes{}), {0x00, 0x00, 0x00, 0x01}),
        Answers("empty", "ChecksumFletcher", Data(Bytes{}), {0xFF, 0xFF}),
        Answers("empty", "CRC16CCITT", Data(Bytes{}), {0x00, 0x00}),
        Answers("empty from 12 34", "CRC16CCITT", Data(Bytes{}).Entry("Initial", Bytes{0x12, 0x34}),
                {0x34, 0x12}),
        Answers("empty", "CRC16IBM", Data(Bytes{}), {0x00, 0x00}),
        Answers("empty", "CRC32", Data(Bytes{}), {0x00, 0x00, 0x00, 0x00}),
        Answers("empty", "IPChecksum", Data(Bytes{}), {0xFF, 0xFF}),
        Answers("65535 bytes FF", "Adler32", Data(Bytes(65535, 0xFF)), {0x68, 0xA5, 0x0D, 0xF3}),
        Answers("257 bytes FF sum to 65535", "ChecksumFletcher", Data(Bytes(257, 0xFF)),
                {0xFF, 0xFF}),
        Answers("65535 bytes FF", "ChecksumFletcher", Data(Bytes(65535, 0xFF)), {0xFF, 0xFF}),
        Answers("258 bytes FF", "ChecksumFletcher", Data(Bytes(258, 0xFF)), {0x00, 0xFF}),
        Answers("IPv4 header", "IPChecksum", Data(kIpHeader), {0x61, 0xB8}),
        Answers("single byte", "IPChecksum", Data(Bytes{0x01}), {0xFE, 0xFF}),
        Answers("carries wrap around", "IPChecksum", Data(Bytes(65535, 0xFF)), {0x00, 0xFF}),
        Answers("ignores Initial", "CRC16IBM", Data("abc").Entry("Initial", Bytes{1, 2}),
                {0x38, 0x97}),
        Answers("ignores other entries", "Adler32", Data("abc").Entry("A", Bytes{1}).Entry("Size", "4"),
                {0x02, 0x4D, 0x01, 0x27})),
    CaseName);

// Each refusal answers with an ERROR entry whose value is the message text. The no-Data row with a
// 3-byte Initial reports the missing Data, not the bad Initial length, so Data is checked first;
// IPChecksum given only Size is still refused.
INSTANTIATE_TEST_SUITE_P(
    ChecksumMessages, ExportReplies,
    ::testing::Values(
        Refuses("no Data", "Adler32", Block(),
                "A 'Data' value is required when calling the Adler32 function"),
        Refuses("no Data", "ChecksumFletcher", Block(),
                "A 'Data' value is required when calling the ChecksumFletcher function"),
        Refuses("no Data", "CRC16CCITT", Block(),
                "A 'Data' value is required when calling the CRC16CCITT function"),
        Refuses("no Data", "CRC16IBM", Block(),
                "A 'Data' value is required when calling the CRC16IBM function"),
        Refuses("no Data", "CRC32", Block(),
                "A 'Data' value is required when calling the CRC32 function"),
        Refuses("no Data", "IPChecksum", Block().Entry("Size", "1"),
                "A 'Data' value is required when calling the IPChecksum function"),
        Refuses("no Data, 3-byte Initial", "CRC16CCITT",
                Block().Entry("Initial", Bytes{1, 2, 3}),
                "A 'Data' value is required when calling the CRC16CCITT function"),
        Refuses("1-byte Initial", "CRC16CCITT", Data("abc").Entry("Initial", Bytes{1}),
                kInitialLength),
        Refuses("3-byte Initial", "CRC16CCITT", Data("abc").Entry("Initial", Bytes{1, 2, 3}),
                kInitialLength),
        Refuses("empty Initial", "CRC16CCITT", Data("abc").Entry("Initial", Bytes{}),
                kInitialLength)),
    CaseName);

}  // namespace
}  // namespace bytecalc_test

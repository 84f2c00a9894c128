// The module as its host sees it: the records, the function table and the exports that only
// answer. The library is loaded at run time by the stand-in host.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "stand_in_host.h"

namespace {

class HostMathModule : public ::testing::Test {
 protected:
  // Asserting here stops each test with the loader's message before any export, possibly still
  // null, is called.
  void SetUp() override { ASSERT_TRUE(host_.Ready()) << host_.Error(); }

  // The path comes from the command line when one was given, otherwise the built-in default.
  StandInHost host_{HostMathLibraryPath()};
};

struct TableCase {
  std::size_t index;
  const char* name;
  std::uint32_t id;
};

class FunTableEntries : public HostMathModule, public ::testing::WithParamInterface<TableCase> {};

TEST_P(FunTableEntries, NameAndIdInOrderWithTheSharedHandler) {
  const std::vector<StandInHost::Entry> table = host_.FunTable();
  // Fifteen functions plus the terminator; FunTable stops at the terminator or after 64 entries,
  // so a shorter or unterminated table changes this size.
  ASSERT_EQ(table.size(), 16u);
  const StandInHost::Entry& entry = table[GetParam().index];
  ASSERT_NE(entry.name, nullptr);
  EXPECT_STREQ(entry.name, GetParam().name);
  EXPECT_EQ(entry.id, GetParam().id);
  EXPECT_NE(entry.handler, nullptr);
  // Comparing with entry 0 shows every name routes to one shared handler, told apart only by id.
  EXPECT_EQ(entry.handler, table[0].handler);
}

INSTANTIATE_TEST_SUITE_P(
    Module, FunTableEntries,
    ::testing::Values(TableCase{0, "sin", 1}, TableCase{1, "sinh", 2}, TableCase{2, "cos", 3},
                      TableCase{3, "cosh", 4}, TableCase{4, "tan", 5}, TableCase{5, "tanh", 6},
                      TableCase{6, "fabs", 7}, TableCase{7, "acos", 8}, TableCase{8, "asin", 9},
                      TableCase{9, "atan", 10}, TableCase{10, "atan2", 11},
                      TableCase{11, "exp", 12}, TableCase{12, "log", 13},
                      TableCase{13, "log10", 14}, TableCase{14, "sqrt", 15}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(HostMathModule, FunTableEndsWithAnAllZeroEntry) {
  const std::vector<StandInHost::Entry> table = host_.FunTable();
  ASSERT_EQ(table.size(), 16u);
  EXPECT_EQ(table[15].name, nullptr);
  EXPECT_EQ(table[15].handler, nullptr);
  EXPECT_EQ(table[15].id, 0u);
  // Two calls give the same pointer, so the table is one fixed object rather than one rebuilt per
  // call.
  EXPECT_EQ(host_.get_fun_table(), host_.get_fun_table());
}

TEST_F(HostMathModule, ModuleInfoFields) {
  const ModuleInfo* record = host_.get_module_info();
  ASSERT_NE(record, nullptr);
  // Copied field by field, as the host reads the packed record.
  const struct {
    std::uint32_t leading_value;
    const char* name;
    const char* version;
    std::uint32_t language;
    const char* description;
    const char* author;
    const char* code;
    std::uint32_t trailing_value;
  } fields = {record->leading_value, record->name,   record->version, record->language,
              record->description,   record->author, record->code,    record->trailing_value};
  const auto* info = &fields;
  EXPECT_EQ(info->leading_value, 2u);
  EXPECT_STREQ(info->name, "Math");
  EXPECT_STREQ(info->version, "1.00");
  EXPECT_EQ(info->language, 0x409u);
  EXPECT_STREQ(info->description, "sin,cos,tan,log...");
  ASSERT_NE(info->author, nullptr);
  // The author is only required to be non-empty text.
  EXPECT_GT(std::strlen(info->author), 0u);
  ASSERT_NE(info->code, nullptr);
  const std::string code = info->code;
  // Only the code's shape is checked: five characters, a capital letter then four digits.
  ASSERT_EQ(code.size(), 5u) << code;
  EXPECT_TRUE(std::isupper(static_cast<unsigned char>(code[0]))) << code;
  for (char digit : code.substr(1))
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(digit))) << code;
  EXPECT_EQ(info->trailing_value, 0u);
  EXPECT_EQ(host_.get_module_info(), record);
}

TEST_F(HostMathModule, DefineTableIsSixteenZeroBytes) {
  const DefineTable* table = host_.get_define_table();
  ASSERT_NE(table, nullptr);
  // A value-initialised DefineTable has all bytes zero, so memcmp checks every byte of the
  // module's table.
  const DefineTable zero{};
  EXPECT_EQ(std::memcmp(table->bytes, zero.bytes, sizeof zero.bytes), 0);
}

// The exports impose no order: each answers the same before and after the others, on every call.
TEST_F(HostMathModule, ExportsAnswerInAnyOrderOnEveryCall) {
  // Two rounds, starting with exit_module, show that no export needs an earlier call and none
  // changes what a later one answers.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(host_.exit_module(), 0);
    // Messages of any value, including 0 and the largest, are all answered with 0.
    for (std::uint32_t message : {0u, 1u, 0x400u, 0xFFFFFFFFu}) {
      EXPECT_EQ(host_.message(message), 0) << message;
    }
    EXPECT_TRUE(host_.initialize());
    // Both a null and a real handle are accepted.
    EXPECT_TRUE(host_.init_module(nullptr));
    int handle = 0;
    EXPECT_TRUE(host_.init_module(&handle));
    // The table is still fully readable after every other export has run.
    EXPECT_EQ(host_.FunTable().size(), 16u);
  }
}

}  // namespace

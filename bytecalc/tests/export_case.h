// One row of a reply table: an export, the block it gets and the single entry it must answer.
#ifndef BYTECALC_TESTS_EXPORT_CASE_H
#define BYTECALC_TESTS_EXPORT_CASE_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host_tool.h"

namespace bytecalc_test {

struct ExportCase {
  std::string label;  // names the case in the test output
  const char* function;
  Block block;
  std::string entry;  // "Output" or "ERROR"
  Bytes value;
};

inline ExportCase Answers(std::string label, const char* function, Block block, Bytes value) {
  return {std::move(label), function, std::move(block), "Output", std::move(value)};
}

inline ExportCase Refuses(std::string label, const char* function, Block block,
                          std::string_view message) {
  return {std::move(label), function, std::move(block), "ERROR", Text(message)};
}

inline void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.function << ": " << c.label; }

std::string CaseName(const ::testing::TestParamInfo<ExportCase>& info);

// The reply must be exactly one entry of the expected name and value, and its length must be
// 10 + value (Output) or 9 + message (ERROR).
class ExportReplies : public ::testing::TestWithParam<ExportCase> {};

}  // namespace bytecalc_test

#endif

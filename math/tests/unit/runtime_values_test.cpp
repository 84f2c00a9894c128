#include <gtest/gtest.h>

#include "runtime/values.h"

namespace {

TEST(Values, SixteenBitStoreKeepsLowBits) {
  EXPECT_EQ(rt::ToInteger(std::int32_t{40000}), -25536);
  EXPECT_EQ(rt::ToInteger(4.9), 4);
  EXPECT_EQ(rt::ToInteger(-2.5), -2);
  EXPECT_EQ(rt::ToInteger(3e10), 0);
}

}  // namespace

// The null rule and the 16- and 32-bit number rules of the runtime's values.
#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "runtime/values.h"

namespace {

using rt::NDouble;
using rt::NInteger;
using rt::NLong;

// Each operator and conversion here gives null when either operand is null, even multiplication by
// zero, where the other operand could otherwise decide the result; concatenation follows the same
// rule and otherwise joins both strings' bytes in order.
TEST(NullRule, ArithmeticOnANullOperandIsNull) {
  const NLong null_long = NLong::Null();
  const NDouble null_double = NDouble::Null();
  EXPECT_TRUE((null_long + NLong(1)).null);
  EXPECT_TRUE((NLong(1) - null_long).null);
  EXPECT_TRUE((null_long * NLong(0)).null);
  EXPECT_TRUE((null_double + NDouble(1)).null);
  EXPECT_TRUE((NDouble(1) * null_double).null);
  EXPECT_TRUE((null_double / NDouble(2)).null);
  EXPECT_TRUE(rt::ToLong(NInteger::Null()).null);
  EXPECT_TRUE(rt::ToDouble(NLong::Null()).null);
  EXPECT_TRUE(rt::ToInteger(NLong::Null()).null);
  EXPECT_TRUE((rt::NString("a") + rt::NString::Null()).null);
  EXPECT_EQ((rt::NString("－÷") + rt::NString("（")).value, "－÷（");
}

// Equal with a null side gives a null result, and IsTrue counts that null as not true, so a
// condition on it behaves as false.
TEST(NullRule, AComparisonWithNullIsNeitherTrueNorFalse) {
  EXPECT_TRUE(rt::Equal(NLong::Null(), NLong(0)).null);
  EXPECT_FALSE(rt::IsTrue(rt::Equal(NLong::Null(), NLong(0))));
  EXPECT_FALSE(rt::IsTrue(rt::Equal(NDouble(1), NDouble::Null())));
  EXPECT_TRUE(rt::IsTrue(rt::Equal(NDouble(3), rt::ToDouble(NLong(3)))));
  EXPECT_FALSE(rt::IsTrue(rt::Equal(NDouble(3.5), NDouble(3))));
  EXPECT_FALSE(rt::IsTrue(rt::Equal(rt::NString::Null(), rt::NString("＋"))));
  EXPECT_TRUE(rt::IsTrue(rt::Equal(rt::NString("＋"), rt::NString("＋"))));
  // The two strings differ in their bytes, so they are unequal although they may look alike.
  EXPECT_FALSE(rt::IsTrue(rt::Equal(rt::NString("+"), rt::NString("＋"))));
}

TEST(WholeNumbers, SixteenBitOperandsWidenAndProductsWrapModulo2To32) {
  // Both operands are widened to 32 bits before multiplying, so their 16-bit limit plays no part
  // until the result is converted back.
  const NLong a = rt::ToLong(NInteger(200)), b = rt::ToLong(NInteger(200));
  EXPECT_EQ((a * b).value, 40000);                         // no 16-bit wrap inside an expression
  // 40000 does not fit 16 signed bits; keeping the low 16 bits gives 40000 - 65536 = -25536.
  EXPECT_EQ(rt::ToInteger(a * b).value, -25536);           // only on storing
  // 70000 - 65536 = 4464.
  EXPECT_EQ(rt::ToInteger(NLong(70000)).value, 4464);
  EXPECT_EQ((NLong(32767) + NLong(1)).value, 32768);
  // 65536 * 65536 = 2^32, which wraps to 0.
  EXPECT_EQ((NLong(65536) * NLong(65536)).value, 0);      // wraps, no overflow error
  EXPECT_EQ((NLong(2147483647) + NLong(1)).value, -2147483647 - 1);
}

// Division rejects a zero or null divisor with DivisionByZero before a null dividend could make
// the result null.
TEST(Doubles, DivisionTestsTheDivisorsValueFirst) {
  EXPECT_DOUBLE_EQ((NDouble(7) / NDouble(2)).value, 3.5);
  for (const NDouble divisor : {NDouble(0), NDouble::Null()}) {
    try {
      (void)(NDouble(1) / divisor);
      ADD_FAILURE() << "no error for divisor null=" << divisor.null;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.kind(), rt::ErrorKind::DivisionByZero);
    }
  }
  EXPECT_THROW(rt::CheckDivisor(NDouble::Null()), rt::RuntimeError);
  EXPECT_NO_THROW(rt::CheckDivisor(NDouble(-2)));
  // A null dividend still meets the divisor test.
  EXPECT_THROW((void)(NDouble::Null() / NDouble(0)), rt::RuntimeError);
}

// Multiplying or dividing the marker by 1 reproduces it exactly, so both must raise
// NumericOverflow.
TEST(Doubles, AResultEqualToTheOverflowMarkerIsNumericOverflow) {
  const NDouble marker(rt::kOverflowMarker);
  try {
    (void)(marker * NDouble(1));
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.kind(), rt::ErrorKind::NumericOverflow);
  }
  EXPECT_THROW((void)(marker / NDouble(1)), rt::RuntimeError);
  EXPECT_NO_THROW((void)(marker + NDouble::Null()));  // a null result is not tested
}

}  // namespace

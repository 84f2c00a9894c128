/*
 * Test helpers: a global environment that joins a single-threaded apartment once for the whole
 * run, the identifiers parsed from text, factories for typed Var values, and Same, which compares
 * variants by type and then by value.
 */
#include "client_support.h"

namespace {

GUID Guid(const wchar_t* text) {
  GUID guid{};
  CLSIDFromString(text, &guid);
  return guid;
}

// The tests run in one single-threaded apartment, as a script host does.
class Apartment : public ::testing::Environment {
 public:
  // Every test makes COM calls, so the apartment must exist before any of them runs. Any result
  // other than S_OK, including S_FALSE, fails the setup.
  void SetUp() override { ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK); }
  void TearDown() override { CoUninitialize(); }
};
// A namespace-scope initialiser registers the environment during static initialisation, before the
// tests are run.
const auto* const apartment = ::testing::AddGlobalTestEnvironment(new Apartment);

}  // namespace

const GUID kLibid = Guid(L"{A0C3A57B-9C2D-4C1B-BEF0-32924BB25973}");
const GUID kClsid = Guid(L"{CA5E500C-E88E-47BE-AE6E-BEBC42ECE43F}");
const GUID kIid = Guid(L"{A229815F-093F-4C76-81B7-611E5C8263BF}");
const GUID kStdole = Guid(L"{00020430-0000-0000-C000-000000000046}");

Var I4(LONG value) {
  Var var;
  V_VT(&var.v) = VT_I4;
  V_I4(&var.v) = value;
  return var;
}
Var R8(double value) {
  Var var;
  V_VT(&var.v) = VT_R8;
  V_R8(&var.v) = value;
  return var;
}
Var Str(const wchar_t* value) {
  Var var;
  V_VT(&var.v) = VT_BSTR;
  V_BSTR(&var.v) = SysAllocString(value);
  return var;
}
// Currency holds a 64-bit integer in ten-thousandths, so Cy(15000) stands for 1.5.
Var Cy(LONGLONG ten_thousandths) {
  Var var;
  V_VT(&var.v) = VT_CY;
  V_CY(&var.v).int64 = ten_thousandths;
  return var;
}
Var Date(double days) {
  Var var;
  V_VT(&var.v) = VT_DATE;
  V_DATE(&var.v) = days;
  return var;
}
Var Null() {
  Var var;
  V_VT(&var.v) = VT_NULL;
  return var;
}
Var Empty() { return Var(); }

std::string Show(const VARIANT& value) {
  Var text;
  std::string shown = "vt " + std::to_string(V_VT(&value)) + " ";
  if (SUCCEEDED(VariantChangeType(&text.v, const_cast<VARIANT*>(&value), 0, VT_BSTR))) {
    for (const wchar_t* c = V_BSTR(&text.v); *c != 0; ++c) shown += (*c < 128 ? char(*c) : '?');
  }
  return shown;
}

::testing::AssertionResult Same(const VARIANT& actual, const VARIANT& expected) {
  bool same = V_VT(&actual) == V_VT(&expected);
  // VT_EMPTY and VT_NULL carry no value, so equal types are enough for them.
  if (same && V_VT(&actual) != VT_EMPTY && V_VT(&actual) != VT_NULL)
    same = VarCmp(const_cast<VARIANT*>(&actual), const_cast<VARIANT*>(&expected),
                  LOCALE_USER_DEFAULT, 0) == static_cast<HRESULT>(VARCMP_EQ);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << Show(actual) << ", expected " << Show(expected);
}

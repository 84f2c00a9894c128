// A Fraction object called by name through IDispatch, as a script calls it,
// and through the virtual table of _Fraction.
#include <cwchar>
#include <string>

#include "Math_h.h"
#include "client_support.h"

namespace {

class FractionObject : public ::testing::Test {
 protected:
  // Creates the object through its ProgID, as a script does, so every test starts with a fresh
  // object.
  void SetUp() override {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(L"Math.Fraction", &clsid), S_OK);
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.out()),
              S_OK);
  }

  // A name that is not found yields DISPID_UNKNOWN along with a recorded failure.
  DISPID Id(const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) << "no member";
    return id;
  }

  // Calls a method with two arguments; `exception` receives what a failure reports.
  HRESULT Call(const wchar_t* method, const VARIANT& left, const VARIANT& right,
               EXCEPINFO* exception = nullptr) {
    // These are shallow copies, so strings and pointers stay owned by the caller's VARIANTs.
    VARIANT arguments[2] = {right, left};  // the last argument comes first
    DISPPARAMS parameters = {arguments, nullptr, 2, 0};
    // Gives the object somewhere to report a failure even when the caller wants no details. Its
    // strings are freed below.
    EXCEPINFO ignored{};
    HRESULT hr = object->Invoke(Id(method), IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr,
                                exception != nullptr ? exception : &ignored, nullptr);
    if (exception == nullptr) {
      SysFreeString(ignored.bstrSource);
      SysFreeString(ignored.bstrDescription);
      SysFreeString(ignored.bstrHelpFile);
    }
    return hr;
  }

  // The result belongs to the returned Var, which frees it.
  Var Get(const wchar_t* property) {
    Var value;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    EXPECT_EQ(object->Invoke(Id(property), IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value.v,
                             nullptr, nullptr),
              S_OK);
    return value;
  }

  HRESULT Put(const wchar_t* property, const VARIANT& value, WORD how = DISPATCH_PROPERTYPUT) {
    VARIANT argument = value;
    // A property put names its argument DISPID_PROPERTYPUT, and how can select
    // DISPATCH_PROPERTYPUTREF.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters = {&argument, &named, 1, 1};
    return object->Invoke(Id(property), IID_NULL, 0, how, &parameters, nullptr, nullptr, nullptr);
  }

  Ptr<IDispatch> object;
};

TEST_F(FractionObject, NamesHaveTheirDispatchIds) {
  EXPECT_EQ(Id(L"Num"), 0x40030000);
  EXPECT_EQ(Id(L"Den"), 0x40030001);
  EXPECT_EQ(Id(L"Add"), 0x60030000);
  EXPECT_EQ(Id(L"sbt"), 0x60030001) << "names are case-insensitive";
  EXPECT_EQ(Id(L"Mul"), 0x60030002);
  EXPECT_EQ(Id(L"Div"), 0x60030003);
  // After the member name come parameter names, whose ids are their positions: NUm2 is 0 and Den2
  // is 1.
  LPOLESTR names[] = {const_cast<LPOLESTR>(L"Div"), const_cast<LPOLESTR>(L"Den2"),
                      const_cast<LPOLESTR>(L"NUm2")};
  DISPID ids[3] = {};
  ASSERT_EQ(object->GetIDsOfNames(IID_NULL, names, 3, 0, ids), S_OK);
  EXPECT_EQ(ids[1], 1);
  EXPECT_EQ(ids[2], 0);
}

TEST_F(FractionObject, StartsWithBothPropertiesEmpty) {
  EXPECT_TRUE(Same(Get(L"Num").v, Empty().v));
  EXPECT_TRUE(Same(Get(L"Den").v, Empty().v));
}

struct OperationCase {
  const wchar_t* method;
  Var left, right, expected;
};

TEST_F(FractionObject, EachMethodCombinesItsArgumentsIntoNum) {
  // Each call replaces Num with the combination of its two arguments.
  const OperationCase cases[] = {
      {L"Add", I4(2), I4(3), I4(5)},
      {L"Sbt", I4(2), I4(3), I4(-1)},
      {L"Mul", I4(2), I4(3), I4(6)},
      {L"Div", I4(2), I4(3), R8(2.0 / 3.0)},  // never an integer division
      {L"Div", I4(6), I4(3), R8(2.0)},
  };
  for (const OperationCase& c : cases) {
    SCOPED_TRACE(std::string(c.method, c.method + wcslen(c.method)));
    ASSERT_EQ(Call(c.method, c.left.v, c.right.v), S_OK);
    EXPECT_TRUE(Same(Get(L"Num").v, c.expected.v));
  }
}

// The result type and value are the automation library's own for every pair.
TEST_F(FractionObject, MixedTypesGiveTheVariantArithmeticsResults) {
  using Operation = HRESULT(STDAPICALLTYPE*)(VARIANT*, VARIANT*, VARIANT*);
  // Pairs each method with the library function whose result it must reproduce.
  const struct {
    const wchar_t* method;
    Operation operation;
  } methods[] = {{L"Add", VarAdd}, {L"Sbt", VarSub}, {L"Mul", VarMul}, {L"Div", VarDiv}};
  // For example, VarAdd joins Str("12") and Str("3") into "123", and NULL with I4(3) yields NULL,
  // which is compared by type alone.
  const Var operands[][2] = {
      {Str(L"12"), Str(L"3")}, {Str(L"12"), I4(3)},       {R8(2.5), I4(4)},
      {Cy(15000), R8(0.5)},    {Cy(15000), I4(2)},        {Date(45000.5), I4(2)},
      {Null(), I4(3)},         {Empty(), R8(1.5)},        {Date(45000.0), Date(1.0)},
  };
  for (const auto& method : methods) {
    for (const auto& pair : operands) {
      SCOPED_TRACE(Show(pair[0].v) + " with " + Show(pair[1].v));
      Var expected;
      // Copies are passed to the non-const library calls, and the originals go to the object.
      Var left = pair[0], right = pair[1];
      HRESULT own = method.operation(&left, &right, &expected);
      HRESULT hr = Call(method.method, pair[0].v, pair[1].v);
      // A library failure must surface as DISP_E_EXCEPTION, and Num is then not checked.
      EXPECT_EQ(hr, SUCCEEDED(own) ? S_OK : DISP_E_EXCEPTION);
      if (SUCCEEDED(own)) {
        EXPECT_TRUE(Same(Get(L"Num").v, expected.v));
      }
    }
  }
}

TEST_F(FractionObject, NeitherReadsNorWritesDen) {
  // Den and Num are set first, to show that Add uses neither of them and overwrites Num.
  ASSERT_EQ(Put(L"Den", I4(7).v), S_OK);
  ASSERT_EQ(Put(L"Num", Str(L"100").v), S_OK);
  ASSERT_EQ(Call(L"Add", I4(1).v, I4(2).v), S_OK);
  EXPECT_TRUE(Same(Get(L"Num").v, I4(3).v));
  EXPECT_TRUE(Same(Get(L"Den").v, I4(7).v));
}

TEST_F(FractionObject, ArgumentsByReferenceAreFollowedAndKept) {
  // As a script passes its variables, and as a typed variable arrives.
  Var a = I4(5), b = R8(0.5);
  Var by_variant_a, by_variant_b;
  V_VT(&by_variant_a.v) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&by_variant_a.v) = &a.v;
  V_VT(&by_variant_b.v) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&by_variant_b.v) = &b.v;
  // 5 - 0.5 = 4.5, read through the references, while a and b stay unchanged.
  ASSERT_EQ(Call(L"Sbt", by_variant_a.v, by_variant_b.v), S_OK);
  EXPECT_TRUE(Same(Get(L"Num").v, R8(4.5).v));
  EXPECT_TRUE(Same(a.v, I4(5).v));
  EXPECT_TRUE(Same(b.v, R8(0.5).v));

  LONG x = 8, y = 2;
  Var by_long_x, by_long_y;
  V_VT(&by_long_x.v) = VT_BYREF | VT_I4;
  V_I4REF(&by_long_x.v) = &x;
  V_VT(&by_long_y.v) = VT_BYREF | VT_I4;
  V_I4REF(&by_long_y.v) = &y;
  // 8 / 2 gives R8 4.0, never an integer.
  ASSERT_EQ(Call(L"Div", by_long_x.v, by_long_y.v), S_OK);
  EXPECT_TRUE(Same(Get(L"Num").v, R8(4.0).v));
  EXPECT_EQ(x, 8);
  EXPECT_EQ(y, 2);
}

TEST_F(FractionObject, AFailedOperationKeepsNumAndReportsWhy) {
  // Num is set to 5 so that each failure can be shown to keep it.
  ASSERT_EQ(Call(L"Add", I4(2).v, I4(3).v), S_OK);
  const struct {
    const wchar_t* method;
    Var left, right;
    HRESULT code;
    const wchar_t* description;
  } failures[] = {
      {L"Div", I4(1), I4(0), DISP_E_DIVBYZERO, L"Division by zero"},
      {L"Div", R8(1.5), R8(0.0), DISP_E_DIVBYZERO, L"Division by zero"},
      {L"Add", Str(L"abc"), I4(1), DISP_E_TYPEMISMATCH, L"Type mismatch"},
      {L"Mul", Cy(0x7FFFFFFFFFFFFFFF), I4(2), DISP_E_OVERFLOW, L"Overflow"},
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(Show(failure.left.v) + " with " + Show(failure.right.v));
    EXCEPINFO exception{};
    // The specific error travels in exception.scode, and the caller frees the strings afterwards.
    EXPECT_EQ(Call(failure.method, failure.left.v, failure.right.v, &exception),
              DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, failure.code);
    EXPECT_STREQ(exception.bstrDescription, failure.description);
    EXPECT_STREQ(exception.bstrSource, L"Math.Fraction");
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    EXPECT_TRUE(Same(Get(L"Num").v, I4(5).v));
  }
}

TEST_F(FractionObject, PropertiesStoreValuesNotReferences) {
  Var local = Str(L"first");
  Var by_reference;
  V_VT(&by_reference.v) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&by_reference.v) = &local.v;
  // Put receives a reference to local rather than its value.
  ASSERT_EQ(Put(L"Num", by_reference.v), S_OK);
  Var second = Str(L"second");
  // VariantCopy frees "first" in local before copying in "second", so Num reads "first" only if
  // Put copied the value.
  ASSERT_EQ(VariantCopy(&local, &second), S_OK);
  EXPECT_TRUE(Same(Get(L"Num").v, Str(L"first").v));

  // putref stores an object; each object is independent of the others.
  Ptr<IDispatch> other;
  ASSERT_EQ(CoCreateInstance(kClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, other.out()),
            S_OK);
  Var reference;
  V_VT(&reference.v) = VT_DISPATCH;
  V_DISPATCH(&reference.v) = other.p;
  // One reference is released by reference's destructor and another by other's Ptr, so this AddRef
  // keeps the count balanced.
  other->AddRef();
  // PROPERTYPUTREF stores the object itself rather than its default value.
  ASSERT_EQ(Put(L"Den", reference.v, DISPATCH_PROPERTYPUTREF), S_OK);
  Var stored = Get(L"Den");
  ASSERT_EQ(V_VT(&stored.v), VT_DISPATCH);
  EXPECT_EQ(V_DISPATCH(&stored.v), other.p);
  EXPECT_TRUE(Same(Get(L"Num").v, Str(L"first").v));
}

// The same object through the virtual table of _Fraction.

TEST_F(FractionObject, VirtualTableCallsAndNullPointers) {
  Ptr<_Fraction> fraction;
  // QueryInterface for kIid gives the vtable view of the same object.
  ASSERT_EQ(object->QueryInterface(kIid, fraction.out()), S_OK);
  Var two = I4(2), three = I4(3);
  ASSERT_EQ(fraction->Mul(&two, &three), S_OK);
  Var num;
  ASSERT_EQ(fraction->get_Num(&num), S_OK);
  EXPECT_TRUE(Same(num.v, I4(6).v));

  // Null pointers are rejected with E_POINTER and change nothing, as the checks below show.
  EXPECT_EQ(fraction->Add(nullptr, &three), E_POINTER);
  EXPECT_EQ(fraction->Div(&two, nullptr), E_POINTER);
  EXPECT_EQ(fraction->get_Num(nullptr), E_POINTER);
  EXPECT_EQ(fraction->put_Den(nullptr), E_POINTER);
  EXPECT_EQ(fraction->putref_Num(nullptr), E_POINTER);
  EXPECT_TRUE(Same(Get(L"Num").v, I4(6).v));
  EXPECT_TRUE(Same(Get(L"Den").v, Empty().v));

  // A failure leaves its error information for the caller.
  Var zero = I4(0);
  // Through the vtable the specific error code comes back directly.
  ASSERT_EQ(fraction->Div(&two, &zero), DISP_E_DIVBYZERO);
  Ptr<ISupportErrorInfo> supports;
  ASSERT_EQ(object->QueryInterface(IID_ISupportErrorInfo, supports.out()), S_OK);
  EXPECT_EQ(supports->InterfaceSupportsErrorInfo(kIid), S_OK);
  Ptr<IErrorInfo> error;
  // GetErrorInfo takes the error object that Div left on this thread.
  ASSERT_EQ(GetErrorInfo(0, &error), S_OK);
  BSTR description = nullptr;
  ASSERT_EQ(error->GetDescription(&description), S_OK);
  EXPECT_STREQ(description, L"Division by zero");
  SysFreeString(description);
  EXPECT_TRUE(Same(Get(L"Num").v, I4(6).v));
}

}  // namespace

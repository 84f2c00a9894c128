// An automation client of the registered statserver.dll: creates MathInterface by its ProgID and
// calls it through IDispatch by name and through the IMathInterface table.

#include <windows.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Math.h"

namespace {

// A VARIANT that clears itself.
struct Var {
  // Copying is deleted because two copies would both call VariantClear on the same contents in
  // their destructors.
  VARIANT v;
  Var() { VariantInit(&v); }
  Var(const Var&) = delete;
  Var& operator=(const Var&) = delete;
  ~Var() { VariantClear(&v); }
};

// Holds one COM reference in p and releases it on destruction. out() lets a creating call such as
// CoCreateInstance or QueryInterface write the pointer in place, so p should be null when passed,
// or its old reference is overwritten unreleased.
template <class T>
struct Ref {
  T* p = nullptr;
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  ~Ref() {
    if (p) p->Release();
  }
  T* operator->() const { return p; }
  void** out() { return reinterpret_cast<void**>(&p); }
};

// Element values of a one-dimensional array; each is one of these kinds.
struct Element {
  // A kLong value is kept in number and cast back by ToVariant, so it survives only if a double
  // holds it exactly. text is read only for kText and is not copied until ToVariant.
  enum Kind { kDouble, kLong, kText } kind;
  double number;
  const wchar_t* text;
};
Element Dbl(double v) { return {Element::kDouble, v, nullptr}; }
Element Long(long v) { return {Element::kLong, static_cast<double>(v), nullptr}; }
Element Text(const wchar_t* v) { return {Element::kText, 0, v}; }

// The kText case allocates a BSTR, so out must later be cleared, either by a Var or by the array
// that copies it.
void ToVariant(const Element& e, VARIANT* out) {
  VariantInit(out);
  switch (e.kind) {
    case Element::kDouble: V_VT(out) = VT_R8; V_R8(out) = e.number; break;
    case Element::kLong: V_VT(out) = VT_I4; V_I4(out) = static_cast<LONG>(e.number); break;
    case Element::kText: V_VT(out) = VT_BSTR; V_BSTR(out) = SysAllocString(e.text); break;
  }
}

// A one-dimensional array of `type` (VT_VARIANT, VT_R8 or VT_I4) with the given low bound.
void MakeArray(VARIANT* out, const std::vector<Element>& elements, VARTYPE type = VT_VARIANT,
               LONG low = 0) {
  // SafeArrayCreateVector gives bounds low to low + n - 1, so with low = 1 and two elements the
  // valid indices are 1 and 2.
  SAFEARRAY* array = SafeArrayCreateVector(type, low, static_cast<ULONG>(elements.size()));
  for (LONG i = 0; i < static_cast<LONG>(elements.size()); ++i) {
    LONG index = low + i;
    Var element;
    ToVariant(elements[i], &element.v);
    // A VARIANT array stores the variant as is, text included. A typed array first needs the value
    // converted, e.g. Text(L"2") becomes the double 2 in a VT_R8 array.
    if (type == VT_VARIANT) {
      SafeArrayPutElement(array, &index, &element.v);
    } else {
      VariantChangeType(&element.v, &element.v, 0, type);
      // &V_UI1 is the address where the value union starts, which is where the converted VT_R8 or
      // VT_I4 value sits, so it serves as the element pointer for either type.
      SafeArrayPutElement(array, &index, &V_UI1(&element.v));
    }
  }
  // out is overwritten without being cleared, so callers pass a fresh or already cleared VARIANT.
  VariantInit(out);
  V_VT(out) = VT_ARRAY | type;
  V_ARRAY(out) = array;
}

void MakeDoubles(VARIANT* out, const std::vector<double>& values) {
  std::vector<Element> elements;
  for (double v : values) elements.push_back(Dbl(v));
  MakeArray(out, elements);
}

// A matrix as the server takes it: an array of row arrays.
void MakeMatrix(VARIANT* out, const std::vector<std::vector<double>>& rows) {
  // Each row becomes its own zero-based VARIANT array of doubles, stored as one element of the
  // outer array. SafeArrayPutElement copies the row, so the temporary Var can clear its own copy.
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(rows.size()));
  for (LONG i = 0; i < static_cast<LONG>(rows.size()); ++i) {
    Var row;
    MakeDoubles(&row.v, rows[i]);
    SafeArrayPutElement(array, &i, &row.v);
  }
  VariantInit(out);
  V_VT(out) = VT_ARRAY | VT_VARIANT;
  V_ARRAY(out) = array;
}

// The doubles of a result array, checking its element type and low bound 0.
std::vector<double> ReadResult(const VARIANT& result, VARTYPE element_type) {
  EXPECT_EQ(V_VT(&result), VT_ARRAY | element_type);
  // On a wrong result type no elements are read, so ExpectNear then fails on size rather than
  // reading the array as the wrong type.
  if (V_VT(&result) != (VT_ARRAY | element_type)) return {};
  SAFEARRAY* array = V_ARRAY(&result);
  EXPECT_EQ(SafeArrayGetDim(array), 1u);
  // The bounds start inverted so that, if the bound queries fail, the loop reads nothing and the
  // low-bound check fails.
  LONG low = -1, high = -2;
  SafeArrayGetLBound(array, 1, &low);
  SafeArrayGetUBound(array, 1, &high);
  EXPECT_EQ(low, 0);
  std::vector<double> values;
  for (LONG i = low; i <= high; ++i) {
    // A VT_R8 array yields raw doubles. Otherwise each element is a VARIANT that is expected to
    // hold a Double.
    if (element_type == VT_R8) {
      double value = 0;
      SafeArrayGetElement(array, &i, &value);
      values.push_back(value);
    } else {
      Var element;
      SafeArrayGetElement(array, &i, &element.v);
      EXPECT_EQ(V_VT(&element.v), VT_R8) << "element " << i;
      values.push_back(V_R8(&element.v));
    }
  }
  return values;
}

// GetErrorInfo takes the thread's current error object, which the server's failing call set, and
// returns S_FALSE when there is none. The description BSTR is copied into the string and then
// freed.
std::wstring ErrorDescription() {
  Ref<IErrorInfo> info;
  if (GetErrorInfo(0, &info.p) != S_OK || !info.p) return L"(no error information)";
  BSTR text = nullptr;
  info->GetDescription(&text);
  std::wstring description = text ? text : L"";
  SysFreeString(text);
  return description;
}

// Keeps only the low byte of each wide character, which is enough to compare the ASCII messages
// and names used here.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The type library stores its texts as code page 1251 bytes, which the automation library widens
// with this process's ANSI code page: undo that and widen them as 1251.
std::wstring InCodePage1251(const wchar_t* text) {
  // length * 2 + 1 bytes leaves room for a double-byte ANSI code page. Code page 1251 maps each
  // byte to one character, so size wide characters suffice for the result.
  const int length = static_cast<int>(wcslen(text));
  std::string bytes(length * 2 + 1, '\0');
  const int size =
      WideCharToMultiByte(CP_ACP, 0, text, length, bytes.data(), bytes.size(), nullptr, nullptr);
  std::wstring wide(size, L'\0');
  MultiByteToWideChar(1251, 0, bytes.data(), size, wide.data(), size);
  return wide;
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
  // The ASSERT returns only from this helper, so the calling test goes on after a size mismatch.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
}

const wchar_t kProgId[] = L"Math.MathInterface";

// Each test gets a fresh object through the registry. The ProgID must resolve to
// CLSID_MathInterface and the in-process server must hand out IMathInterface, and a failure in
// SetUp skips the test body.
class MathInterfaceClient : public ::testing::Test {
 protected:
  void SetUp() override {
    CLSID clsid;
    ASSERT_EQ(CLSIDFromProgID(kProgId, &clsid), S_OK);
    ASSERT_TRUE(IsEqualCLSID(clsid, CLSID_MathInterface));
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IMathInterface,
                               math.out()),
              S_OK);
  }
  Ref<IMathInterface> math;
};

// --- the six methods through the interface table -------------------------------------------------

TEST_F(MathInterfaceClient, SolversReturnArraysOfDoubles) {
  Var aa, ab, x, y;
  // The system 2x + y = 3 and x + 3y = 5 gives x = 0.8 and y = 1.4. Both solvers must agree and
  // return a VT_R8 array.
  MakeMatrix(&aa.v, {{2, 1}, {1, 3}});
  MakeDoubles(&ab.v, {3, 5});
  ASSERT_EQ(math->GausMaster(aa.v, ab.v, &x.v), S_OK);
  ExpectNear(ReadResult(x.v, VT_R8), {0.8, 1.4});
  ASSERT_EQ(math->Gaus(aa.v, ab.v, &y.v), S_OK);
  ExpectNear(ReadResult(y.v, VT_R8), {0.8, 1.4});
}

TEST_F(MathInterfaceClient, RowExchangeOfGausMaster) {
  Var aa, ab, x;
  // The first column is zero in rows one and two, so the first pivot has to come from row three. x
  // = y = z = 1 satisfies 0+1+1 = 2, 0+2+1 = 3 and 1+1+1 = 3.
  MakeMatrix(&aa.v, {{0, 1, 1}, {0, 2, 1}, {1, 1, 1}});
  MakeDoubles(&ab.v, {2, 3, 3});
  ASSERT_EQ(math->GausMaster(aa.v, ab.v, &x.v), S_OK);
  ExpectNear(ReadResult(x.v, VT_R8), {1, 1, 1});
}

TEST_F(MathInterfaceClient, ElementsOfAnyNumericTypeAreRead) {
  // Integers, text holding numbers, and typed arrays of integers give the same fit as doubles.
  Var ax, ay, c, ax_long, c_long;
  // The points are (1,2), (2,4), (3,5) and (4,4), with mean x 2.5, mean y 3.75, Sxy 3.5 and Sxx 5.
  // That gives slope 0.7 and intercept 3.75 - 0.7 * 2.5 = 2, returned constant first.
  MakeArray(&ax.v, {Long(1), Text(L"2"), Dbl(3), Long(4)});
  MakeArray(&ay.v, {Text(L"2"), Long(4), Text(L"5"), Dbl(4)});
  ASSERT_EQ(math->RegresPolynom(1, ax.v, ay.v, &c.v), S_OK);
  ExpectNear(ReadResult(c.v, VT_R8), {2, 0.7});
  // The same X as a VT_I4 array, built through MakeArray's conversion branch.
  MakeArray(&ax_long.v, {Long(1), Long(2), Long(3), Long(4)}, VT_I4);
  ASSERT_EQ(math->RegresPolynom(1, ax_long.v, ay.v, &c_long.v), S_OK);
  ExpectNear(ReadResult(c_long.v, VT_R8), {2, 0.7});
}

TEST_F(MathInterfaceClient, CurveFitsReturnArraysOfDoubleVariants) {
  Var ax, ay, extent, exp, ext;
  MakeDoubles(&ax.v, {1, 2, 3, 4});
  MakeDoubles(&ay.v, {2, 16, 0, 128});
  // 2 * x^3 gives 2, 16 and 128 at x = 1, 2 and 4, matching the expected factor 2 and power 3.
  ASSERT_EQ(math->RegresExtent(ax.v, ay.v, &extent.v), S_OK);
  ExpectNear(ReadResult(extent.v, VT_VARIANT), {2, 3});

  Var ax2, ay2;
  MakeDoubles(&ax2.v, {0, 1});
  MakeArray(&ay2.v, {Long(-1), Long(1)}, VT_I4);
  ASSERT_EQ(math->RegresExp(ax2.v, ay2.v, &exp.v), S_OK);
  ExpectNear(ReadResult(exp.v, VT_VARIANT), {1, std::log(3.0), 2});

  // The 0.0001 substitute is used whatever the element type of AY.
  Var ay3;
  MakeArray(&ay3.v, {Long(0), Long(1)}, VT_I4);
  // With y = 0 replaced by 0.0001 at x = 0 and y = 1 at x = 1, a = 0.0001 and e^b = 1 / 0.0001 =
  // 10000.
  ASSERT_EQ(math->RegresExpExt(ax2.v, ay3.v, &ext.v), S_OK);
  ExpectNear(ReadResult(ext.v, VT_VARIANT), {0.0001, std::log(10000.0)});
}

TEST_F(MathInterfaceClient, ArrayPassedByReferenceIsNotChanged) {
  Var ax, ay, by_reference, result;
  MakeDoubles(&ax.v, {0, 1});
  MakeDoubles(&ay.v, {-5, 0.001});
  // The server receives AY as a reference to a variant that holds the array, not as the array
  // itself.
  V_VT(&by_reference.v) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&by_reference.v) = &ay.v;
  ASSERT_EQ(math->RegresExpExt(ax.v, by_reference.v, &result.v), S_OK);
  // -5 is replaced like zero, so a = 0.0001 and b = log(0.001 / 0.0001) = log 10.
  ExpectNear(ReadResult(result.v, VT_VARIANT), {0.0001, std::log(10.0)});
  VariantInit(&by_reference.v);  // it does not own ay
  // Reads ay straight from its array after the call, to show that the server left the referenced
  // values as they were.
  ExpectNear([&] {
    std::vector<double> values;
    for (LONG i = 0; i <= 1; ++i) {
      Var e;
      SafeArrayGetElement(V_ARRAY(&ay.v), &i, &e.v);
      values.push_back(V_R8(&e.v));
    }
    return values;
  }(), {-5, 0.001});
}

// A failing call: its status, the message of its error information, and Value left empty.
struct FailureCase {
  const char* name;
  // 1 and 2 select the solvers and 3 to 6 the fits, in the dispid order checked by
  // NamesHaveDispidsOneToSix. The test's switch sends any value above 5 to RegresExpExt.
  int method;  // dispid
  // Passed only to RegresPolynom, as the degree.
  long rate;
  std::vector<std::vector<double>> matrix;  // for the solvers
  std::vector<double> first, second;        // AB, or AX and AY
  const wchar_t* message;
};

class MethodFailures : public MathInterfaceClient,
                       public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MethodFailures, ReportTheirMessageAndLeaveValueEmpty) {
  const FailureCase& c = GetParam();
  Var a, b, value;
  V_VT(&value.v) = VT_I4;  // whatever the caller left there is overwritten, not released
  V_I4(&value.v) = 42;
  HRESULT status;
  // The solvers take a matrix of rows and a vector, while the fits take two plain double arrays.
  if (c.method <= 2) {
    MakeMatrix(&a.v, c.matrix);
    MakeDoubles(&b.v, c.first);
    status = c.method == 1 ? math->GausMaster(a.v, b.v, &value.v) : math->Gaus(a.v, b.v, &value.v);
  } else {
    MakeDoubles(&a.v, c.first);
    MakeDoubles(&b.v, c.second);
    switch (c.method) {
      case 3: status = math->RegresPolynom(c.rate, a.v, b.v, &value.v); break;
      case 4: status = math->RegresExtent(a.v, b.v, &value.v); break;
      case 5: status = math->RegresExp(a.v, b.v, &value.v); break;
      default: status = math->RegresExpExt(a.v, b.v, &value.v); break;
    }
  }
  // The status only has to be a failure. The message is compared through the error information
  // that the failing call left on this thread.
  EXPECT_TRUE(FAILED(status));
  EXPECT_EQ(V_VT(&value.v), VT_EMPTY);
  EXPECT_EQ(Narrow(ErrorDescription()), Narrow(c.message));
}

// Each case is named by its name field, which gtest appends to the test name, so names must be
// unique and made of letters and digits. ZeroPivot gives Gaus a matrix whose first diagonal
// element is zero. TooFewPointsForTheDegree asks for degree 2 from two points.
INSTANTIATE_TEST_SUITE_P(
    Messages, MethodFailures,
    ::testing::Values(
        FailureCase{"VectorDimension", 1, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0}}, {1, 2, 3, 4}, {},
                    L"Vektor has wrong dimention"},
        FailureCase{"MatrixDimension", 2, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0}}, {1, 2, 3}, {},
                    L"Matrix has wrong dimention"},
        FailureCase{"NoDecision", 1, 0, {{1, 2}, {2, 4}}, {3, 6}, {},
                    L"Equations system does not have any decision"},
        FailureCase{"ZeroPivot", 2, 0, {{0, 1}, {1, 0}}, {2, 3}, {}, L"!!!"},
        FailureCase{"EmptyMatrix", 1, 0, {}, {}, {}, L"Matrix is empty"},
        FailureCase{"TooFewPointsForTheDegree", 3, 2, {}, {0, 1}, {1, 2},
                    L"Equations system does not have any decision"},
        FailureCase{"DegreeOutOfRange", 3, 16, {}, {0, 1}, {1, 2},
                    L"Polynomial degree must be from 0 to 15"},
        FailureCase{"PointDimensions", 4, 0, {}, {1, 2, 3, 4}, {1, 2, 3, 4, 5},
                    L"Arguments and values dimentions must be identical"},
        FailureCase{"OnePoint", 5, 0, {}, {1}, {2}, L"Regression needs at least two points"},
        FailureCase{"EqualArguments", 6, 0, {}, {1, 1}, {1, 2}, L"All arguments are equal"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain number, arrays with low bound 1 and a two-dimensional array must each be rejected with
// Value emptied. The final call passes no Value at all.
TEST_F(MathInterfaceClient, ArgumentsThatAreNoOneDimensionalArrayFromZeroFail) {
  Var number, ay, value;
  V_VT(&number.v) = VT_I4;
  V_I4(&number.v) = 5;
  MakeDoubles(&ay.v, {1, 2});
  EXPECT_TRUE(FAILED(math->RegresExp(number.v, ay.v, &value.v)));
  EXPECT_EQ(V_VT(&value.v), VT_EMPTY);

  Var from_one_x, from_one_y;  // bounds 1 to 2: index 0 is outside
  MakeArray(&from_one_x.v, {Dbl(1), Dbl(2)}, VT_VARIANT, 1);
  MakeArray(&from_one_y.v, {Dbl(1), Dbl(2)}, VT_VARIANT, 1);
  EXPECT_TRUE(FAILED(math->RegresExtent(from_one_x.v, from_one_y.v, &value.v)));
  EXPECT_EQ(V_VT(&value.v), VT_EMPTY);

  Var square;  // a two-dimensional array is not a matrix of rows
  // Two dimensions of two elements each, both from bound 0. The solvers accept only an array whose
  // elements are row arrays.
  SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
  V_VT(&square.v) = VT_ARRAY | VT_R8;
  V_ARRAY(&square.v) = SafeArrayCreate(VT_R8, 2, bounds);
  EXPECT_TRUE(FAILED(math->GausMaster(square.v, ay.v, &value.v)));
  EXPECT_EQ(V_VT(&value.v), VT_EMPTY);

  // A null Value pointer must also make the call fail rather than be written through.
  EXPECT_TRUE(FAILED(math->Gaus(square.v, ay.v, nullptr)));
}

// --- late binding ----------------------------------------------------------------------------------

TEST_F(MathInterfaceClient, NamesHaveDispidsOneToSix) {
  // FailureCase.method and the type-library checks below both rely on this name-to-dispid order.
  Ref<IDispatch> dispatch;
  ASSERT_EQ(math->QueryInterface(IID_IDispatch, dispatch.out()), S_OK);
  const wchar_t* names[] = {L"GausMaster", L"Gaus", L"RegresPolynom",
                            L"RegresExtent", L"RegresExp", L"RegresExpExt"};
  for (int i = 0; i < 6; ++i) {
    LPOLESTR name = const_cast<LPOLESTR>(names[i]);
    DISPID id = -1;
    ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
    EXPECT_EQ(id, i + 1) << Narrow(names[i]);
  }
}

TEST_F(MathInterfaceClient, InvokeByNameReturnsTheResultOrTheError) {
  Ref<IDispatch> dispatch;
  ASSERT_EQ(math->QueryInterface(IID_IDispatch, dispatch.out()), S_OK);
  LPOLESTR name = const_cast<LPOLESTR>(L"GausMaster");
  DISPID id = 0;
  ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);

  // Invoke receives positional arguments last first, so args[0] is AB and args[1] is AA. These are
  // plain VARIANTs and are cleared by hand at the end.
  VARIANT args[2];  // in reverse order: AB, then AA
  MakeDoubles(&args[0], {3, 5});
  MakeMatrix(&args[1], {{2, 1}, {1, 3}});
  // No named arguments: rgdispidNamedArgs is null and cNamedArgs is 0.
  DISPPARAMS params = {args, nullptr, 2, 0};
  Var result;
  EXCEPINFO exception = {};
  ASSERT_EQ(dispatch->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result.v, &exception,
                             nullptr),
            S_OK);
  ExpectNear(ReadResult(result.v, VT_R8), {0.8, 1.4});

  // The old matrix is cleared first, because MakeMatrix calls VariantInit on args[1] and would
  // otherwise drop the array without freeing it.
  VariantClear(&args[1]);
  // A singular matrix, with the second row twice the first, so the call fails and Invoke reports
  // DISP_E_EXCEPTION with the message in EXCEPINFO.
  MakeMatrix(&args[1], {{1, 2}, {2, 4}});
  Var failed;
  EXPECT_EQ(dispatch->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &failed.v, &exception,
                             nullptr),
            DISP_E_EXCEPTION);
  EXPECT_EQ(Narrow(exception.bstrDescription ? exception.bstrDescription : L""),
            "Equations system does not have any decision");
  // The caller owns the EXCEPINFO strings, and SysFreeString accepts null for any that were left
  // unset.
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrHelpFile);
  VariantClear(&args[0]);
  VariantClear(&args[1]);
}

// --- type library ----------------------------------------------------------------------------------

TEST_F(MathInterfaceClient, TypeLibraryDescribesTheDualInterface) {
  Ref<IDispatch> dispatch;
  ASSERT_EQ(math->QueryInterface(IID_IDispatch, dispatch.out()), S_OK);
  Ref<ITypeInfo> info;
  ASSERT_EQ(dispatch->GetTypeInfo(0, 0, &info.p), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  EXPECT_TRUE(IsEqualGUID(attributes->guid, IID_IMathInterface));
  EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FDUAL);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  info->ReleaseTypeAttr(attributes);

  // The interface table: 3 slots of IUnknown, 4 of IDispatch, the six methods in dispid order.
  HREFTYPE table_ref = 0;
  // Index -1 on the dispatch type info of a dual interface gives the vtable interface it pairs
  // with.
  ASSERT_EQ(info->GetRefTypeOfImplType(-1, &table_ref), S_OK);
  Ref<ITypeInfo> table;
  ASSERT_EQ(info->GetRefTypeInfo(table_ref, &table.p), S_OK);
  ASSERT_EQ(table->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_INTERFACE);
  EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FOLEAUTOMATION);
  // 3 IUnknown slots + 4 IDispatch slots + 6 methods = 13 pointer-sized slots.
  EXPECT_EQ(attributes->cbSizeVft, 13 * sizeof(void*));
  const UINT functions = attributes->cFuncs;
  table->ReleaseTypeAttr(attributes);
  ASSERT_EQ(functions, 6u);
  for (UINT i = 0; i < functions; ++i) {
    FUNCDESC* function = nullptr;
    ASSERT_EQ(table->GetFuncDesc(i, &function), S_OK);
    EXPECT_EQ(function->memid, static_cast<MEMBERID>(i + 1));
    // Method i sits after the 7 inherited slots, e.g. GausMaster (i = 0) at byte 7 * 8 = 56 in a
    // 64-bit build. DispInvoke calls the methods through these offsets.
    EXPECT_EQ(function->oVft, static_cast<SHORT>((7 + i) * sizeof(void*)));
    // The last parameter is Value, marked out and retval so that late-bound callers see it as the
    // return value. The first parameter must be input only.
    const SHORT last = function->cParams - 1;
    EXPECT_EQ(function->lprgelemdescParam[last].paramdesc.wParamFlags,
              PARAMFLAG_FOUT | PARAMFLAG_FRETVAL);
    EXPECT_EQ(function->lprgelemdescParam[0].paramdesc.wParamFlags & PARAMFLAG_FOUT, 0);
    table->ReleaseFuncDesc(function);
  }

  BSTR help = nullptr;
  ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, nullptr, &help, nullptr, nullptr), S_OK);
  EXPECT_EQ(Narrow(help), "Dispatch interface for MathInterface Object");
  SysFreeString(help);

  Ref<ITypeLib> library;
  UINT index = 0;
  ASSERT_EQ(info->GetContainingTypeLib(&library.p, &index), S_OK);
  TLIBATTR* library_attributes = nullptr;
  ASSERT_EQ(library->GetLibAttr(&library_attributes), S_OK);
  EXPECT_TRUE(IsEqualGUID(library_attributes->guid, LIBID_Math));
  EXPECT_EQ(library_attributes->lcid, 0u);
  EXPECT_EQ(library_attributes->wMajorVerNum, 1);
  EXPECT_EQ(library_attributes->wMinorVerNum, 0);
  library->ReleaseTLibAttr(library_attributes);
  BSTR library_name = nullptr, library_help = nullptr;
  ASSERT_EQ(library->GetDocumentation(-1, &library_name, &library_help, nullptr, nullptr), S_OK);
  EXPECT_EQ(Narrow(library_name), "Math");
  EXPECT_EQ(InCodePage1251(library_help),
            L"\u041e\u0431\u044a\u0435\u043a\u0442 \u043c\u0430\u0442\u0435\u043c\u0430\u0442"
            L"\u0438\u0447\u0435\u0441\u043a\u0438\u0445 \u0440\u0430\u0441\u0447\u0435\u0442"
            L"\u043e\u0432 (\u0411\u0438\u0431\u043b\u0438\u043e\u0442\u0435\u043a\u0430 "
            L"\u0442\u0438\u043f\u043e\u0432)");
  SysFreeString(library_name);
  SysFreeString(library_help);

  Ref<ITypeInfo> coclass;
  // The coclass must be creatable and implement exactly one interface.
  ASSERT_EQ(library->GetTypeInfoOfGuid(CLSID_MathInterface, &coclass.p), S_OK);
  ASSERT_EQ(coclass->GetDocumentation(MEMBERID_NIL, nullptr, &help, nullptr, nullptr), S_OK);
  EXPECT_EQ(Narrow(help), "MathInterface Object");
  SysFreeString(help);
  ASSERT_EQ(coclass->GetTypeAttr(&attributes), S_OK);
  EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FCANCREATE);
  EXPECT_EQ(attributes->cImplTypes, 1);
  coclass->ReleaseTypeAttr(attributes);
}

// --- the module: registration entries, exports, version -------------------------------------------

std::wstring RegisteredValue(const std::wstring& key, const wchar_t* name) {
  // size is in bytes, as RegGetValueW expects. A missing or non-string value yields "(missing)",
  // which then fails the comparisons.
  wchar_t value[MAX_PATH * 2] = {};
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS) {
    return L"(missing)";
  }
  return value;
}

const wchar_t kClassKey[] = L"CLSID\\{0C0B87A3-4F5E-11D5-836B-0060973832FF}";

// The default value (null name) of InprocServer32 is the path of the registered DLL.
std::wstring ServerPath() {
  return RegisteredValue(std::wstring(kClassKey) + L"\\InprocServer32", nullptr);
}

// Needs the server to be registered: Apartment threading, an existing DLL file, and the type
// library registered as version 1.0, locale 0.
TEST(Registration, ClassIsAnApartmentInProcessServer) {
  const std::wstring server = std::wstring(kClassKey) + L"\\InprocServer32";
  EXPECT_EQ(Narrow(RegisteredValue(server, L"ThreadingModel")), "Apartment");
  EXPECT_NE(GetFileAttributesW(ServerPath().c_str()), INVALID_FILE_ATTRIBUTES);
  Ref<ITypeLib> library;
  EXPECT_EQ(LoadRegTypeLib(LIBID_Math, 1, 0, 0, &library.p), S_OK);
}

// Loads the registered DLL directly and looks up its class-object exports, so their results can be
// checked without CoCreateInstance. FreeLibrary in TearDown balances the LoadLibraryW.
class ServerModule : public ::testing::Test {
 protected:
  void SetUp() override {
    module = LoadLibraryW(ServerPath().c_str());
    ASSERT_NE(module, nullptr);
    get_class_object = reinterpret_cast<decltype(get_class_object)>(
        reinterpret_cast<void*>(GetProcAddress(module, "DllGetClassObject")));
    can_unload_now = reinterpret_cast<decltype(can_unload_now)>(
        reinterpret_cast<void*>(GetProcAddress(module, "DllCanUnloadNow")));
    ASSERT_TRUE(get_class_object && can_unload_now);
  }
  void TearDown() override {
    if (module) FreeLibrary(module);
  }
  HMODULE module = nullptr;
  HRESULT(STDAPICALLTYPE* get_class_object)(REFCLSID, REFIID, void**) = nullptr;
  HRESULT(STDAPICALLTYPE* can_unload_now)() = nullptr;
};

TEST_F(ServerModule, ForeignClassIsNotAvailable) {
  // A non-null starting value shows that the export writes null on failure. An interface id used
  // as a class id is not a class the module serves.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(get_class_object(IID_IDispatch, IID_IClassFactory, &object),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
}

TEST_F(ServerModule, CanUnloadOnlyWithoutObjectsAndFactoryReferences) {
  // Nothing is held at the start, since this fixture creates no object.
  EXPECT_EQ(can_unload_now(), S_OK);
  Ref<IClassFactory> factory;
  ASSERT_EQ(get_class_object(CLSID_MathInterface, IID_IClassFactory, factory.out()), S_OK);
  EXPECT_EQ(can_unload_now(), S_FALSE);
  IUnknown* object = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IMathInterface,
                                    reinterpret_cast<void**>(&object)),
            S_OK);
  // The factory is released by hand and p is cleared so that Ref does not release it again. The
  // live object alone must then still keep the module loaded.
  factory->Release();
  factory.p = nullptr;
  EXPECT_EQ(can_unload_now(), S_FALSE);
  object->Release();
  EXPECT_EQ(can_unload_now(), S_OK);
}

TEST_F(ServerModule, CarriesItsVersionAndTypeLibrary) {
  // The module must embed a TYPELIB resource with id 1.
  EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), L"TYPELIB"), nullptr);
  const std::wstring path = ServerPath();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> data(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 13u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  wchar_t* description = nullptr;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\StringFileInfo\\040904E4\\FileDescription",
                             reinterpret_cast<void**>(&description), &length));
  EXPECT_EQ(Narrow(description), "Statistic server");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Apartment COM must be initialized on this thread before any test creates an object. Every Ref
  // is destroyed inside its own test, before CoUninitialize.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int status = RUN_ALL_TESTS();
  CoUninitialize();
  return status;
}

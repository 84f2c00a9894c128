// An automation client of the registered Fraction server: it reads the type
// library back, checks the registration and the exports, and calls the object
// through IDispatch by name and through its virtual table.
#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Math_h.h"

namespace {

// Parses a GUID literal in braces into a zeroed GUID. A literal that CLSIDFromString rejects is
// flagged with EXPECT_EQ, because ASSERT_ macros can only return from functions that return void.
GUID Guid(const wchar_t* text) {
  GUID guid{};
  EXPECT_EQ(CLSIDFromString(text, &guid), S_OK) << "bad GUID literal";
  return guid;
}

// The four identifiers are parsed once, at static initialization, and compared with IsEqualGUID
// throughout. kStdole is the library expected to hold the base IDispatch.
const GUID kLibid = Guid(L"{A0C3A57B-9C2D-4C1B-BEF0-32924BB25973}");
const GUID kClsid = Guid(L"{CA5E500C-E88E-47BE-AE6E-BEBC42ECE43F}");
const GUID kIid = Guid(L"{A229815F-093F-4C76-81B7-611E5C8263BF}");
const GUID kStdole = Guid(L"{00020430-0000-0000-C000-000000000046}");

// The tests run in one single-threaded apartment, as a script host does.
class Apartment : public ::testing::Environment {
 public:
  // COINIT_APARTMENTTHREADED matches the Apartment threading model checked in the registry below.
  // Requiring S_OK rather than S_FALSE means the thread must not already be initialized. The COM
  // calls made inside the tests depend on this running first.
  void SetUp() override { ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK); }
  // Balances the CoInitializeEx of SetUp once all tests have run.
  void TearDown() override { CoUninitialize(); }
};
// Registering at static initialization makes gtest call SetUp before the first test. gtest takes
// ownership of the environment and deletes it; the pointer is kept only so the call can initialize
// a variable.
const auto* const apartment = ::testing::AddGlobalTestEnvironment(new Apartment);

// A VARIANT that clears itself.
struct Var {
  // The wrapped VARIANT owns whatever it holds, such as a BSTR or an interface reference, and
  // VariantClear frees it on destruction.
  VARIANT v;
  Var() { VariantInit(&v); }
  // Deep copy: VariantCopy duplicates a BSTR or AddRefs an interface, so the copy and the source
  // can be destroyed independently. The const_cast only satisfies VariantCopy's non-const
  // signature.
  Var(const Var& other) : Var() { VariantCopy(&v, const_cast<VARIANT*>(&other.v)); }
  // Assignment is deleted so an owned value is never overwritten without being cleared. Use
  // VariantCopy on &var instead, as PropertiesStoreValuesNotReferences does.
  Var& operator=(const Var&) = delete;
  ~Var() { VariantClear(&v); }
  // Makes &var yield the inner VARIANT*, so a Var can be passed straight to APIs and interface
  // methods that take VARIANT*. The address of the Var itself is then only reachable through
  // std::addressof.
  VARIANT* operator&() { return &v; }
};

// Builds a VT_I4 Var. The factories below differ only in the tag and the union member they set,
// and a returned Var goes through VariantCopy unless the copy is elided.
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
// The BSTR belongs to the returned Var and is freed by its VariantClear.
Var Str(const wchar_t* value) {
  Var var;
  V_VT(&var.v) = VT_BSTR;
  V_BSTR(&var.v) = SysAllocString(value);
  return var;
}
// CY is a fixed-point number scaled by 10000, so Cy(15000) is 1.5.
Var Cy(LONGLONG ten_thousandths) {
  Var var;
  V_VT(&var.v) = VT_CY;
  V_CY(&var.v).int64 = ten_thousandths;
  return var;
}
// DATE is a double that counts days, with the fraction giving the time of day, so Date(45000.5) is
// noon of day 45000.
Var Date(double days) {
  Var var;
  V_VT(&var.v) = VT_DATE;
  V_DATE(&var.v) = days;
  return var;
}
// VT_NULL propagates through VarAdd and the other arithmetic functions, while Empty() is VT_EMPTY,
// which arithmetic treats as zero.
Var Null() {
  Var var;
  V_VT(&var.v) = VT_NULL;
  return var;
}
Var Empty() { return Var(); }

// Renders a VARIANT for failure messages as "vt", its type number, then its text with no
// separator, so I4(5) reads "vt 35". A type that VariantChangeType cannot turn into a BSTR shows
// only the number, and any character above 127 prints as '?'.
std::string Show(const VARIANT& value) {
  Var text;
  std::string shown = "vt " + std::to_string(V_VT(&value));
  if (SUCCEEDED(VariantChangeType(&text.v, const_cast<VARIANT*>(&value), 0, VT_BSTR))) {
    for (const wchar_t* c = V_BSTR(&text.v); *c != 0; ++c) shown += (*c < 128 ? char(*c) : '?');
  }
  return shown;
}

// Same type and, where there is one, the same value.
::testing::AssertionResult Same(const VARIANT& actual, const VARIANT& expected) {
  // The types must match first, so I4(6) against R8(6.0) fails even though VarCmp alone would call
  // them equal.
  bool same = V_VT(&actual) == V_VT(&expected);
  // EMPTY and NULL carry no value, and VarCmp answers VARCMP_NULL when a NULL is involved, so for
  // these two only the type is compared. VarCmp returns the comparison result as its HRESULT,
  // hence the cast of VARCMP_EQ.
  if (same && V_VT(&actual) != VT_EMPTY && V_VT(&actual) != VT_NULL)
    same = VarCmp(const_cast<VARIANT*>(&actual), const_cast<VARIANT*>(&expected),
                  LOCALE_USER_DEFAULT, 0) == static_cast<HRESULT>(VARCMP_EQ);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << Show(actual) << ", expected " << Show(expected);
}

// Holds one interface reference and releases it on destruction or reset. Copying is deleted so the
// same reference is never released twice.
template <class T>
struct Ptr {
  T* p = nullptr;
  Ptr() = default;
  Ptr(const Ptr&) = delete;
  ~Ptr() { reset(); }
  // Leaves p null, so a released pointer is never used again and the Ptr can be filled anew.
  void reset() {
    if (p != nullptr) p->Release();
    p = nullptr;
  }
  T* operator->() const { return p; }
  // &ptr hands &p to calls that take T**, such as GetTypeInfoOfGuid. The Ptr must be empty first,
  // because the callee overwrites p without releasing what it held.
  T** operator&() { return &p; }
  // The void** form for QueryInterface, CreateInstance and CoCreateInstance follows the same
  // emptiness rule, which is why CanUnloadOnlyWithoutObjectsFactoriesOrLocks resets factory before
  // filling it again.
  void** out() { return reinterpret_cast<void**>(&p); }
};

// With MEMBERID_NIL the documentation is that of the type itself, so this returns a type's name. A
// null name becomes an empty string, and SysFreeString accepts null.
std::wstring Name(ITypeInfo* info, MEMBERID member) {
  BSTR name = nullptr;
  EXPECT_EQ(info->GetDocumentation(member, &name, nullptr, nullptr, nullptr), S_OK);
  std::wstring text = name != nullptr ? name : L"";
  SysFreeString(name);
  return text;
}

// ---------------------------------------------------------------------------
// The type library, as embedded in the DLL (Win64 here) and in its Win32 form.

struct LibraryCase {
  // Becomes the suffix of the parameterized test names, so the Win32 instances end in "/Win32".
  const char* label;
  // True reads the library embedded in fraction.dll; false reads the separate file named by
  // FRACTION_TLB32.
  bool from_dll;
  // The syskind the library must report.
  SYSKIND target;
  // The target platform's pointer size, which scales the expected virtual table size.
  unsigned pointer_size;
};

class TypeLibrary : public ::testing::TestWithParam<LibraryCase> {
 protected:
  void SetUp() override {
    std::wstring path;
    if (GetParam().from_dll) {
      // Loading the DLL resolves fraction.dll through the DLL search order. The full path found is
      // then read back and handed to LoadTypeLibEx as a file.
      HMODULE module = LoadLibraryW(L"fraction.dll");
      ASSERT_NE(module, nullptr);
      wchar_t file[MAX_PATH];
      ASSERT_GT(GetModuleFileNameW(module, file, MAX_PATH), 0u);
      path = file;
    } else {
      // FRACTION_TLB32 is a narrow string, and assigning its chars one by one widens each byte as
      // is, so only an ASCII path comes over unchanged.
      const std::string narrow = FRACTION_TLB32;
      path.assign(narrow.begin(), narrow.end());
    }
    // REGKIND_NONE loads the library without writing registry entries, so these tests leave the
    // registration alone.
    ASSERT_EQ(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library), S_OK);
  }

  Ptr<ITypeLib> library;
};

TEST_P(TypeLibrary, DescribesTheLibraryMath) {
  TLIBATTR* attributes = nullptr;
  ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
  EXPECT_TRUE(IsEqualGUID(attributes->guid, kLibid));
  // Zero is the neutral locale.
  EXPECT_EQ(attributes->lcid, 0u);
  EXPECT_EQ(attributes->syskind, GetParam().target);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  // The loader adds "has a disk image" to what the library itself declares.
  EXPECT_EQ(attributes->wLibFlags & ~LIBFLAG_FHASDISKIMAGE, 0);
  library->ReleaseTLibAttr(attributes);

  BSTR name = nullptr, help = nullptr, help_file = nullptr;
  // Starts at 1 so that the zero check below proves GetDocumentation wrote the context.
  DWORD context = 1;
  // Index -1 asks for the library's own documentation rather than that of one of its types.
  ASSERT_EQ(library->GetDocumentation(-1, &name, &help, &context, &help_file), S_OK);
  EXPECT_STREQ(name, L"Math");
  EXPECT_EQ(help, nullptr);
  EXPECT_EQ(help_file, nullptr);
  EXPECT_EQ(context, 0u);
  SysFreeString(name);
  SysFreeString(help);
  SysFreeString(help_file);
  // The two are the interface and the class looked up by GUID in the tests below.
  EXPECT_EQ(library->GetTypeInfoCount(), 2u);
}

TEST_P(TypeLibrary, DescribesTheDualInterface) {
  Ptr<ITypeInfo> dispatch;
  // kIid names the dual interface, and the lookup must return its dispatch half, as the
  // TKIND_DISPATCH check requires.
  ASSERT_EQ(library->GetTypeInfoOfGuid(kIid, &dispatch), S_OK);
  EXPECT_EQ(Name(dispatch.p, MEMBERID_NIL), L"_Fraction");
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(dispatch->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
  // The dispatch half of a dual interface may be reported without "automation-compatible".
  EXPECT_EQ(attributes->wTypeFlags | TYPEFLAG_FOLEAUTOMATION, 0x11D0);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  dispatch->ReleaseTypeAttr(attributes);

  HREFTYPE table_ref = 0;
  // Index -1 on the dispatch half of a dual interface refers to its vtable half, whose layout the
  // checks below pin down.
  ASSERT_EQ(dispatch->GetRefTypeOfImplType(static_cast<UINT>(-1), &table_ref), S_OK);
  Ptr<ITypeInfo> table;
  ASSERT_EQ(dispatch->GetRefTypeInfo(table_ref, &table), S_OK);
  ASSERT_EQ(table->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_INTERFACE);
  EXPECT_EQ(attributes->wTypeFlags, 0x11D0);
  // Ten entries: a get, put and putref accessor for each of the two properties, plus the four
  // methods.
  EXPECT_EQ(attributes->cFuncs, 10);
  // 17 slots: the 3 of IUnknown and the 4 of IDispatch come before the 10 own entries, giving 136
  // bytes for Win64 and 68 for Win32.
  EXPECT_EQ(attributes->cbSizeVft, 17 * GetParam().pointer_size);
  table->ReleaseTypeAttr(attributes);

  // Derived from IDispatch of stdole2.tlb 2.0.
  HREFTYPE base_ref = 0;
  // Implemented type 0 of the vtable half is the interface it derives from.
  ASSERT_EQ(table->GetRefTypeOfImplType(0, &base_ref), S_OK);
  Ptr<ITypeInfo> base;
  ASSERT_EQ(table->GetRefTypeInfo(base_ref, &base), S_OK);
  EXPECT_EQ(Name(base.p, MEMBERID_NIL), L"IDispatch");
  Ptr<ITypeLib> base_library;
  UINT index = 0;
  // The containing library identifies which IDispatch is the base; index receives the type's
  // position there and is not checked.
  ASSERT_EQ(base->GetContainingTypeLib(&base_library, &index), S_OK);
  TLIBATTR* base_attributes = nullptr;
  ASSERT_EQ(base_library->GetLibAttr(&base_attributes), S_OK);
  EXPECT_TRUE(IsEqualGUID(base_attributes->guid, kStdole));
  EXPECT_EQ(base_attributes->wMajorVerNum, 2);
  EXPECT_EQ(base_attributes->wMinorVerNum, 0);
  base_library->ReleaseTLibAttr(base_attributes);

  struct Member {
    MEMBERID id;
    INVOKEKIND kind;
    std::vector<std::wstring> names;  // the member's, then its parameters' (put: unnamed)
    // The flags every parameter of this member must carry: a getter's single out retval, a
    // setter's single in, or in and out on both method arguments.
    USHORT parameter_flags;
  };
  const USHORT in_out = PARAMFLAG_FIN | PARAMFLAG_FOUT;
  // Listed in vtable order, which is also the order GetFuncDesc indexes. All accessors of one
  // property share a dispatch id.
  const Member members[] = {
      {0x40030000, INVOKE_PROPERTYGET, {L"Num", L"Num"}, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL},
      {0x40030000, INVOKE_PROPERTYPUT, {}, PARAMFLAG_FIN},
      {0x40030000, INVOKE_PROPERTYPUTREF, {}, PARAMFLAG_FIN},
      {0x40030001, INVOKE_PROPERTYGET, {L"Den", L"Den"}, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL},
      {0x40030001, INVOKE_PROPERTYPUT, {}, PARAMFLAG_FIN},
      {0x40030001, INVOKE_PROPERTYPUTREF, {}, PARAMFLAG_FIN},
      {0x60030000, INVOKE_FUNC, {L"Add", L"NUm2", L"Den2"}, in_out},
      {0x60030001, INVOKE_FUNC, {L"Sbt", L"NUm2", L"Den2"}, in_out},
      {0x60030002, INVOKE_FUNC, {L"Mul", L"NUm2", L"Den2"}, in_out},
      {0x60030003, INVOKE_FUNC, {L"Div", L"NUm2", L"Den2"}, in_out},
  };
  // i is both the GetFuncDesc index and, offset by the 7 inherited slots, the vtable slot. For
  // example, Add at i = 6 sits in slot 13, which is byte 104 in a 64-bit process.
  for (UINT i = 0; i < 10; ++i) {
    const Member& member = members[i];
    SCOPED_TRACE("vtable entry " + std::to_string(7 + i));
    FUNCDESC* function = nullptr;
    ASSERT_EQ(table->GetFuncDesc(i, &function), S_OK);
    EXPECT_EQ(function->memid, member.id);
    EXPECT_EQ(function->invkind, member.kind);
    EXPECT_EQ(function->funckind, FUNC_PUREVIRTUAL);
    EXPECT_EQ(function->callconv, CC_STDCALL);
    EXPECT_EQ(function->wFuncFlags, 0);
    // The loader gives offsets in this process's pointer size, whatever the target.
    EXPECT_EQ(function->oVft, static_cast<SHORT>((7 + i) * sizeof(void*)));
    EXPECT_EQ(function->elemdescFunc.tdesc.vt, VT_HRESULT);
    // Accessors take one argument and methods take two, each a VARIANT passed by pointer.
    ASSERT_EQ(function->cParams, member.kind == INVOKE_FUNC ? 2 : 1);
    for (SHORT p = 0; p < function->cParams; ++p) {
      const ELEMDESC& parameter = function->lprgelemdescParam[p];
      EXPECT_EQ(parameter.tdesc.vt, VT_PTR);
      EXPECT_EQ(parameter.tdesc.lptdesc->vt, VT_VARIANT);
      EXPECT_EQ(parameter.paramdesc.wParamFlags, member.parameter_flags);
    }
    table->ReleaseFuncDesc(function);

    // Four slots cover the longest list, a method name plus its two parameters. count reports how
    // many slots were filled.
    BSTR names[4] = {};
    UINT count = 0;
    ASSERT_EQ(table->GetNames(member.id, names, 4, &count), S_OK);
    std::vector<std::wstring> got;
    for (UINT n = 0; n < count; ++n) {
      got.push_back(names[n]);
      // Each returned name belongs to the caller and is freed right after it is copied.
      SysFreeString(names[n]);
    }
    // Names are looked up by dispatch id, which the accessors of a property share.
    if (member.kind == INVOKE_FUNC || member.kind == INVOKE_PROPERTYGET) {
      EXPECT_EQ(got, member.names);
    }

    BSTR help = nullptr;
    // A null help string means the member has no help text in the library.
    ASSERT_EQ(table->GetDocumentation(member.id, nullptr, &help, nullptr, nullptr), S_OK);
    EXPECT_EQ(help, nullptr);
    SysFreeString(help);
  }
}

TEST_P(TypeLibrary, DescribesTheCreatableClass) {
  Ptr<ITypeInfo> coclass;
  // GetTypeInfoOfGuid finds the coclass by its CLSID.
  ASSERT_EQ(library->GetTypeInfoOfGuid(kClsid, &coclass), S_OK);
  EXPECT_EQ(Name(coclass.p, MEMBERID_NIL), L"Fraction");
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(coclass->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
  // Only creatable: no other type flag may be set.
  EXPECT_EQ(attributes->wTypeFlags, TYPEFLAG_FCANCREATE);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  EXPECT_EQ(attributes->cImplTypes, 1);
  coclass->ReleaseTypeAttr(attributes);

  INT flags = 0;
  ASSERT_EQ(coclass->GetImplTypeFlags(0, &flags), S_OK);
  // The single implemented interface must be marked as the default, which is the one late-bound
  // clients reach.
  EXPECT_EQ(flags, IMPLTYPEFLAG_FDEFAULT);
  HREFTYPE ref = 0;
  ASSERT_EQ(coclass->GetRefTypeOfImplType(0, &ref), S_OK);
  Ptr<ITypeInfo> implemented;
  ASSERT_EQ(coclass->GetRefTypeInfo(ref, &implemented), S_OK);
  // That default interface is the dual _Fraction.
  EXPECT_EQ(Name(implemented.p, MEMBERID_NIL), L"_Fraction");
}

// Runs each TypeLibrary test once per form, and the lambda turns each case's label into the
// parameter name shown in the output.
INSTANTIATE_TEST_SUITE_P(
    Forms, TypeLibrary,
    ::testing::Values(LibraryCase{"EmbeddedWin64", true, SYS_WIN64, 8},
                      LibraryCase{"Win32", false, SYS_WIN32, 4}),
    [](const ::testing::TestParamInfo<LibraryCase>& info) { return info.param.label; });

// ---------------------------------------------------------------------------
// Registration by regsvr32, and the four exports.

std::wstring RegistryText(const std::wstring& key, const wchar_t* name) {
  // A null name reads the key's default value. The result is "<missing>" when the key or value is
  // absent, is not REG_SZ, or does not fit the 1024-character buffer, so the comparison with an
  // expected text then fails.
  wchar_t value[1024] = {};
  // The size is given in bytes, as RegGetValueW requires.
  DWORD size = sizeof(value);
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS)
    return L"<missing>";
  return value;
}

// The key is opened for reading only to test that it exists, and the handle is closed at once.
bool KeyExists(const std::wstring& key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
    return false;
  RegCloseKey(handle);
  return true;
}

// The same CLSID as kClsid, written in the form the registry key uses.
const std::wstring kClassKey = L"CLSID\\{CA5E500C-E88E-47BE-AE6E-BEBC42ECE43F}";

void ExpectRegistered() {
  const std::wstring server = RegistryText(kClassKey + L"\\InprocServer32", nullptr);
  // Only the file name is required, so the DLL may sit in any directory.
  EXPECT_NE(server.find(L"fraction.dll"), std::wstring::npos) << "server path";
  // Must match the single-threaded apartment the tests run in.
  EXPECT_EQ(RegistryText(kClassKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
  CLSID clsid{};
  // The ProgID must resolve to the same CLSID the class is registered under.
  EXPECT_EQ(CLSIDFromProgID(L"Math.Fraction", &clsid), S_OK);
  EXPECT_TRUE(IsEqualCLSID(clsid, kClsid));
  Ptr<ITypeLib> library;
  // Version 1.0 with the neutral locale: the registration must make the type library loadable by
  // its LIBID.
  EXPECT_EQ(LoadRegTypeLib(kLibid, 1, 0, 0, &library), S_OK);
}

struct Exports {
  // Member initializers run before the constructor body, so module is already loaded when Bind
  // looks up the exports.
  HMODULE module = LoadLibraryW(L"fraction.dll");
  HRESULT(STDAPICALLTYPE* can_unload)() = nullptr;
  HRESULT(STDAPICALLTYPE* get_class_object)(REFCLSID, REFIID, void**) = nullptr;
  HRESULT(STDAPICALLTYPE* register_server)() = nullptr;
  HRESULT(STDAPICALLTYPE* unregister_server)() = nullptr;

  Exports() {
    // The ordinals are fixed: 1 to 4 in this order.
    Bind(can_unload, 1, "DllCanUnloadNow");
    Bind(get_class_object, 2, "DllGetClassObject");
    Bind(register_server, 3, "DllRegisterServer");
    Bind(unregister_server, 4, "DllUnregisterServer");
  }
  // Drops this object's reference to the DLL.
  ~Exports() { FreeLibrary(module); }

  template <class F>
  void Bind(F& function, WORD ordinal, const char* name) {
    FARPROC by_name = GetProcAddress(module, name);
    FARPROC by_ordinal = GetProcAddress(module, MAKEINTRESOURCEA(ordinal));
    EXPECT_NE(by_name, nullptr) << name;
    EXPECT_EQ(by_name, by_ordinal) << name;
    function = reinterpret_cast<F>(reinterpret_cast<void*>(by_name));
  }
};

// Checks the registry state that regsvr32 left before the run.
TEST(Registration, RegistersTheClassAndItsTypeLibrary) { ExpectRegistered(); }

TEST(Registration, UnregisterRemovesWhatRegisterWrote) {
  Exports exports;
  ASSERT_NE(exports.unregister_server, nullptr);
  // Removal comes first and registration last, so the entries the other tests rely on are back by
  // the end.
  ASSERT_EQ(exports.unregister_server(), S_OK);
  EXPECT_FALSE(KeyExists(kClassKey));
  EXPECT_FALSE(KeyExists(L"Math.Fraction"));
  Ptr<ITypeLib> library;
  // A failing LoadRegTypeLib shows that the type library entries were removed too.
  EXPECT_NE(LoadRegTypeLib(kLibid, 1, 0, 0, &library), S_OK);
  EXPECT_EQ(exports.unregister_server(), S_OK) << "a second removal finds nothing to remove";

  ASSERT_EQ(exports.register_server(), S_OK);
  ExpectRegistered();
}

TEST(ClassFactory, HandsOutFactoriesOnlyForFraction) {
  Exports exports;
  ASSERT_NE(exports.get_class_object, nullptr);
  // object starts as a non-null address, so the null check after the failed call proves the
  // function cleared its out parameter.
  void* object = &exports;
  // kIid is an interface id, not a class, so no factory exists for it.
  EXPECT_EQ(exports.get_class_object(kIid, IID_IClassFactory, &object),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  // A null out pointer is rejected with E_POINTER.
  EXPECT_EQ(exports.get_class_object(kClsid, IID_IClassFactory, nullptr), E_POINTER);

  Ptr<IClassFactory> factory;
  ASSERT_EQ(exports.get_class_object(kClsid, IID_IClassFactory, factory.out()), S_OK);
  Ptr<IUnknown> outer;
  // A plain object is created first to serve as a live IUnknown to offer as an aggregation outer.
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, outer.out()), S_OK);
  // Set to non-null again so that the next null check proves CreateInstance cleared it.
  object = &exports;
  EXPECT_EQ(factory->CreateInstance(outer.p, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, nullptr), E_POINTER);
  // The object itself does not implement IClassFactory.
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
}

TEST(ClassFactory, CanUnloadOnlyWithoutObjectsFactoriesOrLocks) {
  Exports exports;
  ASSERT_NE(exports.can_unload, nullptr);
  // With no object, factory or lock alive, the DLL reports that it may unload.
  EXPECT_EQ(exports.can_unload(), S_OK);

  Ptr<IClassFactory> factory;
  ASSERT_EQ(exports.get_class_object(kClsid, IID_IClassFactory, factory.out()), S_OK);
  // A factory that is still referenced is enough to keep the DLL loaded.
  EXPECT_EQ(exports.can_unload(), S_FALSE) << "a live factory";
  // The lock outlives the factory, so the releases below take the reasons away one at a time:
  // first the factory, then the object, leaving the lock.
  ASSERT_EQ(factory->LockServer(TRUE), S_OK);
  Ptr<IDispatch> object;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, object.out()), S_OK);
  factory.reset();
  EXPECT_EQ(exports.can_unload(), S_FALSE) << "a lock and an object";
  object.reset();
  EXPECT_EQ(exports.can_unload(), S_FALSE) << "a lock";

  // A fresh factory is needed only to call LockServer(FALSE) and undo the lock taken above.
  ASSERT_EQ(exports.get_class_object(kClsid, IID_IClassFactory, factory.out()), S_OK);
  ASSERT_EQ(factory->LockServer(FALSE), S_OK);
  factory.reset();
  EXPECT_EQ(exports.can_unload(), S_OK);

  // This object comes through COM and the registration rather than through this module's exports,
  // yet it must still hold can_unload at S_FALSE until it is released.
  ASSERT_EQ(CoCreateInstance(kClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.out()),
            S_OK);
  EXPECT_EQ(exports.can_unload(), S_FALSE) << "an object made through the registration";
  object.reset();
  EXPECT_EQ(exports.can_unload(), S_OK);
}

// ---------------------------------------------------------------------------
// A Fraction object, called by name through IDispatch as a script does.

class FractionObject : public ::testing::Test {
 protected:
  void SetUp() override {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(L"Math.Fraction", &clsid), S_OK);
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.out()),
              S_OK);
  }

  // Returns DISPID_UNKNOWN when the name is not found, after recording a failure.
  DISPID Id(const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) << "no member";
    return id;
  }

  // Calls a method with two arguments; `exception` receives what a failure reports.
  HRESULT Call(const wchar_t* method, const VARIANT& left, const VARIANT& right,
               EXCEPINFO* exception = nullptr) {
    // The array holds shallow copies, so any strings and pointers stay owned by the caller's
    // VARIANTs and are not cleared here.
    VARIANT arguments[2] = {right, left};  // the last argument comes first
    // Positional arguments only: two of them and no named ones.
    DISPPARAMS parameters = {arguments, nullptr, 2, 0};
    // When the caller passes no EXCEPINFO, this local one still gives the object somewhere to
    // report a failure, and its strings are freed below.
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

  // The result lands in a Var, which owns it and frees it. No arguments and no EXCEPINFO are
  // passed.
  Var Get(const wchar_t* property) {
    Var value;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    EXPECT_EQ(object->Invoke(Id(property), IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value.v,
                             nullptr, nullptr),
              S_OK);
    return value;
  }

  HRESULT Put(const wchar_t* property, const VARIANT& value, WORD how = DISPATCH_PROPERTYPUT) {
    // A shallow copy, so the value stays owned by the caller.
    VARIANT argument = value;
    // A property put must name its single argument DISPID_PROPERTYPUT. how can select
    // DISPATCH_PROPERTYPUTREF to assign an object.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters = {&argument, &named, 1, 1};
    return object->Invoke(Id(property), IID_NULL, 0, how, &parameters, nullptr, nullptr, nullptr);
  }

  Ptr<IDispatch> object;
};

TEST_F(FractionObject, NamesHaveTheirDispatchIds) {
  // These ids must match the memids the type library declares.
  EXPECT_EQ(Id(L"Num"), 0x40030000);
  EXPECT_EQ(Id(L"Den"), 0x40030001);
  EXPECT_EQ(Id(L"Add"), 0x60030000);
  EXPECT_EQ(Id(L"sbt"), 0x60030001) << "names are case-insensitive";
  EXPECT_EQ(Id(L"Mul"), 0x60030002);
  EXPECT_EQ(Id(L"Div"), 0x60030003);
  // With several names, the first is the member and the rest are its parameters, whose ids are
  // their positions. NUm2 is parameter 0 and Den2 parameter 1, whatever order they are asked in.
  LPOLESTR names[] = {const_cast<LPOLESTR>(L"Div"), const_cast<LPOLESTR>(L"Den2"),
                      const_cast<LPOLESTR>(L"NUm2")};
  DISPID ids[3] = {};
  ASSERT_EQ(object->GetIDsOfNames(IID_NULL, names, 3, 0, ids), S_OK);
  EXPECT_EQ(ids[1], 1);
  EXPECT_EQ(ids[2], 0);
}

TEST_F(FractionObject, StartsWithBothPropertiesEmpty) {
  // A new object has never been assigned either property.
  EXPECT_TRUE(Same(Get(L"Num").v, Empty().v));
  EXPECT_TRUE(Same(Get(L"Den").v, Empty().v));
}

struct OperationCase {
  const wchar_t* method;
  Var left, right, expected;
};

TEST_F(FractionObject, EachMethodCombinesItsArgumentsIntoNum) {
  // Each call replaces Num with the result of combining its two arguments.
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
  // Pairs each method name with the automation library function whose result it must reproduce.
  const struct {
    const wchar_t* method;
    Operation operation;
  } methods[] = {{L"Add", VarAdd}, {L"Sbt", VarSub}, {L"Mul", VarMul}, {L"Div", VarDiv}};
  // Mixes strings, integers, doubles, currency, dates, NULL and EMPTY. For example, VarAdd joins
  // Str("12") and Str("3") into "123", and NULL with I4(3) yields NULL, which Same compares by
  // type alone.
  const Var operands[][2] = {
      {Str(L"12"), Str(L"3")}, {Str(L"12"), I4(3)},       {R8(2.5), I4(4)},
      {Cy(15000), R8(0.5)},    {Cy(15000), I4(2)},        {Date(45000.5), I4(2)},
      {Null(), I4(3)},         {Empty(), R8(1.5)},        {Date(45000.0), Date(1.0)},
  };
  for (const auto& method : methods) {
    for (const auto& pair : operands) {
      SCOPED_TRACE(Show(pair[0].v) + " with " + Show(pair[1].v));
      Var expected;
      // Copies are used because VarAdd and the other functions take non-const pointers; the
      // originals then go to the object.
      Var left = pair[0], right = pair[1];
      HRESULT own = method.operation(&left, &right, &expected);
      HRESULT hr = Call(method.method, pair[0].v, pair[1].v);
      // Where the library itself fails, the object must fail with DISP_E_EXCEPTION, and Num is
      // then not checked.
      EXPECT_EQ(hr, SUCCEEDED(own) ? S_OK : DISP_E_EXCEPTION);
      if (SUCCEEDED(own)) {
        EXPECT_TRUE(Same(Get(L"Num").v, expected.v));
      }
    }
  }
}

TEST_F(FractionObject, NeitherReadsNorWritesDen) {
  // Den is set to 7 and Num to "100" before Add, to show that the method reads neither of them and
  // replaces Num outright.
  ASSERT_EQ(Put(L"Den", I4(7).v), S_OK);
  ASSERT_EQ(Put(L"Num", Str(L"100").v), S_OK);
  ASSERT_EQ(Call(L"Add", I4(1).v, I4(2).v), S_OK);
  // The result is 1 + 2, with nothing taken from the earlier Num or from Den.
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
  // 5 - 0.5 = 4.5, so the object must follow the references to the values.
  ASSERT_EQ(Call(L"Sbt", by_variant_a.v, by_variant_b.v), S_OK);
  EXPECT_TRUE(Same(Get(L"Num").v, R8(4.5).v));
  // The referenced variables come back unchanged.
  EXPECT_TRUE(Same(a.v, I4(5).v));
  EXPECT_TRUE(Same(b.v, R8(0.5).v));

  LONG x = 8, y = 2;
  Var by_long_x, by_long_y;
  // A typed reference, pointing straight at a LONG.
  V_VT(&by_long_x.v) = VT_BYREF | VT_I4;
  V_I4REF(&by_long_x.v) = &x;
  V_VT(&by_long_y.v) = VT_BYREF | VT_I4;
  V_I4REF(&by_long_y.v) = &y;
  // 8 / 2 gives R8 4.0, because division never yields an integer.
  ASSERT_EQ(Call(L"Div", by_long_x.v, by_long_y.v), S_OK);
  EXPECT_TRUE(Same(Get(L"Num").v, R8(4.0).v));
  EXPECT_EQ(x, 8);
  EXPECT_EQ(y, 2);
  // Not stored: the reference is gone from the arguments' side.
  V_VT(&by_variant_a.v) = VT_EMPTY;
  V_VT(&by_variant_b.v) = VT_EMPTY;
  V_VT(&by_long_x.v) = VT_EMPTY;
  V_VT(&by_long_y.v) = VT_EMPTY;
}

TEST_F(FractionObject, AFailedOperationKeepsNumAndReportsWhy) {
  // Num is set to 5 first, so each failure below can be shown to leave it there.
  ASSERT_EQ(Call(L"Add", I4(2).v, I4(3).v), S_OK);
  // Each row holds the method, the arguments, the scode the EXCEPINFO must carry and its
  // description. Cy(0x7FFFFFFFFFFFFFFF) is the largest currency value, so doubling it overflows.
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
    // Zeroed, so any field the object does not fill stays null.
    EXCEPINFO exception{};
    // Invoke reports every failure as DISP_E_EXCEPTION, and the specific error travels in
    // exception.scode.
    EXPECT_EQ(Call(failure.method, failure.left.v, failure.right.v, &exception),
              DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, failure.code);
    EXPECT_STREQ(exception.bstrDescription, failure.description);
    EXPECT_STREQ(exception.bstrSource, L"Math.Fraction");
    // Once Invoke has filled the EXCEPINFO, the caller owns its strings.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    EXPECT_TRUE(Same(Get(L"Num").v, I4(5).v));
  }
}

TEST_F(FractionObject, PropertiesStoreValuesNotReferences) {
  // Put receives a reference to local, and replacing local's contents afterwards must not change
  // Num.
  Var local = Str(L"first");
  Var by_reference;
  V_VT(&by_reference.v) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&by_reference.v) = &local.v;
  ASSERT_EQ(Put(L"Num", by_reference.v), S_OK);
  V_VT(&by_reference.v) = VT_EMPTY;
  Var second = Str(L"second");
  // VariantCopy frees the "first" string in local before copying "second" in, so Num can still
  // read "first" only if Put copied the value.
  ASSERT_EQ(VariantCopy(&local, &second), S_OK);
  EXPECT_TRUE(Same(Get(L"Num").v, Str(L"first").v));

  // putref stores an object; each object is independent of the others.
  Ptr<IDispatch> other;
  ASSERT_EQ(CoCreateInstance(kClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, other.out()),
            S_OK);
  Var reference;
  V_VT(&reference.v) = VT_DISPATCH;
  V_DISPATCH(&reference.v) = other.p;
  // reference's VariantClear releases one reference and other's Ptr releases another, so this
  // extra AddRef keeps the count balanced.
  other->AddRef();
  // PROPERTYPUTREF assigns the object itself rather than its default value.
  ASSERT_EQ(Put(L"Den", reference.v, DISPATCH_PROPERTYPUTREF), S_OK);
  Var stored = Get(L"Den");
  ASSERT_EQ(V_VT(&stored.v), VT_DISPATCH);
  // The same interface pointer comes back, not a copy.
  EXPECT_EQ(V_DISPATCH(&stored.v), other.p);
  // Assigning Den leaves this object's Num as it was.
  EXPECT_TRUE(Same(Get(L"Num").v, Str(L"first").v));
}

// ---------------------------------------------------------------------------
// The same object through the virtual table of _Fraction.

TEST_F(FractionObject, VirtualTableCallsAndNullPointers) {
  // QueryInterface for kIid returns the vtable view of the same dual object.
  Ptr<_Fraction> fraction;
  ASSERT_EQ(object->QueryInterface(kIid, fraction.out()), S_OK);
  Var two = I4(2), three = I4(3);
  // Var's operator& passes the inner VARIANT*, and 2 * 3 = 6.
  ASSERT_EQ(fraction->Mul(&two, &three), S_OK);
  Var num;
  ASSERT_EQ(fraction->get_Num(&num), S_OK);
  EXPECT_TRUE(Same(num.v, I4(6).v));

  // Each null pointer is rejected with E_POINTER, and the two checks after show that nothing
  // changed.
  EXPECT_EQ(fraction->Add(nullptr, &three), E_POINTER);
  EXPECT_EQ(fraction->Div(&two, nullptr), E_POINTER);
  EXPECT_EQ(fraction->get_Num(nullptr), E_POINTER);
  EXPECT_EQ(fraction->put_Den(nullptr), E_POINTER);
  EXPECT_EQ(fraction->putref_Num(nullptr), E_POINTER);
  EXPECT_TRUE(Same(Get(L"Num").v, I4(6).v));
  EXPECT_TRUE(Same(Get(L"Den").v, Empty().v));

  // A failure leaves its error information for the caller.
  Var zero = I4(0);
  // Through the vtable the specific error comes back directly, without the DISP_E_EXCEPTION
  // wrapping that Invoke adds.
  ASSERT_EQ(fraction->Div(&two, &zero), DISP_E_DIVBYZERO);
  Ptr<ISupportErrorInfo> supports;
  ASSERT_EQ(object->QueryInterface(IID_ISupportErrorInfo, supports.out()), S_OK);
  // S_OK tells callers that error information after a failed _Fraction call is meaningful.
  EXPECT_EQ(supports->InterfaceSupportsErrorInfo(kIid), S_OK);
  Ptr<IErrorInfo> error;
  // GetErrorInfo takes the error object that the failed Div left on this thread and clears it
  // there.
  ASSERT_EQ(GetErrorInfo(0, &error), S_OK);
  BSTR description = nullptr;
  ASSERT_EQ(error->GetDescription(&description), S_OK);
  EXPECT_STREQ(description, L"Division by zero");
  SysFreeString(description);
  EXPECT_TRUE(Same(Get(L"Num").v, I4(6).v));
}

}  // namespace

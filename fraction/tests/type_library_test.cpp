// The type library Math read back with the automation library: as embedded in
// the DLL (for this build's target) and in the other target's form made from the same IDL.
#include <string>
#include <vector>

#include "client_support.h"

namespace {

// Returns the name of a member, or of the type itself for MEMBERID_NIL; a null name gives an empty
// string, and SysFreeString accepts the null.
std::wstring Name(ITypeInfo* info, MEMBERID member) {
  BSTR name = nullptr;
  EXPECT_EQ(info->GetDocumentation(member, &name, nullptr, nullptr, nullptr), S_OK);
  std::wstring text = name != nullptr ? name : L"";
  SysFreeString(name);
  return text;
}

// One form of the library: label names the test, from_dll picks the DLL over the file at
// FRACTION_OTHER_TLB, and target and pointer_size are what that form must declare.
struct LibraryCase {
  const char* label;
  bool from_dll;
  SYSKIND target;
  unsigned pointer_size;
};

class TypeLibrary : public ::testing::TestWithParam<LibraryCase> {
 protected:
  void SetUp() override {
    std::wstring path;
    // The DLL is loaded only to learn its full path; the module is freed before LoadTypeLibEx,
    // which is given the path, not the handle.
    if (GetParam().from_dll) {
      HMODULE module = LoadLibraryW(L"fraction.dll");
      ASSERT_NE(module, nullptr);
      wchar_t file[MAX_PATH];
      DWORD length = GetModuleFileNameW(module, file, MAX_PATH);
      FreeLibrary(module);
      ASSERT_GT(length, 0u);
      path = file;
    } else {
      // Widening one char at a time keeps the path unchanged only when it is ASCII.
      const std::string narrow = FRACTION_OTHER_TLB;
      path.assign(narrow.begin(), narrow.end());
    }
    // REGKIND_NONE reads the library without registering it, so these tests leave the registry
    // alone.
    ASSERT_EQ(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library), S_OK);
  }

  Ptr<ITypeLib> library;
};

TEST_P(TypeLibrary, DescribesTheLibraryMath) {
  TLIBATTR* attributes = nullptr;
  ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
  EXPECT_TRUE(IsEqualGUID(attributes->guid, kLibid));
  EXPECT_EQ(attributes->lcid, 0u);
  EXPECT_EQ(attributes->syskind, GetParam().target);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  // The loader adds "has a disk image" to what the library itself declares.
  EXPECT_EQ(attributes->wLibFlags & ~LIBFLAG_FHASDISKIMAGE, 0);
  library->ReleaseTLibAttr(attributes);

  BSTR name = nullptr, help = nullptr, help_file = nullptr;
  // Starts at 1 so the test sees the call overwrite it with 0.
  DWORD context = 1;
  ASSERT_EQ(library->GetDocumentation(-1, &name, &help, &context, &help_file), S_OK);
  EXPECT_STREQ(name, L"Math");
  EXPECT_EQ(help, nullptr);
  EXPECT_EQ(help_file, nullptr);
  EXPECT_EQ(context, 0u);
  SysFreeString(name);
  SysFreeString(help);
  SysFreeString(help_file);
  // Two type infos: the dual interface and the creatable class.
  EXPECT_EQ(library->GetTypeInfoCount(), 2u);
}

TEST_P(TypeLibrary, DescribesTheDualInterface) {
  Ptr<ITypeInfo> dispatch;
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
  // Index -1, cast to UINT, asks the dispatch half of a dual interface for its vtable half.
  ASSERT_EQ(dispatch->GetRefTypeOfImplType(static_cast<UINT>(-1), &table_ref), S_OK);
  Ptr<ITypeInfo> table;
  ASSERT_EQ(dispatch->GetRefTypeInfo(table_ref, &table), S_OK);
  ASSERT_EQ(table->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_INTERFACE);
  EXPECT_EQ(attributes->wTypeFlags, 0x11D0);
  EXPECT_EQ(attributes->cFuncs, 10);
  // Seventeen slots: three of IUnknown, four of IDispatch, then the ten functions; sized by the
  // target's pointers, 17 * 8 = 136 for Win64 and 17 * 4 = 68 for Win32.
  EXPECT_EQ(attributes->cbSizeVft, 17 * GetParam().pointer_size);
  table->ReleaseTypeAttr(attributes);

  // Derived from IDispatch of stdole2.tlb 2.0.
  HREFTYPE base_ref = 0;
  ASSERT_EQ(table->GetRefTypeOfImplType(0, &base_ref), S_OK);
  Ptr<ITypeInfo> base;
  ASSERT_EQ(table->GetRefTypeInfo(base_ref, &base), S_OK);
  EXPECT_EQ(Name(base.p, MEMBERID_NIL), L"IDispatch");
  Ptr<ITypeLib> base_library;
  UINT index = 0;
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
    USHORT parameter_flags;
  };
  const USHORT in_out = PARAMFLAG_FIN | PARAMFLAG_FOUT;
  // In vtable order; each property has get, put and putref accessors sharing one dispatch id, with
  // its parameters declared as pointers to VARIANT.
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
  // Function i sits in vtable slot 7 + i, after the seven slots of IUnknown and IDispatch; for i =
  // 0 in a 64-bit process the offset is 7 * 8 = 56.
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
    // A property accessor takes one parameter (the retval for get, the value for put and putref);
    // each function takes two in-out ones.
    ASSERT_EQ(function->cParams, member.kind == INVOKE_FUNC ? 2 : 1);
    for (SHORT p = 0; p < function->cParams; ++p) {
      const ELEMDESC& parameter = function->lprgelemdescParam[p];
      EXPECT_EQ(parameter.tdesc.vt, VT_PTR);
      EXPECT_EQ(parameter.tdesc.lptdesc->vt, VT_VARIANT);
      EXPECT_EQ(parameter.paramdesc.wParamFlags, member.parameter_flags);
    }
    table->ReleaseFuncDesc(function);

    BSTR names[4] = {};
    UINT count = 0;
    // Four slots fit the longest list, a function name and its two parameter names.
    ASSERT_EQ(table->GetNames(member.id, names, 4, &count), S_OK);
    std::vector<std::wstring> got;
    for (UINT n = 0; n < count; ++n) {
      got.push_back(names[n]);
      SysFreeString(names[n]);
    }
    // Names are looked up by dispatch id, which the accessors of a property share.
    if (member.kind == INVOKE_FUNC || member.kind == INVOKE_PROPERTYGET) {
      EXPECT_EQ(got, member.names);
    }

    BSTR help = nullptr;
    // No member carries a help string.
    ASSERT_EQ(table->GetDocumentation(member.id, nullptr, &help, nullptr, nullptr), S_OK);
    EXPECT_EQ(help, nullptr);
    SysFreeString(help);
  }
}

// The class must be creatable and implement exactly one interface, the dual interface, as its
// default.
TEST_P(TypeLibrary, DescribesTheCreatableClass) {
  Ptr<ITypeInfo> coclass;
  ASSERT_EQ(library->GetTypeInfoOfGuid(kClsid, &coclass), S_OK);
  EXPECT_EQ(Name(coclass.p, MEMBERID_NIL), L"Fraction");
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(coclass->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
  EXPECT_EQ(attributes->wTypeFlags, TYPEFLAG_FCANCREATE);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  EXPECT_EQ(attributes->cImplTypes, 1);
  coclass->ReleaseTypeAttr(attributes);

  INT flags = 0;
  // Exactly the default flag, so the interface is not marked as a source or restricted.
  ASSERT_EQ(coclass->GetImplTypeFlags(0, &flags), S_OK);
  EXPECT_EQ(flags, IMPLTYPEFLAG_FDEFAULT);
  HREFTYPE ref = 0;
  ASSERT_EQ(coclass->GetRefTypeOfImplType(0, &ref), S_OK);
  Ptr<ITypeInfo> implemented;
  ASSERT_EQ(coclass->GetRefTypeInfo(ref, &implemented), S_OK);
  EXPECT_EQ(Name(implemented.p, MEMBERID_NIL), L"_Fraction");
}

// Each build checks its embedded library and the other target's file, so both SYSKIND values and
// both pointer sizes are covered; each test takes its name from label.
INSTANTIATE_TEST_SUITE_P(
    Forms, TypeLibrary,
#ifdef _WIN64
    ::testing::Values(LibraryCase{"EmbeddedWin64", true, SYS_WIN64, 8},
                      LibraryCase{"Win32", false, SYS_WIN32, 4}),
#else
    ::testing::Values(LibraryCase{"EmbeddedWin32", true, SYS_WIN32, 4},
                      LibraryCase{"Win64", false, SYS_WIN64, 8}),
#endif
    [](const ::testing::TestParamInfo<LibraryCase>& info) { return info.param.label; });

}  // namespace

// Registration by regsvr32, unregistration, and the four exports with their
// ordinals, the class factory and the unload test.
#include <string>

#include "client_support.h"

namespace {

// Reads a string value under HKEY_CLASSES_ROOT, where a null name reads the key's default value;
// any failure, including a value too long for the 1024-character buffer, gives "<missing>", which
// no expectation matches.
std::wstring RegistryText(const std::wstring& key, const wchar_t* name) {
  wchar_t value[1024] = {};
  // RegGetValueW takes and updates the buffer size in bytes, not characters.
  DWORD size = sizeof(value);
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS)
    return L"<missing>";
  return value;
}

// Opens and closes the key only to learn whether it exists, so any open error, access denied
// included, reads as absent.
bool KeyExists(const std::wstring& key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
    return false;
  RegCloseKey(handle);
  return true;
}

const std::wstring kClassKey = L"CLSID\\{CA5E500C-E88E-47BE-AE6E-BEBC42ECE43F}";

// Checks everything registration writes: the in-process server path, apartment threading, the
// ProgID resolving to kClsid, and a version 1.0 type library under kLibid.
void ExpectRegistered() {
  const std::wstring server = RegistryText(kClassKey + L"\\InprocServer32", nullptr);
  EXPECT_NE(server.find(L"fraction.dll"), std::wstring::npos) << "server path";
  EXPECT_EQ(RegistryText(kClassKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
  CLSID clsid{};
  EXPECT_EQ(CLSIDFromProgID(L"Math.Fraction", &clsid), S_OK);
  EXPECT_TRUE(IsEqualCLSID(clsid, kClsid));
  Ptr<ITypeLib> library;
  EXPECT_EQ(LoadRegTypeLib(kLibid, 1, 0, 0, &library), S_OK);
}

// Each test loads its own reference to the DLL and frees it on destruction; a pointer stays null
// when its export is missing, which the tests check before calling.
struct Exports {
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
  ~Exports() { FreeLibrary(module); }

  template <class F>
  void Bind(F& function, WORD ordinal, const char* name) {
    // An export must resolve by name and by its ordinal to the same address; the pointer is taken
    // from the name lookup, so a wrong ordinal fails the expectation but still binds.
    FARPROC by_name = GetProcAddress(module, name);
    FARPROC by_ordinal = GetProcAddress(module, MAKEINTRESOURCEA(ordinal));
    EXPECT_NE(by_name, nullptr) << name;
    EXPECT_EQ(by_name, by_ordinal) << name;
    // Passes through void* because FARPROC and the target function pointer type are unrelated
    // types.
    function = reinterpret_cast<F>(reinterpret_cast<void*>(by_name));
  }
};

TEST(Registration, RegistersTheClassAndItsTypeLibrary) { ExpectRegistered(); }

// Unregisters, checks that each registered item is gone and that a repeat still succeeds, then
// registers again so later tests find the registration in place.
TEST(Registration, UnregisterRemovesWhatRegisterWrote) {
  Exports exports;
  ASSERT_NE(exports.unregister_server, nullptr);
  ASSERT_EQ(exports.unregister_server(), S_OK);
  EXPECT_FALSE(KeyExists(kClassKey));
  EXPECT_FALSE(KeyExists(L"Math.Fraction"));
  Ptr<ITypeLib> library;
  EXPECT_NE(LoadRegTypeLib(kLibid, 1, 0, 0, &library), S_OK);
  EXPECT_EQ(exports.unregister_server(), S_OK) << "a second removal finds nothing to remove";

  // Without this step, later tests that create through the registry would fail.
  ASSERT_EQ(exports.register_server(), S_OK);
  ExpectRegistered();
}

TEST(ClassFactory, HandsOutFactoriesOnlyForFraction) {
  Exports exports;
  ASSERT_NE(exports.get_class_object, nullptr);
  // A non-null sentinel lets the test see the failing call write null to the output.
  void* object = &exports;
  // kIid is an interface id, not a class id, so it serves as an unknown class.
  EXPECT_EQ(exports.get_class_object(kIid, IID_IClassFactory, &object),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(exports.get_class_object(kClsid, IID_IClassFactory, nullptr), E_POINTER);

  Ptr<IClassFactory> factory;
  ASSERT_EQ(exports.get_class_object(kClsid, IID_IClassFactory, factory.out()), S_OK);
  Ptr<IUnknown> outer;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, outer.out()), S_OK);
  object = &exports;
  // Any non-null outer asks for aggregation, which must fail and clear the output.
  EXPECT_EQ(factory->CreateInstance(outer.p, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, nullptr), E_POINTER);
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
}

// Each kind of hold keeps the DLL loaded alone: a live factory, a server lock, a live object; only
// when all three are gone does can_unload give S_OK.
TEST(ClassFactory, CanUnloadOnlyWithoutObjectsFactoriesOrLocks) {
  Exports exports;
  ASSERT_NE(exports.can_unload, nullptr);
  EXPECT_EQ(exports.can_unload(), S_OK);

  Ptr<IClassFactory> factory;
  ASSERT_EQ(exports.get_class_object(kClsid, IID_IClassFactory, factory.out()), S_OK);
  EXPECT_EQ(exports.can_unload(), S_FALSE) << "a live factory";
  ASSERT_EQ(factory->LockServer(TRUE), S_OK);
  Ptr<IDispatch> object;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, object.out()), S_OK);
  // The lock belongs to the server, so releasing the factory leaves both the lock and the object
  // in place.
  factory.reset();
  EXPECT_EQ(exports.can_unload(), S_FALSE) << "a lock and an object";
  object.reset();
  EXPECT_EQ(exports.can_unload(), S_FALSE) << "a lock";

  // A new factory is needed to drop the lock, since the first one was released.
  ASSERT_EQ(exports.get_class_object(kClsid, IID_IClassFactory, factory.out()), S_OK);
  ASSERT_EQ(factory->LockServer(FALSE), S_OK);
  factory.reset();
  EXPECT_EQ(exports.can_unload(), S_OK);

  // Expects COM to load the same module that exports holds, so that the object counts against the
  // same can_unload.
  ASSERT_EQ(CoCreateInstance(kClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.out()),
            S_OK);
  EXPECT_EQ(exports.can_unload(), S_FALSE) << "an object made through the registration";
  object.reset();
  EXPECT_EQ(exports.can_unload(), S_OK);
}

}  // namespace

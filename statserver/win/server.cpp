// The in-process server: the class factory of MathInterface, the type library held by the module,
// and the four exports DllGetClassObject, DllCanUnloadNow, DllRegisterServer, DllUnregisterServer.

#include "server.h"

#include <atomic>
#include <new>

#include "Math.h"
#include "math_interface.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace statserver {

namespace {

std::atomic<long> live_objects{0};
std::atomic<long> factory_references{0};
std::atomic<ITypeLib*> type_library{nullptr};

constexpr wchar_t kProgId[] = L"Math.MathInterface";
constexpr wchar_t kDescription[] = L"MathInterface Object";

// Every creation request makes a new object; references to the factory keep the module loaded.
class MathInterfaceFactory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
      *object = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    CountFactory(true);
    return 2;
  }
  ULONG STDMETHODCALLTYPE Release() override {
    CountFactory(false);
    return 1;
  }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return TMathInterface::Create(iid, object);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    CountFactory(lock != FALSE);
    return S_OK;
  }
};

MathInterfaceFactory factory;

std::wstring GuidText(REFGUID guid) {
  wchar_t text[40];
  StringFromGUID2(guid, text, 40);
  return text;
}

// Writes key\name = value under HKEY_CLASSES_ROOT (name null: the key's default value).
bool WriteKey(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const LONG status = RegSetValueExW(handle, name, 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(handle);
  return status == ERROR_SUCCESS;
}

bool DeleteKey(const std::wstring& key) {
  const LONG status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) {
    RegDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
    return true;
  }
  return false;
}

// On 64-bit Windows a 32-bit and a 64-bit build may be registered side by side: each has its own
// view of the class key, while the ProgID and the type library's key (one entry per target) are
// shared.
#ifdef _WIN64
constexpr REGSAM kOtherView = KEY_WOW64_32KEY;
#else
constexpr REGSAM kOtherView = KEY_WOW64_64KEY;  // ignored on 32-bit Windows: then it is our own
#endif

bool KeyExists(const std::wstring& key, REGSAM view) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ | view, &handle) != ERROR_SUCCESS)
    return false;
  RegCloseKey(handle);
  return true;
}

// The key of this build's own type-library entry (its target and locale).
std::wstring TypeLibEntry(const TLIBATTR& attributes) {
  wchar_t entry[64];
  swprintf(entry, 64, L"\\%x.%x\\%lx\\%ls", attributes.wMajorVerNum, attributes.wMinorVerNum,
           static_cast<unsigned long>(attributes.lcid),
           attributes.syskind == SYS_WIN64 ? L"win64" : L"win32");
  return L"TypeLib\\" + GuidText(attributes.guid) + entry;
}

}  // namespace

void CountObject(bool alive) { alive ? ++live_objects : --live_objects; }
void CountFactory(bool held) { held ? ++factory_references : --factory_references; }
bool ServerInUse() { return live_objects > 0 || factory_references > 0; }

std::wstring ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path.data(),
                                            static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

HRESULT ServerTypeLib(ITypeLib** library) {
  *library = type_library.load();
  if (*library) return S_OK;
  ITypeLib* loaded = nullptr;
  const HRESULT status = LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, &loaded);
  if (FAILED(status)) return status;
  ITypeLib* expected = nullptr;
  if (!type_library.compare_exchange_strong(expected, loaded)) {
    loaded->Release();  // another thread was first
    loaded = expected;
  }
  *library = loaded;
  return S_OK;
}

}  // namespace statserver

using namespace statserver;

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (clsid != CLSID_MathInterface) return CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(iid, object);
}

STDAPI DllCanUnloadNow() { return ServerInUse() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() {
  ITypeLib* library = nullptr;
  if (FAILED(ServerTypeLib(&library))) return E_FAIL;
  std::wstring path = ModulePath();
  std::wstring directory = path.substr(0, path.find_last_of(L"\\/"));
  if (FAILED(RegisterTypeLib(library, path.data(), directory.data()))) return E_FAIL;

  const std::wstring clsid = GuidText(CLSID_MathInterface);
  const std::wstring key = L"CLSID\\" + clsid;
  const bool written =
      WriteKey(key, nullptr, kDescription) &&
      WriteKey(key + L"\\InprocServer32", nullptr, path) &&
      WriteKey(key + L"\\InprocServer32", L"ThreadingModel", L"Apartment") &&
      WriteKey(key + L"\\ProgID", nullptr, kProgId) &&
      WriteKey(key + L"\\TypeLib", nullptr, GuidText(LIBID_Math)) &&
      WriteKey(key + L"\\Version", nullptr, L"1.0") &&
      WriteKey(kProgId, nullptr, kDescription) &&
      WriteKey(std::wstring(kProgId) + L"\\CLSID", nullptr, clsid);
  return written ? S_OK : E_FAIL;
}

STDAPI DllUnregisterServer() {
  ITypeLib* library = nullptr;
  if (SUCCEEDED(ServerTypeLib(&library))) {
    // Older automation libraries lack UnRegisterTypeLib: then the library stays registered.
    using Unregister = HRESULT(WINAPI*)(REFGUID, WORD, WORD, LCID, SYSKIND);
    HMODULE automation = GetModuleHandleW(L"oleaut32.dll");
    auto unregister = automation ? reinterpret_cast<Unregister>(reinterpret_cast<void*>(
                                       GetProcAddress(automation, "UnRegisterTypeLib")))
                                 : nullptr;
    TLIBATTR* attributes = nullptr;
    if (unregister && SUCCEEDED(library->GetLibAttr(&attributes))) {
      // Only this build's own entry: asked for a missing win64 entry, the automation library
      // falls back to the win32 one, which belongs to the other build.
      if (KeyExists(TypeLibEntry(*attributes), 0)) {
        unregister(attributes->guid, attributes->wMajorVerNum, attributes->wMinorVerNum,
                   attributes->lcid, attributes->syskind);
      }
      library->ReleaseTLibAttr(attributes);
    }
  }
  const std::wstring key = L"CLSID\\" + GuidText(CLSID_MathInterface);
  if (!DeleteKey(key)) return E_FAIL;
  // The ProgID stays while the other build still serves the class.
  if (KeyExists(key, kOtherView)) return S_OK;
  return DeleteKey(kProgId) ? S_OK : E_FAIL;
}

#include "class_runtime.h"

namespace classrt {
namespace {

std::wstring GuidText(const GUID& guid) {
  wchar_t text[39];
  StringFromGUID2(guid, text, 39);
  return text;
}

std::wstring ProgId(const ServerData& server, const ClassEntry& entry) {
  return std::wstring(server.project) + L"." + entry.name;
}

// Sets one string value (nullptr: the key's default value) under HKEY_CLASSES_ROOT.
HRESULT SetValue(const std::wstring& key_path, const wchar_t* name, const std::wstring& value) {
  HKEY key = nullptr;
  LONG rc = RegCreateKeyExW(HKEY_CLASSES_ROOT, key_path.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                            nullptr, &key, nullptr);
  if (rc != ERROR_SUCCESS) return HRESULT_FROM_WIN32(rc);
  rc = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                      static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return HRESULT_FROM_WIN32(rc);
}

HRESULT DeleteTree(const std::wstring& key_path) {
  LONG rc = RegDeleteTreeW(HKEY_CLASSES_ROOT, key_path.c_str());
  if (rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND) return S_OK;
  rc = RegDeleteKeyW(HKEY_CLASSES_ROOT, key_path.c_str());  // the tree is empty by now
  return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND ? S_OK : HRESULT_FROM_WIN32(rc);
}

HRESULT WriteClassKeys(const ServerData& server, const ClassEntry& entry, const std::wstring& path) {
  const std::wstring prog_id = ProgId(server, entry);
  const std::wstring clsid_key = L"CLSID\\" + GuidText(*entry.clsid);
  const std::wstring version =
      std::to_wstring(server.major_version) + L"." + std::to_wstring(server.minor_version);
  struct Value {
    std::wstring key;
    const wchar_t* name;
    std::wstring text;
  };
  const Value values[] = {
      {clsid_key, nullptr, prog_id},
      {clsid_key + L"\\InprocServer32", nullptr, path},
      {clsid_key + L"\\ProgID", nullptr, prog_id},
      {clsid_key + L"\\TypeLib", nullptr, GuidText(*server.libid)},
      {clsid_key + L"\\VERSION", nullptr, version},
      {prog_id, nullptr, prog_id},
      {prog_id + L"\\CLSID", nullptr, GuidText(*entry.clsid)},
  };
  for (const Value& value : values) {
    HRESULT hr = SetValue(value.key, value.name, value.text);
    if (FAILED(hr)) return hr;
  }
  if (server.threading == Threading::Apartment)
    return SetValue(clsid_key + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
  return S_OK;
}

// On 64-bit Windows a 32-bit and a 64-bit build of the server may be registered side by side:
// each has its own view of the class keys, while the ProgID and the type library's key are shared,
// the type library with one entry per target (win32, win64).
#ifdef _WIN64
constexpr REGSAM kOtherView = KEY_WOW64_32KEY;
#else
constexpr REGSAM kOtherView = KEY_WOW64_64KEY;  // ignored on 32-bit Windows: then it is our own
#endif

// Whether the key exists under HKEY_CLASSES_ROOT in the given registry view (0: our own).
bool KeyExists(const std::wstring& key_path, REGSAM view) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key_path.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

bool RegisteredInOtherView(const GUID& clsid) {
  return KeyExists(L"CLSID\\" + GuidText(clsid) + L"\\InprocServer32", kOtherView);
}

// Removes this build's own entry of the type library (for its own target and locale) and nothing
// else; absent already is no error. The automation library is not asked for the entry: in a
// 64-bit process it falls back to the win32 one, which belongs to the other build.
HRESULT UnregisterOwnTypeLib(const ServerData& server) {
  const std::wstring path = ModulePath();
  if (path.empty()) return HRESULT_FROM_WIN32(GetLastError());
  ITypeLib* library = nullptr;
  HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library);
  if (FAILED(hr)) return hr;
  TLIBATTR* attributes = nullptr;
  hr = library->GetLibAttr(&attributes);
  if (SUCCEEDED(hr)) {
    wchar_t entry[64];
    swprintf(entry, 64, L"\\%x.%x\\%lx\\%ls", server.major_version, server.minor_version,
             static_cast<unsigned long>(attributes->lcid),
             attributes->syskind == SYS_WIN64 ? L"win64" : L"win32");
    if (KeyExists(L"TypeLib\\" + GuidText(*server.libid) + entry, 0)) {
      hr = UnRegisterTypeLib(*server.libid, server.major_version, server.minor_version,
                             attributes->lcid, attributes->syskind);
    }
    library->ReleaseTLibAttr(attributes);
  }
  library->Release();
  return hr;
}

}  // namespace

HRESULT RegisterServer(const ServerData& server) {
  const std::wstring path = ModulePath();
  if (path.empty()) return HRESULT_FROM_WIN32(GetLastError());
  for (std::size_t i = 0; i < server.class_count; ++i) {
    HRESULT hr = WriteClassKeys(server, server.classes[i], path);
    if (FAILED(hr)) return hr;
  }
  ITypeLib* library = nullptr;
  HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library);
  if (FAILED(hr)) return hr;
  hr = RegisterTypeLib(library, const_cast<LPOLESTR>(path.c_str()),
                       const_cast<LPOLESTR>(server.help_directory));
  library->Release();
  return hr;
}

HRESULT UnregisterServer(const ServerData& server) {
  HRESULT result = S_OK;
  for (std::size_t i = 0; i < server.class_count; ++i) {
    const ClassEntry& entry = server.classes[i];
    HRESULT hr = DeleteTree(L"CLSID\\" + GuidText(*entry.clsid));
    // The ProgID is shared by both views: it stays while the other build still serves the class.
    if (SUCCEEDED(hr) && !RegisteredInOtherView(*entry.clsid)) hr = DeleteTree(ProgId(server, entry));
    if (SUCCEEDED(result)) result = hr;
  }
  HRESULT hr = UnregisterOwnTypeLib(server);
  return SUCCEEDED(result) ? hr : result;
}

}  // namespace classrt

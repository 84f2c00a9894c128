#include "class_runtime.h"

namespace classrt {

HRESULT LoadTypeInfo(REFIID iid, ITypeInfo** dispatch_info, ITypeInfo** interface_info) {
  *dispatch_info = nullptr;
  *interface_info = nullptr;
  std::wstring path = ModulePath();
  if (path.empty()) return HRESULT_FROM_WIN32(GetLastError());

  // Loading by path reads resource TYPELIB 1; oleaut32 keeps loaded libraries cached.
  ITypeLib* library = nullptr;
  HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library);
  if (FAILED(hr)) return hr;
  ITypeInfo* info = nullptr;
  hr = library->GetTypeInfoOfGuid(iid, &info);
  library->Release();
  if (FAILED(hr)) return hr;

  // A dual interface is described twice: as a dispinterface and, behind
  // implemented type -1, as the virtual table that Invoke calls through.
  HREFTYPE table = 0;
  hr = info->GetRefTypeOfImplType(static_cast<UINT>(-1), &table);
  if (SUCCEEDED(hr)) hr = info->GetRefTypeInfo(table, interface_info);
  if (FAILED(hr)) {
    info->Release();
    return hr;
  }
  *dispatch_info = info;
  return S_OK;
}

}  // namespace classrt

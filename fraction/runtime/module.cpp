/*
 * Keeps the module handle and the count of references held by objects, factories and server locks,
 * which CanUnloadNow and ModulePath read.
 */
#include "class_runtime.h"

namespace classrt {
namespace {

HMODULE module_handle = nullptr;
LONG module_references = 0;

}  // namespace

BOOL LibraryMain(HINSTANCE module, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    module_handle = module;
    DisableThreadLibraryCalls(module);
  }
  return TRUE;
}

void AddModuleReference() { InterlockedIncrement(&module_references); }

void ReleaseModuleReference() { InterlockedDecrement(&module_references); }

HRESULT CanUnloadNow(const ServerData&) {
  // A compare-exchange of 0 with 0 changes nothing and reads the count atomically.
  return InterlockedCompareExchange(&module_references, 0, 0) == 0 ? S_OK : S_FALSE;
}

std::wstring ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(module_handle, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    // On truncation the returned length equals the buffer size, so 260 characters grow to 520 and
    // the call repeats.
    path.resize(path.size() * 2);  // truncated: try a larger buffer
  }
}

}  // namespace classrt

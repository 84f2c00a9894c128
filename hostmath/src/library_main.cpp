// The library's entry point: runs after the run-time's static initialisation on load, and on
// unload.

#include "module_entry_point.h"

#if defined(_WIN32)

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      return ModuleEntryPoint(instance, LoadEvent::kProcessAttach);
    case DLL_PROCESS_DETACH:
      return ModuleEntryPoint(instance, LoadEvent::kProcessDetach);
    case DLL_THREAD_ATTACH:
      return ModuleEntryPoint(instance, LoadEvent::kThreadAttach);
    default:
      return ModuleEntryPoint(instance, LoadEvent::kThreadDetach);
  }
}

#else

#include <dlfcn.h>

namespace {

// The load address of this library stands for its instance handle. The loader here cannot
// refuse a library whose start-up fails: the module then stays loaded without registration.
void* Instance() {
  static const char anchor = 0;
  Dl_info info{};
  return dladdr(&anchor, &info) ? info.dli_fbase : nullptr;
}

__attribute__((constructor)) void AttachProcess() {
  ModuleEntryPoint(Instance(), LoadEvent::kProcessAttach);
}

__attribute__((destructor)) void DetachProcess() {
  ModuleEntryPoint(Instance(), LoadEvent::kProcessDetach);
}

}  // namespace

#endif

/*
 * Wraps the platform loader in one owning object; a failed load leaves handle_ null with the
 * reason in error_, which makes Find return null and the destructor free nothing.
 */
#include "library_loader.h"

#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

LibraryLoader::LibraryLoader(const std::string& path) {
#if defined(_WIN32)
  handle_ = reinterpret_cast<void*>(LoadLibraryA(path.c_str()));
  if (!handle_) error_ = "LoadLibrary failed with error " + std::to_string(GetLastError());
#else
  // RTLD_NOW resolves every symbol at load, so an unresolved one fails here.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) error_ = dlerror();
#endif
}

LibraryLoader::~LibraryLoader() {
  if (!handle_) return;
#if defined(_WIN32)
  FreeLibrary(static_cast<HMODULE>(handle_));
#else
  dlclose(handle_);
#endif
}

void* LibraryLoader::Find(const char* name) const {
  if (!handle_) return nullptr;
#if defined(_WIN32)
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
#else
  return dlsym(handle_, name);
#endif
}

namespace {
std::string& LibraryPath() {
  // Built on first use, so main may replace it before any test reads it.
  static std::string path = HOSTMATH_LIBRARY_PATH;
  return path;
}
}  // namespace

const std::string& HostMathLibraryPath() { return LibraryPath(); }
void SetHostMathLibraryPath(std::string path) { LibraryPath() = std::move(path); }

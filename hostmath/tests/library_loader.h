#pragma once

#include <string>

// Loads a shared library at run time and unloads it on destruction (dlopen on POSIX,
// LoadLibrary on Windows), so the tests reach the module exactly as its host does.
class LibraryLoader {
 public:
  explicit LibraryLoader(const std::string& path);
  ~LibraryLoader();
  LibraryLoader(const LibraryLoader&) = delete;
  LibraryLoader& operator=(const LibraryLoader&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  const std::string& Error() const { return error_; }

  // Address of an exported name, or null.
  void* Find(const char* name) const;

 private:
  void* handle_ = nullptr;
  std::string error_;
};

// The library path for this run: the first non-flag argument, else the one built in.
const std::string& HostMathLibraryPath();
void SetHostMathLibraryPath(std::string path);

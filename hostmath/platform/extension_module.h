#pragma once

// Registration of an extension library with the application framework that it shares with its
// host. The library's entry point initialises its ExtensionModule record when the library is
// loaded, creates one ExtensionLibrary object from it (which the framework then owns), and ends
// the record when the library is unloaded.

#include <cstddef>

struct ExtensionModule {
  bool initialized = false;
  void* instance = nullptr;  // the loaded library's instance handle
};

// Initialises the record for the library loaded at instance. Fails (false) when instance is
// null or the record is already initialised; the record is then left as it was.
bool InitExtensionModule(ExtensionModule& module, void* instance);

// Ends the record: deletes the library objects made from it, or, with all set, every library
// object registered in the process. The record is no longer initialised.
void TermExtensionModule(ExtensionModule& module, bool all);

// The framework's object for one extension library. Construction registers it in a process-wide
// list that owns it from then on; TermExtensionModule deletes it. A system library is one that
// belongs to the framework itself.
class ExtensionLibrary {
 public:
  ExtensionLibrary(ExtensionModule& module, bool system);
  ExtensionLibrary(const ExtensionLibrary&) = delete;
  ExtensionLibrary& operator=(const ExtensionLibrary&) = delete;

  const ExtensionModule& Module() const { return module_; }
  bool IsSystem() const { return system_; }

  // Library objects registered from this record, or from any record when module is null.
  static std::size_t CountRegistered(const ExtensionModule* module);

 private:
  friend void TermExtensionModule(ExtensionModule& module, bool all);
  ~ExtensionLibrary() = default;

  ExtensionModule& module_;
  bool system_;
  ExtensionLibrary* next_;
};

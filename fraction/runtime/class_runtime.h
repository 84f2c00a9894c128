// A small automation class runtime for in-process servers: module lifetime,
// class factories, registration and error reporting. A server describes its
// classes in a ServerData and passes it, with its own arguments, to the
// routines below from its four standard exports and its entry point.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <cstddef>
#include <string>

namespace classrt {

// Creates a new, independent object of one class and hands out `riid` of it.
using CreateFunction = HRESULT (*)(REFIID riid, void** object);

enum class Threading { Single, Apartment };

// The interfaces and the description are recorded here as the server states
// them; what clients see of them comes from the type library.
struct ClassEntry {
  const wchar_t* name;         // the programmatic identifier is "<project>.<name>"
  const CLSID* clsid;
  const IID* default_interface;
  const IID* event_interface;  // nullptr: the class raises no events
  CreateFunction create;
};

struct ServerData {
  const wchar_t* project;
  const wchar_t* description;
  const wchar_t* help_directory;  // registered with the type library; nullptr: none
  const GUID* libid;              // of the type library embedded as TYPELIB 1
  WORD major_version;
  WORD minor_version;
  const ClassEntry* classes;
  std::size_t class_count;
  Threading threading;
};

// Entry point work: remembers the module handle on attach. Always succeeds.
BOOL LibraryMain(HINSTANCE module, DWORD reason, void* reserved);

// Hands out a class factory for `clsid`. *object is null on failure;
// CLASS_E_CLASSNOTAVAILABLE for a class the server does not have, E_POINTER
// when `object` is null.
HRESULT GetClassObject(const ServerData& server, REFCLSID clsid, REFIID riid, void** object);

// S_OK when no object, class factory or server lock is alive, else S_FALSE.
HRESULT CanUnloadNow(const ServerData& server);

// Writes the classes (in-process server, threading model, ProgID, type
// library) and registers the embedded type library. Returns the first failure.
HRESULT RegisterServer(const ServerData& server);

// Removes what RegisterServer wrote; registrations already gone are no error.
HRESULT UnregisterServer(const ServerData& server);

// Every live object, factory and lock holds one module reference.
void AddModuleReference();
void ReleaseModuleReference();

// The full path of this module's file; empty if it cannot be read.
std::wstring ModulePath();

// Type information for `iid` from the module's embedded type library: the
// dispatch description and, for a dual interface, its virtual-table description.
HRESULT LoadTypeInfo(REFIID iid, ITypeInfo** dispatch_info, ITypeInfo** interface_info);

// Sets the thread's error information for `failure` (a description in
// English, `source`, interface `iid`) and returns `failure`.
HRESULT RaiseError(HRESULT failure, const wchar_t* source, REFIID iid);

}  // namespace classrt

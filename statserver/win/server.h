#pragma once
// What the server module keeps for its objects: the counts that DllCanUnloadNow reads, and the type
// library loaded from the module's own file.

#include <windows.h>
#include <oaidl.h>

#include <string>

namespace statserver {

// Counts of live objects and of references to the class factory (LockServer included).
void CountObject(bool alive);
void CountFactory(bool held);
bool ServerInUse();

// The module's file name, full path.
std::wstring ModulePath();

// The type library of the module (resource TYPELIB 1), loaded on first use and kept for the life of
// the module. Returns a failure status when it cannot be loaded; the caller does not release it.
HRESULT ServerTypeLib(ITypeLib** library);

}  // namespace statserver

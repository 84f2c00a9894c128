#pragma once

#include "extension_module.h"

// What the library does when it is loaded and unloaded, and as threads start and end.

enum class LoadEvent { kProcessAttach, kProcessDetach, kThreadAttach, kThreadDetach };

// Process attach registers the module as an extension library from its instance handle and
// fails (false) when that registration fails; process detach ends this module's registration.
// Everything else succeeds.
bool ModuleEntryPoint(void* instance, LoadEvent event);

// The module's registration record, for tests.
const ExtensionModule& ModuleExtensionRecord();

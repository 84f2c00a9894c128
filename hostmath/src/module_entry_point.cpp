#include "module_entry_point.h"

#include <new>

#include "extension_module.h"

namespace {

ExtensionModule extension_module;

}  // namespace

bool ModuleEntryPoint(void* instance, LoadEvent event) {
  switch (event) {
    case LoadEvent::kProcessAttach:
      if (!InitExtensionModule(extension_module, instance)) return false;
      // Owned by the framework from here on. Without it the module still loads: it only lacks
      // the framework's lookup of its resources, which it has none of.
      new (std::nothrow) ExtensionLibrary(extension_module, false);
      return true;
    case LoadEvent::kProcessDetach:
      TermExtensionModule(extension_module, false);
      return true;
    case LoadEvent::kThreadAttach:
    case LoadEvent::kThreadDetach:
      return true;
  }
  return true;
}

const ExtensionModule& ModuleExtensionRecord() { return extension_module; }

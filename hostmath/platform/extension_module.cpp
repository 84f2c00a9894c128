/*
 * Keeps every ExtensionLibrary in one process-wide singly linked list, pushed at the front by the
 * constructor; TermExtensionModule unlinks and deletes the entries made from a record, or all of
 * them, and CountRegistered walks the same list.
 */
#include "extension_module.h"

namespace {

// Newest first. A plain pointer, so the list outlives every static destructor of the process.
ExtensionLibrary* registered = nullptr;

}  // namespace

bool InitExtensionModule(ExtensionModule& module, void* instance) {
  if (!instance || module.initialized) return false;
  module.instance = instance;
  module.initialized = true;
  return true;
}

void TermExtensionModule(ExtensionModule& module, bool all) {
  // Walking a pointer to the link rather than to the node lets removal of the head and of a later
  // node take the same step.
  ExtensionLibrary** link = &registered;
  while (*link) {
    ExtensionLibrary* library = *link;
    if (all || &library->module_ == &module) {
      *link = library->next_;
      delete library;
    } else {
      link = &library->next_;
    }
  }
  module.initialized = false;
}

ExtensionLibrary::ExtensionLibrary(ExtensionModule& module, bool system)
    : module_(module), system_(system), next_(registered) {
  registered = this;
}

std::size_t ExtensionLibrary::CountRegistered(const ExtensionModule* module) {
  std::size_t count = 0;
  for (const ExtensionLibrary* library = registered; library; library = library->next_) {
    if (!module || &library->module_ == module) ++count;
  }
  return count;
}

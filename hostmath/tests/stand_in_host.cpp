/*
 * Plays the host's part for the tests: the constructor loads the library and resolves the seven
 * exports into the public pointers, adding each missing name to error_ so Ready() reports every
 * failure at once. FunTable copies the module's entries through get_fun_table, and Call finds a
 * name there and invokes its handler with the entry's id.
 */
#include "stand_in_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

StandInHost::StandInHost(const std::string& path) : library_(path) {
  if (!library_.Loaded()) {
    error_ = path + ": " + library_.Error();
    return;
  }
  Resolve(init_module, "QLN_InitModule");
  Resolve(exit_module, "QLN_ExitModule");
  Resolve(message, "QLN_Message");
  Resolve(get_module_info, "QLN_GetModuleInfo");
  Resolve(get_fun_table, "QLN_GetFunTable");
  Resolve(get_define_table, "QLN_GetDefineTable");
  Resolve(initialize, "QLN_Initialize");
}

template <typename Function>
void StandInHost::Resolve(Function*& function, const char* name) {
  function = reinterpret_cast<Function*>(library_.Find(name));
  if (!function) error_ += std::string(name) + " is not exported. ";
}

std::vector<StandInHost::Entry> StandInHost::FunTable() const {
  std::vector<Entry> entries;
  const FunTableEntry* record = get_fun_table();
  // The limit of 64 stops a table that lacks its terminator from being read without end.
  for (int i = 0; i < 64; ++i, ++record) {
    const Entry entry{record->name, record->handler, record->id};
    entries.push_back(entry);
    if (!entry.name && !entry.handler && entry.id == 0) break;
  }
  return entries;
}

ModuleValue StandInHost::Call(const std::string& name, const std::vector<ModuleArg>& args) const {
  for (const Entry& entry : FunTable()) {
    if (entry.name && name == entry.name) {
      // A heap array of exactly the records given, so that reading past it is caught.
      std::unique_ptr<ModuleArg[]> array(args.empty() ? nullptr : new ModuleArg[args.size()]);
      // With no arguments the array is null and the range empty, so nothing is copied and the
      // handler receives null.
      std::copy(args.begin(), args.end(), array.get());
      return entry.handler(array.get(), entry.id);
    }
  }
  ADD_FAILURE() << "no function table entry named " << name;
  return ModuleValue();
}

ModuleArg Arg(double number, std::uint32_t tag) {
  ModuleArg arg;
  arg.type = tag;
  arg.number = number;
  std::memset(arg.reserved, 0xA5, sizeof arg.reserved);
  return arg;
}

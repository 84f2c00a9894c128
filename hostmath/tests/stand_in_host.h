#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostmath.h"
#include "library_loader.h"

// What the host Quillon does with the module: loads it, takes the seven exports, reads the
// records through them and calls a script's function through its function table entry.
class StandInHost {
 public:
  explicit StandInHost(const std::string& path);

  // The library loaded and all seven exports were found; otherwise Error() says what failed.
  bool Ready() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  decltype(&QLN_InitModule) init_module = nullptr;
  decltype(&QLN_ExitModule) exit_module = nullptr;
  decltype(&QLN_Message) message = nullptr;
  decltype(&QLN_GetModuleInfo) get_module_info = nullptr;
  decltype(&QLN_GetFunTable) get_fun_table = nullptr;
  decltype(&QLN_GetDefineTable) get_define_table = nullptr;
  decltype(&QLN_Initialize) initialize = nullptr;

  // The function table up to and including its all-zero end (at most 64 entries are read),
  // copied field by field out of the module's packed records.
  struct Entry {
    const char* name;
    ModuleFunction handler;
    std::uint32_t id;
  };
  std::vector<Entry> FunTable() const;

  // Calls the entry named name as a script call would, with a fresh array of exactly these
  // argument records. Fails the test when no entry has that name.
  ModuleValue Call(const std::string& name, const std::vector<ModuleArg>& args) const;

 private:
  template <typename Function>
  void Resolve(Function*& function, const char* name);

  LibraryLoader library_;
  std::string error_;
};

// An argument record; the host's eight bytes are filled with a pattern the module must ignore.
ModuleArg Arg(double number, std::uint32_t tag = kNumberTag);

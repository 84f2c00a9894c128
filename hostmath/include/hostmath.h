#pragma once

// hostmath: a module of the host Quillon that lends fifteen mathematical functions to the host's
// scripts. The host loads the library, reads the records below through the exports and calls
// MathFunctionHandler through the entries of the function table.
//
// Every record is shared with the host field by field: the fields in the order given, packed to
// 4 bytes (so the double of a value follows its tag with no gap), texts zero-terminated. The
// 32-bit build gives the host's exact layout; the 64-bit builds keep order and packing, with
// pointers of 8 bytes.

#include <cstddef>
#include <cstdint>

#include "c_string.h"

#if defined(_WIN32)
#define QLN_CALL __cdecl
#define QLN_EXPORT
#else
#define QLN_CALL
#define QLN_EXPORT __attribute__((visibility("default")))
#endif

// Type tags of ModuleArg and ModuleValue.
inline constexpr std::uint32_t kNoValueTag = 0;
inline constexpr std::uint32_t kNumberTag = 0x1004;  // the tag of every result with a value

// The number tag group: bits 12 to 15 hold 1, the other bits are not looked at.
constexpr bool IsNumberTag(std::uint32_t tag) { return (tag & 0xF000u) == 0x1000u; }

#pragma pack(push, 4)

// One argument of a script call; the host passes a call's arguments as an array.
struct ModuleArg {
  std::uint32_t type;
  double number;             // read when type is in the number tag group
  std::uint8_t reserved[8];  // the host's; never read
};

// The result of a call. The caller provides its storage and owns it after the call; destroying
// it releases the text, which is all that it holds.
struct ModuleValue {
  std::uint32_t type = kNoValueTag;  // kNoValueTag (no result) or kNumberTag
  double number = 0.0;               // 0.0 without a result
  CString text;                      // empty in every value that this module makes
};

// The handler behind a function table entry: the call's argument records and the entry's
// function id. Not exported; the host finds it in the table.
using ModuleFunction = ModuleValue(QLN_CALL*)(const ModuleArg* args, std::uint32_t id);

struct FunTableEntry {
  const char* name;        // the name under which scripts call the function
  ModuleFunction handler;  // MathFunctionHandler in every entry
  std::uint32_t id;        // passed back to the handler
};

struct ModuleInfo {
  std::uint32_t leading_value;  // meaning defined by the host: 2
  const char* name;             // "Math"
  const char* version;          // "1.00"
  std::uint32_t language;       // 0x409, US English
  const char* description;      // "sin,cos,tan,log..."
  const char* author;
  const char* code;              // a capital letter and four digits
  std::uint32_t trailing_value;  // meaning defined by the host: 0
};

// The module defines nothing for the host's scripts: sixteen zero bytes.
struct DefineTable {
  std::uint8_t bytes[16];
};

#pragma pack(pop)

static_assert(offsetof(ModuleArg, number) == 4 && sizeof(ModuleArg) == 20);
static_assert(offsetof(ModuleValue, number) == 4 && offsetof(ModuleValue, text) == 12);
static_assert(sizeof(DefineTable) == 16);

#if defined(__i386__) || defined(_M_IX86)
// The host's 32-bit layout, every field 32 bits wide.
static_assert(sizeof(ModuleValue) == 16);
static_assert(sizeof(FunTableEntry) == 12 && offsetof(FunTableEntry, handler) == 4 &&
              offsetof(FunTableEntry, id) == 8);
static_assert(sizeof(ModuleInfo) == 32 && offsetof(ModuleInfo, name) == 4 &&
              offsetof(ModuleInfo, version) == 8 && offsetof(ModuleInfo, language) == 12 &&
              offsetof(ModuleInfo, description) == 16 && offsetof(ModuleInfo, author) == 20 &&
              offsetof(ModuleInfo, code) == 24 && offsetof(ModuleInfo, trailing_value) == 28);
#endif

// Function ids of the table, 1 to 15.
enum MathFunctionId : std::uint32_t {
  kSin = 1,
  kSinh,
  kCos,
  kCosh,
  kTan,
  kTanh,
  kFabs,
  kAcos,
  kAsin,
  kAtan,
  kAtan2,
  kExp,
  kLog,
  kLog10,
  kSqrt
};

// Evaluates function id on the first argument ("atan2": y first, x second) and returns the
// result with kNumberTag, whatever the evaluation gives (infinities and NaN included). Gives the
// no-result value (kNoValueTag, 0.0) for an id of 0 or above 15, a null args, or an argument
// outside the number tag group. Reads only the records that the function needs.
ModuleValue QLN_CALL MathFunctionHandler(const ModuleArg* args, std::uint32_t id);

extern "C" {

// Holds a non-zero handle as the host's handle for the module (replacing one held before);
// a zero handle changes nothing. Always true.
QLN_EXPORT bool QLN_CALL QLN_InitModule(void* host_handle);
// Always 0; the message is not read.
QLN_EXPORT std::int32_t QLN_CALL QLN_Message(std::uint32_t message);
// Always 0.
QLN_EXPORT std::int32_t QLN_CALL QLN_ExitModule();
// Always true.
QLN_EXPORT bool QLN_CALL QLN_Initialize();
// The module's records, valid while the library is loaded; the host neither writes nor frees
// them. The function table has sixteen entries, the last all zero.
QLN_EXPORT const ModuleInfo* QLN_CALL QLN_GetModuleInfo();
QLN_EXPORT const FunTableEntry* QLN_CALL QLN_GetFunTable();
QLN_EXPORT const DefineTable* QLN_CALL QLN_GetDefineTable();

}  // extern "C"

// The records that the host reads and the seven C exports.

#include "host_handle.h"
#include "hostmath.h"

// Compilation stops on a target whose bool is wider, since the two bool exports would then no
// longer return the single byte the host reads.
static_assert(sizeof(bool) == 1, "QLN_InitModule and QLN_Initialize return one byte");

namespace {

constexpr ModuleInfo kModuleInfo = {
    2, "Math", "1.00", 0x409, "sin,cos,tan,log...", "The hostmath team", "M1003", 0};

// Fifteen names share one handler and differ only by the id handed back with each call; the
// all-null entry marks the end, so the host stops reading there.
constexpr FunTableEntry kFunTable[16] = {
    {"sin", MathFunctionHandler, kSin},     {"sinh", MathFunctionHandler, kSinh},
    {"cos", MathFunctionHandler, kCos},     {"cosh", MathFunctionHandler, kCosh},
    {"tan", MathFunctionHandler, kTan},     {"tanh", MathFunctionHandler, kTanh},
    {"fabs", MathFunctionHandler, kFabs},   {"acos", MathFunctionHandler, kAcos},
    {"asin", MathFunctionHandler, kAsin},   {"atan", MathFunctionHandler, kAtan},
    {"atan2", MathFunctionHandler, kAtan2}, {"exp", MathFunctionHandler, kExp},
    {"log", MathFunctionHandler, kLog},     {"log10", MathFunctionHandler, kLog10},
    {"sqrt", MathFunctionHandler, kSqrt},   {nullptr, nullptr, 0}};

constexpr DefineTable kDefineTable = {};

// Set only by QLN_InitModule with a non-null handle and never cleared; HeldHostHandle reads it.
void* host_handle = nullptr;

}  // namespace

void* HeldHostHandle() { return host_handle; }

extern "C" {

bool QLN_CALL QLN_InitModule(void* handle) {
  // A null handle leaves the held one unchanged, and the call succeeds either way.
  if (handle) {
    host_handle = handle;
    // The module's own start-up would follow here; it has nothing to do.
  }
  return true;
}

std::int32_t QLN_CALL QLN_Message(std::uint32_t) { return 0; }

std::int32_t QLN_CALL QLN_ExitModule() { return 0; }

bool QLN_CALL QLN_Initialize() { return true; }

const ModuleInfo* QLN_CALL QLN_GetModuleInfo() { return &kModuleInfo; }

const FunTableEntry* QLN_CALL QLN_GetFunTable() { return kFunTable; }

const DefineTable* QLN_CALL QLN_GetDefineTable() { return &kDefineTable; }

}  // extern "C"

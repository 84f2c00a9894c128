// Helpers of the automation client tests: the identifiers the server must
// carry, owning wrappers of VARIANT and interface pointers, and a comparison
// of variants that names both sides when it fails.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <string>

extern const GUID kLibid;
extern const GUID kClsid;
extern const GUID kIid;
extern const GUID kStdole;

// A VARIANT that clears itself.
struct Var {
  VARIANT v;
  Var() { VariantInit(&v); }
  Var(const Var& other) : Var() { VariantCopy(&v, const_cast<VARIANT*>(&other.v)); }
  Var& operator=(const Var&) = delete;
  ~Var() { VariantClear(&v); }
  VARIANT* operator&() { return &v; }
};

Var I4(LONG value);
Var R8(double value);
Var Str(const wchar_t* value);
Var Cy(LONGLONG ten_thousandths);
Var Date(double days);
Var Null();
Var Empty();

// "vt <type> <value as text>", ASCII only.
std::string Show(const VARIANT& value);

// Same type and, where there is one, the same value.
::testing::AssertionResult Same(const VARIANT& actual, const VARIANT& expected);

template <class T>
struct Ptr {
  T* p = nullptr;
  Ptr() = default;
  Ptr(const Ptr&) = delete;
  ~Ptr() { reset(); }
  void reset() {
    if (p != nullptr) p->Release();
    p = nullptr;
  }
  T* operator->() const { return p; }
  T** operator&() { return &p; }
  void** out() { return reinterpret_cast<void**>(&p); }
};

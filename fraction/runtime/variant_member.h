// The accessors of a VARIANT member of an automation object and of VARIANT
// arguments passed by reference.
#pragma once

#include <windows.h>
#include <oleauto.h>

namespace classrt {

// Property get: copies `member` into *value (which need not be initialised).
// E_POINTER when `value` is null.
HRESULT GetVariantMember(VARIANT& member, VARIANT* value);

// Property put and putref: store the value given. A reference to a variant is
// followed, so the member never points into the caller's variable. On failure,
// or E_POINTER for a null `value`, the member is unchanged.
HRESULT PutVariantMember(VARIANT& member, VARIANT* value);
HRESULT PutRefVariantMember(VARIANT& member, VARIANT* value);

// The variant that an argument designates: a variant holding a reference to a
// variant is followed to it. Nothing is copied. Null for a null reference.
VARIANT* ByRefTarget(VARIANT* argument);

// One operand of the variant arithmetic, bound to an argument. A reference to
// a variant is followed in place (ByRefTarget); a reference to a typed value
// (VT_BYREF | VT_I4 ...), which the arithmetic refuses, is read into a copy of
// its own. The argument is never changed.
class Operand {
 public:
  Operand() { VariantInit(&copy_); }
  Operand(const Operand&) = delete;
  Operand& operator=(const Operand&) = delete;
  ~Operand() { VariantClear(&copy_); }

  // E_POINTER for a null argument or reference; the failure of the copy otherwise.
  HRESULT Bind(VARIANT* argument);
  VARIANT* get() const { return value_; }

 private:
  VARIANT copy_;
  VARIANT* value_ = nullptr;
};

// Releases the old content of `target` and moves `source` into it without a
// copy; `source` is left empty.
void MoveVariant(VARIANT& target, VARIANT& source);

}  // namespace classrt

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

// Releases the old content of `target` and moves `source` into it without a
// copy; `source` is left empty.
void MoveVariant(VARIANT& target, VARIANT& source);

}  // namespace classrt

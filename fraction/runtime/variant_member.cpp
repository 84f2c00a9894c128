/*
 * Implements the variant member accessors and operand binding. A put copies into a local first and
 * then hands it over with MoveVariant, so the member changes only on success.
 */
#include "variant_member.h"

namespace classrt {

HRESULT GetVariantMember(VARIANT& member, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  VariantInit(value);
  return VariantCopy(value, &member);
}

HRESULT PutVariantMember(VARIANT& member, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  VARIANT stored;
  VariantInit(&stored);
  HRESULT hr = VariantCopyInd(&stored, value);
  if (FAILED(hr)) return hr;
  MoveVariant(member, stored);
  return S_OK;
}

HRESULT PutRefVariantMember(VARIANT& member, VARIANT* value) {
  return PutVariantMember(member, value);
}

VARIANT* ByRefTarget(VARIANT* argument) {
  if (argument != nullptr && V_VT(argument) == (VT_BYREF | VT_VARIANT))
    return V_VARIANTREF(argument);
  return argument;
}

HRESULT Operand::Bind(VARIANT* argument) {
  value_ = ByRefTarget(argument);
  if (value_ == nullptr) return E_POINTER;
  // A plain value, or a variant reached through a variant reference, is used in place without a
  // copy.
  if ((V_VT(value_) & VT_BYREF) == 0) return S_OK;
  if (V_BYREF(value_) == nullptr) return E_POINTER;
  HRESULT hr = VariantCopyInd(&copy_, value_);
  value_ = SUCCEEDED(hr) ? &copy_ : nullptr;
  return hr;
}

void MoveVariant(VARIANT& target, VARIANT& source) {
  VariantClear(&target);
  target = source;  // a bitwise move: ownership passes to target
  // Marking source empty keeps a later VariantClear of it from freeing what target now owns.
  V_VT(&source) = VT_EMPTY;
}

}  // namespace classrt

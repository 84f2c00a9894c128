/*
 * Turns each failed automation-library call into a PlatformError exception and reads a
 * one-dimensional SAFEARRAY held in a VARIANT. Element copies one element into a self-clearing
 * Variant according to the array's element type. Number, Row, AddProduct and AddTo all build on
 * Element. The arithmetic runs through VarMul, VarAdd and VarSub on the element's own type, then
 * converts the result to double.
 */
#include "variant_array.h"

#include <cstdio>

namespace statserver {

namespace {

std::string StatusText(HRESULT status) {
  char text[64];
  std::snprintf(text, sizeof text, "Automation error 0x%08lX", static_cast<unsigned long>(status));
  return text;
}

}  // namespace

PlatformError::PlatformError(HRESULT status) : std::runtime_error(StatusText(status)), status_(status) {}

void Check(HRESULT status) {
  if (FAILED(status)) throw PlatformError(status);
}

Variant::Variant(const Variant& other) {
  VariantInit(&v_);
  Check(VariantCopy(&v_, const_cast<VARIANT*>(&other.v_)));
}

VARIANT Variant::Release() {
  VARIANT out = v_;
  // Reinitialising hands any BSTR or interface over to the caller; without it the destructor's
  // VariantClear would free what the caller now holds.
  VariantInit(&v_);
  return out;
}

double Variant::ToDouble() const {
  Variant d;
  Check(VariantChangeType(&d, const_cast<VARIANT*>(&v_), 0, VT_R8));
  return V_R8(d.get());
}

VariantArray::VariantArray(const VARIANT& source) {
  // VariantCopyInd follows a VT_BYREF source to its target, so value_ holds its own copy.
  Check(VariantCopyInd(value_.get(), const_cast<VARIANT*>(&source)));
}

SAFEARRAY* VariantArray::Array() const {
  const VARIANT* v = value_.get();
  if (!(V_VT(v) & VT_ARRAY) || V_ARRAY(v) == nullptr) throw PlatformError(DISP_E_TYPEMISMATCH);
  return V_ARRAY(v);
}

long VariantArray::HighBound() const {
  LONG bound = 0;
  // Only the upper bound is returned; the lower bound is not read and need not be zero.
  Check(SafeArrayGetUBound(Array(), 1, &bound));
  return bound;
}

Variant VariantArray::Element(long i) const {
  SAFEARRAY* array = Array();
  // One index addresses only a one-dimensional array.
  if (SafeArrayGetDim(array) != 1) throw PlatformError(DISP_E_BADINDEX);
  VARTYPE type = VT_EMPTY;
  Check(SafeArrayGetVartype(array, &type));
  LONG index = i;
  Variant element;
  switch (type) {
    case VT_VARIANT: {
      Variant held;
      Check(SafeArrayGetElement(array, &index, held.get()));
      // A stored VARIANT may itself be by reference, so it is dereferenced again.
      Check(VariantCopyInd(element.get(), held.get()));
      return element;
    }
    case VT_DECIMAL:
      // A DECIMAL fills the whole VARIANT, its reserved word included.
      Check(SafeArrayGetElement(array, &index, &V_DECIMAL(element.get())));
      V_VT(element.get()) = VT_DECIMAL;
      return element;
    case VT_I1: case VT_UI1: case VT_I2: case VT_UI2: case VT_I4: case VT_UI4: case VT_INT:
    case VT_UINT: case VT_I8: case VT_UI8: case VT_R4: case VT_R8: case VT_CY: case VT_DATE:
    case VT_BOOL: case VT_ERROR: case VT_BSTR: case VT_UNKNOWN: case VT_DISPATCH:
      // SafeArrayGetElement writes only the value bytes at the start of the value union, so the
      // type tag is set afterwards.
      Check(SafeArrayGetElement(array, &index, &V_UI1(element.get())));
      V_VT(element.get()) = type;
      return element;
    default:
      throw PlatformError(DISP_E_BADVARTYPE);
  }
}

double VariantArray::Number(long i) const { return Element(i).ToDouble(); }

// A non-array element is accepted here, but any later read of the returned array throws
// DISP_E_TYPEMISMATCH.
VariantArray VariantArray::Row(long i) const { return VariantArray(*Element(i).get()); }

double VariantArray::AddProduct(double sum, double factor, long i) const {
  Variant element = Element(i);
  Variant f(factor), s(sum), product, total;
  // Multiplying in the element's own type lets the library apply its rules, such as currency
  // arithmetic, before the single conversion to double.
  Check(VarMul(&f, &element, &product));
  Check(VarAdd(&s, &product, &total));
  return total.ToDouble();
}

double VariantArray::AddTo(double value, long i) const {
  Variant element = Element(i);
  Variant v(value), total;
  Check(VarAdd(&v, &element, &total));
  return total.ToDouble();
}

double VariantArray::SubtractProduct(double s, double x, double a) {
  Variant vs(s), vx(x), va(a), product, difference;
  Check(VarMul(&vx, &va, &product));
  Check(VarSub(&vs, &product, &difference));
  return difference.ToDouble();
}

}  // namespace statserver

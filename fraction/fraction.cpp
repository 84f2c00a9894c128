/*
 * Implements the Fraction automation object. Num and Den go through the runtime's variant-member
 * accessors. Add, Sbt, Mul and Div all funnel into Combine, which binds both arguments as
 * operands, applies one of the automation library's variant arithmetic routines and moves the
 * result into Num, while failures reach the client as error information with this class's source.
 */
#include "fraction.h"

#include "runtime/variant_member.h"

namespace {

// The source that a client sees in the error information of a failed method.
constexpr wchar_t kErrorSource[] = L"Math.Fraction";

}  // namespace

// Both members start as VT_EMPTY so that the destructor and the first put may pass them to
// VariantClear.
Fraction::Fraction() {
  VariantInit(&Num);
  VariantInit(&Den);
}

Fraction::~Fraction() {
  VariantClear(&Num);
  VariantClear(&Den);
}

STDMETHODIMP Fraction::get_Num(VARIANT* value) { return classrt::GetVariantMember(Num, value); }
STDMETHODIMP Fraction::put_Num(VARIANT* value) { return classrt::PutVariantMember(Num, value); }
STDMETHODIMP Fraction::putref_Num(VARIANT* value) {
  return classrt::PutRefVariantMember(Num, value);
}
STDMETHODIMP Fraction::get_Den(VARIANT* value) { return classrt::GetVariantMember(Den, value); }
STDMETHODIMP Fraction::put_Den(VARIANT* value) { return classrt::PutVariantMember(Den, value); }
STDMETHODIMP Fraction::putref_Den(VARIANT* value) {
  return classrt::PutRefVariantMember(Den, value);
}

STDMETHODIMP Fraction::Add(VARIANT* NUm2, VARIANT* Den2) { return Combine(VarAdd, NUm2, Den2); }
STDMETHODIMP Fraction::Sbt(VARIANT* NUm2, VARIANT* Den2) { return Combine(VarSub, NUm2, Den2); }
STDMETHODIMP Fraction::Mul(VARIANT* NUm2, VARIANT* Den2) { return Combine(VarMul, NUm2, Den2); }
STDMETHODIMP Fraction::Div(VARIANT* NUm2, VARIANT* Den2) { return Combine(VarDiv, NUm2, Den2); }

HRESULT Fraction::Combine(Operation operation, VARIANT* NUm2, VARIANT* Den2) {
  classrt::Operand left, right;
  HRESULT hr = left.Bind(NUm2);
  if (SUCCEEDED(hr)) hr = right.Bind(Den2);
  if (FAILED(hr)) return classrt::RaiseError(hr, kErrorSource, __uuidof(_Fraction));

  // The result stays in a local until the operation succeeds, so a failure leaves Num as it was.
  VARIANT result;
  VariantInit(&result);
  hr = operation(left.get(), right.get(), &result);
  if (FAILED(hr)) {
    VariantClear(&result);
    return classrt::RaiseError(hr, kErrorSource, __uuidof(_Fraction));
  }
  classrt::MoveVariant(Num, result);
  return S_OK;
}

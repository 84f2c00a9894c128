// The automation class Fraction: two variant properties, Num and Den, and four
// methods that each combine two variant arguments into Num.
#pragma once

#include "Math_h.h"
#include "runtime/dispatch_object.h"

class Fraction final : public classrt::DispatchObject<_Fraction> {
 public:
  Fraction();
  ~Fraction() override;

  STDMETHODIMP get_Num(VARIANT* value) override;
  STDMETHODIMP put_Num(VARIANT* value) override;
  STDMETHODIMP putref_Num(VARIANT* value) override;
  STDMETHODIMP get_Den(VARIANT* value) override;
  STDMETHODIMP put_Den(VARIANT* value) override;
  STDMETHODIMP putref_Den(VARIANT* value) override;

  // Num = NUm2 + Den2, NUm2 - Den2, NUm2 * Den2, NUm2 / Den2 (always a
  // floating-point division), by the automation library's variant arithmetic.
  // The arguments are read only; Den is not touched. When the operation fails
  // Num keeps its value and its failure is returned with error information.
  // E_POINTER when either argument is null.
  STDMETHODIMP Add(VARIANT* NUm2, VARIANT* Den2) override;
  STDMETHODIMP Sbt(VARIANT* NUm2, VARIANT* Den2) override;
  STDMETHODIMP Mul(VARIANT* NUm2, VARIANT* Den2) override;
  STDMETHODIMP Div(VARIANT* NUm2, VARIANT* Den2) override;

 private:
  using Operation = HRESULT(STDAPICALLTYPE*)(VARIANT* left, VARIANT* right, VARIANT* result);
  HRESULT Combine(Operation operation, VARIANT* NUm2, VARIANT* Den2);

  VARIANT Num;
  VARIANT Den;
};

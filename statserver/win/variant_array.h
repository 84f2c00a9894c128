#pragma once
// Argument arrays read through the automation library: the core's array interface
// (core/work_arrays.h) over a VARIANT holding a one-dimensional SAFEARRAY.

#include <windows.h>
#include <oleauto.h>

#include <stdexcept>

namespace statserver {

// A failed call of the automation library, with its status.
class PlatformError : public std::runtime_error {
 public:
  explicit PlatformError(HRESULT status);
  HRESULT status() const { return status_; }

 private:
  HRESULT status_;
};

// Throws PlatformError for a failure status.
void Check(HRESULT status);

// A VARIANT that clears itself.
class Variant {
 public:
  Variant() { VariantInit(&v_); }
  explicit Variant(double value) {
    VariantInit(&v_);
    V_VT(&v_) = VT_R8;
    V_R8(&v_) = value;
  }
  Variant(const Variant& other);
  Variant& operator=(const Variant&) = delete;
  ~Variant() { VariantClear(&v_); }

  VARIANT* get() { return &v_; }
  const VARIANT* get() const { return &v_; }
  VARIANT* operator&() { return &v_; }
  // Hands the value over to the caller, leaving this empty.
  VARIANT Release();
  double ToDouble() const;  // the automation library's conversion to VT_R8

 private:
  VARIANT v_;
};

class VariantArray {
 public:
  // Keeps a dereferenced copy of source; an argument passed by reference is never changed.
  explicit VariantArray(const VARIANT& source);

  long HighBound() const;
  double Number(long i) const;
  VariantArray Row(long i) const;
  double AddProduct(double sum, double factor, long i) const;
  double AddTo(double value, long i) const;
  static double SubtractProduct(double s, double x, double a);

 private:
  SAFEARRAY* Array() const;
  Variant Element(long i) const;

  Variant value_;
};

}  // namespace statserver

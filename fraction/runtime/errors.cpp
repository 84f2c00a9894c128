/*
 * Fills the thread's error information for a failed method. RaiseError builds an error object with
 * the interface, the source and an English text chosen by Describe, installs it with SetErrorInfo
 * and returns the failure unchanged.
 */
#include "class_runtime.h"

namespace classrt {
namespace {

const wchar_t* Describe(HRESULT failure) {
  switch (failure) {
    case DISP_E_DIVBYZERO: return L"Division by zero";
    case DISP_E_OVERFLOW: return L"Overflow";
    case DISP_E_TYPEMISMATCH: return L"Type mismatch";
    case DISP_E_BADVARTYPE: return L"Variable uses an Automation type not supported";
    case E_OUTOFMEMORY: return L"Out of memory";
    case E_POINTER: return L"Invalid pointer";
    default: return L"Automation error";
  }
}

}  // namespace

HRESULT RaiseError(HRESULT failure, const wchar_t* source, REFIID iid) {
  ICreateErrorInfo* create = nullptr;
  // When no error object can be made the failure is still returned, only without error
  // information.
  if (FAILED(CreateErrorInfo(&create))) return failure;
  create->SetGUID(iid);
  create->SetSource(const_cast<LPOLESTR>(source));
  create->SetDescription(const_cast<LPOLESTR>(Describe(failure)));
  IErrorInfo* info = nullptr;
  if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
    SetErrorInfo(0, info);
    info->Release();
  }
  create->Release();
  return failure;
}

}  // namespace classrt

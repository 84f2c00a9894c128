#pragma once
// The automation class MathInterface: the six methods of IMathInterface over the numerical core,
// IDispatch served from the module's type library, errors reported through IErrorInfo.

#include <windows.h>
#include <oaidl.h>

#include <atomic>

#include "Math.h"

namespace statserver {

class TMathInterface final : public IMathInterface, public ISupportErrorInfo {
 public:
  // Creates an object with one reference, or returns a failure status.
  static HRESULT Create(REFIID iid, void** object);

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument_error) override;

  // ISupportErrorInfo
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override;

  // IMathInterface: every method returns its result in Value, or fails with Value left empty and
  // the error's message available through GetErrorInfo.
  HRESULT STDMETHODCALLTYPE GausMaster(VARIANT AA, VARIANT AB, VARIANT* Value) override;
  HRESULT STDMETHODCALLTYPE Gaus(VARIANT AA, VARIANT AB, VARIANT* Value) override;
  HRESULT STDMETHODCALLTYPE RegresPolynom(LONG ARate, VARIANT AX, VARIANT AY,
                                          VARIANT* Value) override;
  HRESULT STDMETHODCALLTYPE RegresExtent(VARIANT AX, VARIANT AY, VARIANT* Value) override;
  HRESULT STDMETHODCALLTYPE RegresExp(VARIANT AX, VARIANT AY, VARIANT* Value) override;
  HRESULT STDMETHODCALLTYPE RegresExpExt(VARIANT AX, VARIANT AY, VARIANT* Value) override;

 private:
  TMathInterface();
  ~TMathInterface();
  HRESULT TypeInfo(ITypeInfo** info);

  std::atomic<ULONG> references_{1};
};

}  // namespace statserver

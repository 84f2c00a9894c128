/*
 * Exposes the numerical core as a COM automation object that implements the dual IMathInterface
 * and ISupportErrorInfo. Each of the six math methods runs its body inside MethodFrame. The body
 * reads its VARIANT arguments through VariantArray, calls the matching statserver core routine,
 * and packs the result as a SAFEARRAY with VectorToVariant or VariantList. Any exception is turned
 * by Fail into an HRESULT plus thread error information. The IDispatch methods fetch type info
 * from the module's type library and delegate to DispGetIDsOfNames and DispInvoke, which call back
 * through the vtable. Construction and destruction report to CountObject, and Create hands the
 * caller the only reference.
 */
#include "math_interface.h"

#include <new>
#include <string>
#include <vector>

#include "core/regression.h"
#include "server.h"
#include "variant_array.h"

namespace statserver {

namespace {

// Result of the solvers and of the polynomial fit: an array of doubles with bounds 0 to n.
VARIANT VectorToVariant(const std::vector<double>& values) {
  // The solvers and RegresPolynom return a VT_R8 array, which the client tests read as plain
  // doubles. The curve fits use VariantList instead.
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, values.size());
  if (!array) throw PlatformError(E_OUTOFMEMORY);
  Variant result;
  V_VT(result.get()) = VT_ARRAY | VT_R8;
  V_ARRAY(result.get()) = array;
  for (LONG i = 0; i < static_cast<LONG>(values.size()); ++i) {
    double value = values[i];
    Check(SafeArrayPutElement(array, &i, &value));
  }
  return result.Release();
}

// Result of the power and exponential fits: an array of Double variants with bounds 0 to n.
VARIANT VariantList(const std::vector<double>& values) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, values.size());
  if (!array) throw PlatformError(E_OUTOFMEMORY);
  Variant result;
  V_VT(result.get()) = VT_ARRAY | VT_VARIANT;
  V_ARRAY(result.get()) = array;
  for (LONG i = 0; i < static_cast<LONG>(values.size()); ++i) {
    Variant element(values[i]);
    Check(SafeArrayPutElement(array, &i, element.get()));
  }
  return result.Release();
}

// Makes message the calling thread's error information and returns status.
HRESULT Fail(HRESULT status, const std::string& message) {
  ICreateErrorInfo* create = nullptr;
  if (SUCCEEDED(CreateErrorInfo(&create))) {
    const std::wstring text(message.begin(), message.end());  // the messages are ASCII
    create->SetGUID(IID_IMathInterface);
    create->SetSource(const_cast<LPOLESTR>(L"Math.MathInterface"));
    create->SetDescription(const_cast<LPOLESTR>(text.c_str()));
    IErrorInfo* info = nullptr;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
      SetErrorInfo(0, info);
      info->Release();
    }
    create->Release();
  }
  return status;
}

// Every method runs its body here: Value is made empty first and written only with a complete
// result; whatever the body throws becomes a failure status with its message.
template <class Body>
HRESULT MethodFrame(VARIANT* value, Body body) {
  // Value is emptied before anything can fail, discarding without release whatever the caller left
  // in it, so every failure path leaves VT_EMPTY.
  if (value) VariantInit(value);
  try {
    if (!value) throw PlatformError(E_POINTER);
    *value = body();
    return S_OK;
  } catch (const Error& e) {
    return Fail(E_FAIL, e.what());
  } catch (const PlatformError& e) {
    return Fail(e.status(), e.what());
  } catch (const std::bad_alloc&) {
    return Fail(E_OUTOFMEMORY, "Out of memory");
  } catch (...) {
    return Fail(E_UNEXPECTED, "Unexpected error");
  }
}

}  // namespace

HRESULT TMathInterface::Create(REFIID iid, void** object) {
  // The object starts with one reference. QueryInterface adds the caller's (1 to 2) and Release
  // drops the starting one (2 to 1). On an unsupported iid the count goes from 1 to 0 and the
  // object is deleted.
  auto* instance = new (std::nothrow) TMathInterface;
  if (!instance) return E_OUTOFMEMORY;
  const HRESULT status = instance->QueryInterface(iid, object);
  instance->Release();
  return status;
}

// The module tests expect DllCanUnloadNow to answer S_FALSE while an object made here is alive, so
// each constructor call is paired with a destructor call.
TMathInterface::TMathInterface() { CountObject(true); }
TMathInterface::~TMathInterface() { CountObject(false); }

HRESULT TMathInterface::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  // IUnknown is answered through the IMathInterface base, so every query for IUnknown returns the
  // same pointer.
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IMathInterface) {
    *object = static_cast<IMathInterface*>(this);
  } else if (iid == IID_ISupportErrorInfo) {
    *object = static_cast<ISupportErrorInfo*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

ULONG TMathInterface::AddRef() { return ++references_; }

ULONG TMathInterface::Release() {
  // left comes from the decrement itself, so nothing reads the member after delete.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT TMathInterface::TypeInfo(ITypeInfo** info) {
  ITypeLib* library = nullptr;
  const HRESULT status = ServerTypeLib(&library);
  if (FAILED(status)) return status;
  return library->GetTypeInfoOfGuid(IID_IMathInterface, info);
}

HRESULT TMathInterface::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT TMathInterface::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  return TypeInfo(info);
}

HRESULT TMathInterface::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                                      DISPID* ids) {
  // IDispatch requires IID_NULL here.
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  ITypeInfo* info = nullptr;
  HRESULT status = TypeInfo(&info);
  if (FAILED(status)) return status;
  status = DispGetIDsOfNames(info, names, count, ids);
  info->Release();
  return status;
}

HRESULT TMathInterface::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO* exception, UINT* argument_error) {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  ITypeInfo* info = nullptr;
  HRESULT status = TypeInfo(&info);
  if (FAILED(status)) return status;
  // DispInvoke unpacks params using the type info and calls the method through the IMathInterface
  // vtable, so the vtable order must match the type library. The client test expects a failing
  // method to appear as DISP_E_EXCEPTION with the message in EXCEPINFO.
  status = DispInvoke(static_cast<IMathInterface*>(this), info, id, flags, params, result,
                      exception, argument_error);
  info->Release();
  return status;
}

HRESULT TMathInterface::InterfaceSupportsErrorInfo(REFIID iid) {
  return iid == IID_IMathInterface ? S_OK : S_FALSE;
}

// GausMaster and Gaus differ only in the core routine they call, and both return a VT_R8 array.
HRESULT TMathInterface::GausMaster(VARIANT AA, VARIANT AB, VARIANT* Value) {
  return MethodFrame(Value, [&] {
    const VariantArray aa(AA), ab(AB);
    return VectorToVariant(::statserver::GausMaster(aa, ab));
  });
}

HRESULT TMathInterface::Gaus(VARIANT AA, VARIANT AB, VARIANT* Value) {
  return MethodFrame(Value, [&] {
    const VariantArray aa(AA), ab(AB);
    return VectorToVariant(::statserver::Gaus(aa, ab));
  });
}

HRESULT TMathInterface::RegresPolynom(LONG ARate, VARIANT AX, VARIANT AY, VARIANT* Value) {
  return MethodFrame(Value, [&] {
    const VariantArray ax(AX), ay(AY);
    return VectorToVariant(::statserver::RegresPolynom(ARate, ax, ay));
  });
}

// The three curve fits return arrays of Double variants through VariantList.
HRESULT TMathInterface::RegresExtent(VARIANT AX, VARIANT AY, VARIANT* Value) {
  return MethodFrame(Value, [&] {
    const VariantArray ax(AX), ay(AY);
    return VariantList(::statserver::RegresExtent(ax, ay));
  });
}

HRESULT TMathInterface::RegresExp(VARIANT AX, VARIANT AY, VARIANT* Value) {
  return MethodFrame(Value, [&] {
    const VariantArray ax(AX), ay(AY);
    return VariantList(::statserver::RegresExp(ax, ay));
  });
}

HRESULT TMathInterface::RegresExpExt(VARIANT AX, VARIANT AY, VARIANT* Value) {
  return MethodFrame(Value, [&] {
    const VariantArray ax(AX), ay(AY);
    return VariantList(::statserver::RegresExpExt(ax, ay));
  });
}

}  // namespace statserver

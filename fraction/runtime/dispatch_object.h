// IUnknown, IDispatch and ISupportErrorInfo for one dual interface, served
// from the type library embedded in the module.
#pragma once

#include <new>

#include "class_runtime.h"

namespace classrt {

// Base of an automation class whose dual interface is Interface. It counts references, keeps the
// module loaded while alive, answers QueryInterface for IUnknown, IDispatch, Interface and
// ISupportErrorInfo, and serves IDispatch through the automation library's DispGetIDsOfNames and
// DispInvoke with type information loaded from the embedded type library. Objects are made only
// through Create, which constructs, loads that type information and then queries, so every object
// handed out has both descriptions. An object is deleted when its count falls to zero.
template <class Interface>
class DispatchObject : public Interface, public ISupportErrorInfo {
 public:
  DispatchObject(const DispatchObject&) = delete;
  DispatchObject& operator=(const DispatchObject&) = delete;

  // Creates a new object of class T and hands out `riid` of it.
  template <class T>
  static HRESULT Create(REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    T* created = new (std::nothrow) T();
    if (created == nullptr) return E_OUTOFMEMORY;
    // An object whose type information fails to load is never handed out; the Release below
    // deletes it.
    HRESULT hr = created->LoadDescription();
    if (SUCCEEDED(hr)) hr = created->QueryInterface(riid, object);
    created->Release();
    return hr;
  }

  STDMETHODIMP QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, __uuidof(Interface))) {
      *object = static_cast<Interface*>(this);
    } else if (IsEqualIID(riid, IID_ISupportErrorInfo)) {
      *object = static_cast<ISupportErrorInfo*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
  STDMETHODIMP_(ULONG) Release() override {
    ULONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 1;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (info == nullptr) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    // The caller receives a reference of its own; the object keeps the one it loaded.
    dispatch_info_->AddRef();
    *info = dispatch_info_;
    return S_OK;
  }
  STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID,
                             DISPID* ids) override {
    if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    // Names are looked up in the virtual-table description, the same one DispInvoke calls through.
    return DispGetIDsOfNames(interface_info_, names, count, ids);
  }
  STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* parameters,
                      VARIANT* result, EXCEPINFO* exception, UINT* argument_error) override {
    if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    // Invoke reads the thread's error information when a member fails, so
    // none may be left over from an earlier call.
    SetErrorInfo(0, nullptr);
    return DispInvoke(static_cast<Interface*>(this), interface_info_, id, flags, parameters,
                      result, exception, argument_error);
  }

  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID riid) override {
    return IsEqualIID(riid, __uuidof(Interface)) ? S_OK : S_FALSE;
  }

 protected:
  DispatchObject() { AddModuleReference(); }
  // Virtual so that Release, which deletes through this base, also runs the derived class's
  // destructor.
  virtual ~DispatchObject() {
    if (dispatch_info_ != nullptr) dispatch_info_->Release();
    if (interface_info_ != nullptr) interface_info_->Release();
    ReleaseModuleReference();
  }

 private:
  HRESULT LoadDescription() {
    return LoadTypeInfo(__uuidof(Interface), &dispatch_info_, &interface_info_);
  }

  LONG references_ = 1;
  ITypeInfo* dispatch_info_ = nullptr;
  ITypeInfo* interface_info_ = nullptr;
};

}  // namespace classrt

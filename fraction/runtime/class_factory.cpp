/*
 * Hands out class factories for the classes listed in a ServerData. GetClassObject finds the entry
 * with the matching CLSID, creates a fresh factory for it and queries that factory for the
 * requested interface. Each CreateInstance then calls the entry's create function, and every
 * factory holds one module reference for its lifetime.
 */
#include "class_runtime.h"

#include <new>

namespace classrt {
namespace {

// One factory per request; it keeps the module loaded while it lives.
class ClassFactory final : public IClassFactory {
 public:
  explicit ClassFactory(const ClassEntry& entry) : entry_(entry) { AddModuleReference(); }

  STDMETHODIMP QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
      *object = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
  STDMETHODIMP_(ULONG) Release() override {
    ULONG left = InterlockedDecrement(&references_);
    // The factory deletes itself when the last reference goes, and its destructor releases its
    // module reference.
    if (left == 0) delete this;
    return left;
  }

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return entry_.create(riid, object);
  }
  STDMETHODIMP LockServer(BOOL lock) override {
    if (lock)
      AddModuleReference();
    else
      ReleaseModuleReference();
    return S_OK;
  }

 private:
  ~ClassFactory() { ReleaseModuleReference(); }

  // A reference into the ServerData's class table, which must outlive every factory made from it.
  const ClassEntry& entry_;
  LONG references_ = 1;
};

}  // namespace

HRESULT GetClassObject(const ServerData& server, REFCLSID clsid, REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  for (std::size_t i = 0; i < server.class_count; ++i) {
    const ClassEntry& entry = server.classes[i];
    if (!IsEqualCLSID(clsid, *entry.clsid)) continue;
    ClassFactory* factory = new (std::nothrow) ClassFactory(entry);
    if (factory == nullptr) return E_OUTOFMEMORY;
    HRESULT hr = factory->QueryInterface(riid, object);
    // Drops the construction reference: after a successful query the caller holds the only one,
    // after a failed one the factory is deleted here.
    factory->Release();
    return hr;
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace classrt

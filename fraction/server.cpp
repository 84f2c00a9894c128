// The four exports and the entry point of the in-process server: each hands
// its arguments, with the description of the server, to the class runtime.
#include "fraction.h"

namespace {

const classrt::ClassEntry kClasses[] = {
    {L"Fraction", &CLSID_Fraction, &IID__Fraction, nullptr,
     &classrt::DispatchObject<_Fraction>::Create<Fraction>},
};

const classrt::ServerData kServer = {
    L"Math", L"Math", nullptr, &LIBID_Math, 1, 0, kClasses, 1, classrt::Threading::Apartment,
};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
  return classrt::LibraryMain(module, reason, reserved);
}

STDAPI DllCanUnloadNow() { return classrt::CanUnloadNow(kServer); }

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* object) {
  return classrt::GetClassObject(kServer, clsid, riid, object);
}

STDAPI DllRegisterServer() { return classrt::RegisterServer(kServer); }

STDAPI DllUnregisterServer() { return classrt::UnregisterServer(kServer); }

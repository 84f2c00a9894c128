// The probe DLL loads under wine both by the full path the build knows and by its bare name
// (found beside the test program), and its exports answer by name and by ordinal.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

using Add = int(__cdecl*)(int, int);
using Twice = int(__cdecl*)(int);

TEST(WineHarness, LoadsByPathAndByName) {
  for (const char* name : {PROBE_PATH, "harness_probe.dll"}) {
    SCOPED_TRACE(name);
    HMODULE dll = LoadLibraryA(name);
    ASSERT_NE(dll, nullptr) << "error " << GetLastError();
    auto add = reinterpret_cast<Add>(reinterpret_cast<void*>(GetProcAddress(dll, "ProbeAdd")));
    auto twice = reinterpret_cast<Twice>(reinterpret_cast<void*>(GetProcAddress(dll, MAKEINTRESOURCEA(2))));
    ASSERT_NE(add, nullptr);
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(add(40, 2), 42);
    EXPECT_EQ(twice(21), 42);
    EXPECT_EQ(GetProcAddress(dll, "Internal"), nullptr);
    FreeLibrary(dll);
  }
}

}  // namespace

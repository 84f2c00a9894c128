// What the exports keep to themselves: the held host handle, the registration at load and unload,
// and the shared string type. These tests link the module's code directly.

#include <gtest/gtest.h>

#include "extension_module.h"
#include "host_handle.h"
#include "hostmath.h"
#include "module_entry_point.h"

namespace {

// One test, since the handle cannot be taken back once held.
TEST(HostHandle, ZeroChangesNothingAndTheLastNonZeroHandleIsHeld) {
  int first = 0;
  int second = 0;
  EXPECT_EQ(HeldHostHandle(), nullptr);
  EXPECT_TRUE(QLN_InitModule(nullptr));
  EXPECT_EQ(HeldHostHandle(), nullptr);
  EXPECT_TRUE(QLN_InitModule(&first));
  EXPECT_EQ(HeldHostHandle(), &first);
  EXPECT_TRUE(QLN_InitModule(&second));
  EXPECT_EQ(HeldHostHandle(), &second);
  EXPECT_TRUE(QLN_InitModule(nullptr));
  EXPECT_EQ(HeldHostHandle(), &second);
}

TEST(ModuleEntryPoint, RefusesToLoadWhenRegistrationFails) {
  EXPECT_FALSE(ModuleEntryPoint(nullptr, LoadEvent::kProcessAttach));
  EXPECT_FALSE(ModuleExtensionRecord().initialized);
  EXPECT_EQ(ExtensionLibrary::CountRegistered(&ModuleExtensionRecord()), 0u);
}

// Attach registers one ordinary library object; detach removes this module's alone.
TEST(ModuleEntryPoint, RegistersAtAttachAndEndsOnlyItsOwnAtDetach) {
  int instance = 0;
  int other_instance = 0;
  ExtensionModule other;
  ASSERT_TRUE(InitExtensionModule(other, &other_instance));
  new ExtensionLibrary(other, true);

  ASSERT_TRUE(ModuleEntryPoint(&instance, LoadEvent::kProcessAttach));
  const ExtensionModule& record = ModuleExtensionRecord();
  EXPECT_TRUE(record.initialized);
  EXPECT_EQ(record.instance, &instance);
  ASSERT_EQ(ExtensionLibrary::CountRegistered(&record), 1u);
  EXPECT_EQ(ExtensionLibrary::CountRegistered(nullptr), 2u);

  EXPECT_TRUE(ModuleEntryPoint(&instance, LoadEvent::kThreadAttach));
  EXPECT_TRUE(ModuleEntryPoint(&instance, LoadEvent::kThreadDetach));
  EXPECT_EQ(ExtensionLibrary::CountRegistered(&record), 1u);

  EXPECT_TRUE(ModuleEntryPoint(&instance, LoadEvent::kProcessDetach));
  EXPECT_FALSE(record.initialized);
  EXPECT_EQ(ExtensionLibrary::CountRegistered(&record), 0u);
  EXPECT_EQ(ExtensionLibrary::CountRegistered(&other), 1u);

  TermExtensionModule(other, false);
  EXPECT_EQ(ExtensionLibrary::CountRegistered(nullptr), 0u);
}

TEST(CString, EmptyValuesShareOneRepresentationThatIsNeverFreed) {
  const CString a;
  const CString b;
  EXPECT_EQ(a.GetString(), b.GetString());
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_STREQ(a.GetString(), "");
  for (int i = 0; i < 3; ++i) {
    CString copy(a);
    copy = b;
  }
  EXPECT_TRUE(CString(nullptr).IsEmpty());
  EXPECT_TRUE(CString("").IsEmpty());
}

// Copies share the characters; the last one released frees them (the sanitizer build sees a
// leak or a second free).
TEST(CString, CopiesShareTextUntilTheLastIsReleased) {
  CString kept;
  {
    const CString text("sin");
    CString copy(text);
    EXPECT_EQ(copy.GetString(), text.GetString());
    kept = copy;
    copy = CString();
    EXPECT_TRUE(copy.IsEmpty());
  }
  EXPECT_STREQ(kept.GetString(), "sin");
  EXPECT_EQ(kept.GetLength(), 3);
  const CString& same = kept;  // assigned to itself through another name
  kept = same;
  EXPECT_STREQ(kept.GetString(), "sin");
}

}  // namespace

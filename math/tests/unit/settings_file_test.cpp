// The settings file: what the restore at open reads and what closing writes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include <unistd.h>

#include "runtime/real_ports.h"
#include "shell/open_and_help.h"
#include "shell_fixture.h"

namespace math {
namespace {

// Expected colour whenever nothing is restored: the colour dw_main brings with it, left on the
// grid and copied into il_color.
constexpr long kLayoutColour = 67108864;  // dw_main's own colour

// One restore scenario: the file's bytes or no file, and the sound tick, colour and stored flag
// expected after opening. The first three characters count as the flag only when they are exactly
// "yes" or "nos"; otherwise sound stays on, is_sound becomes "yes" and the whole text is read as
// the colour, so "255" gives 255 and "YES255" gives 0.
struct RestoreCase {
  const char* label;
  std::optional<std::string> content;  // nullopt: no file
  bool sound;
  long colour;
  const char* is_sound;
};

class SettingsRestore : public ShellTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(SettingsRestore, ReadsFlagAndColour) {
  const RestoreCase& c = GetParam();
  // Without content no entry is made, so the open sees a missing file rather than an empty one.
  if (c.content) files()[kSettingsFile] = *c.content;
  Open();
  EXPECT_TRUE(s.rt.errors().empty());
  EXPECT_EQ(w.cbx_7.checked.get(), c.sound);
  EXPECT_EQ(w.dw_1.color(), c.colour);
  EXPECT_EQ(w.il_color, c.colour);
  EXPECT_EQ(w.is_sound, c.is_sound);
  // shl_9 takes the colour only from a file with content.
  EXPECT_EQ(w.shl_9.backcolor.get(), c.is_sound[0] == '\0' ? rt::kButtonFaceColor : c.colour);
}

// Blanks around the text are dropped but a line end is not, so "nos255\r\n" keeps the flag and
// loses the colour; a colour that is not a number or does not fit in 32 bits gives 0 while -1 is
// kept; a 32766-byte file is read and a 32767-byte one is not.
INSTANTIATE_TEST_SUITE_P(
    Contents, SettingsRestore,
    ::testing::Values(
        RestoreCase{"WhiteSoundOn", "yes16777215", true, 16777215, "yes"},
        RestoreCase{"RedSoundOff", "nos255", false, 255, "nos"},
        RestoreCase{"BlanksAround", "   nos255  ", false, 255, "nos"},
        RestoreCase{"FlagOnly", "nos", false, 0, "nos"},
        RestoreCase{"UpperCaseFlagIsNoFlag", "YES255", true, 0, "yes"},
        RestoreCase{"MixedCaseFlagIsNoFlag", "Yes255", true, 0, "yes"},
        RestoreCase{"NoFlag", "255", true, 255, "yes"},
        RestoreCase{"ShorterThanAFlag", "ye", true, 0, "yes"},
        RestoreCase{"NegativeColour", "yes-1", true, -1, "yes"},
        RestoreCase{"ColourNotANumber", "yesred", true, 0, "yes"},
        RestoreCase{"ColourBeyond32Bits", "nos99999999999", false, 0, "nos"},
        RestoreCase{"LineEndAddedByHand", "nos255\r\n", false, 0, "nos"},
        RestoreCase{"NotText", std::string("\0\xff\xfe\x80yes", 8), true, 0, "yes"},
        RestoreCase{"NoFile", std::nullopt, true, kLayoutColour, ""},
        RestoreCase{"EmptyFile", "", true, kLayoutColour, ""},
        RestoreCase{"OneByteBelowTheLimitIsRead", "nos255" + std::string(32766 - 6, ' '), false, 255, "nos"},
        RestoreCase{"AtTheLimitIsNotRead", "nos255" + std::string(32767 - 6, ' '), true, kLayoutColour, ""},
        RestoreCase{"FarBeyondTheLimit", std::string(1 << 20, '7'), true, kLayoutColour, ""}),
    [](const auto& info) { return std::string(info.param.label); });

// One close scenario: the file before, the user's changes, and the file expected after closing;
// the file is replaced only when the rebuilt text differs from the old one.
struct SaveCase {
  const char* label;
  std::optional<std::string> before;  // nullopt: no file
  bool toggle_sound;
  long choose;  // a colour chosen in the dialog, -1 none
  std::optional<std::string> after;
};

class SettingsSave : public ShellTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SettingsSave, ClosingWritesOnlyWhatChanged) {
  const SaveCase& c = GetParam();
  if (c.before) files()[kSettingsFile] = *c.before;
  Open();
  if (c.toggle_sound) {
    ASSERT_TRUE(w.cbx_7.Click());
  }
  if (c.choose >= 0) {
    // The scripted colour dialog answers 1, a confirmed choice, with c.choose as the colour.
    s.ports.colors.result = 1;
    s.ports.colors.chosen = c.choose;
    ASSERT_TRUE(w.shl_9.Click());
  }
  ASSERT_EQ(s.rt.Close(w), 1);
  EXPECT_FALSE(w.visible);
  if (c.after) {
    EXPECT_EQ(files()[kSettingsFile], *c.after);
  } else {
    EXPECT_EQ(files().count(kSettingsFile), 0u);
  }
  // Each case writes once or not at all: "SameColourChosenAgain" and "NoFlagKeepsItsForm" count no
  // write because the rebuilt text equals what was read.
  EXPECT_EQ(s.ports.files.replaces, c.after != c.before ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SettingsSave,
    ::testing::Values(
        SaveCase{"Unchanged", "yes16777215", false, -1, "yes16777215"},
        SaveCase{"SoundTicked", "nos255", true, -1, "yes255"},
        SaveCase{"BlanksDropWhenRewritten", "  nos255 ", true, -1, "yes255"},
        SaveCase{"NoFlagKeepsItsForm", "255", false, -1, "255"},
        SaveCase{"FirstRunCreatesTheFile", std::nullopt, false, -1, "yes67108864"},
        SaveCase{"FirstRunSoundOff", std::nullopt, true, -1, "nos67108864"},
        SaveCase{"ColourChosen", "yes16777215", false, 255, "yes255"},
        SaveCase{"SameColourChosenAgain", "nos255", false, 255, "nos255"},
        SaveCase{"TooLongFileReplacedByAShortOne", std::string(40000, '1'), false, -1, "yes67108864"}),
    [](const auto& info) { return std::string(info.param.label); });

// f_file_replace reports success even when the write fails, so the close goes ahead, the old text
// stays and no runtime error is raised.
TEST_F(ShellTest, AFailedSaveIsSilentAndTheWindowStillCloses) {
  files()[kSettingsFile] = "nos255";
  Open();
  s.ports.files.fail_replace = true;
  ASSERT_TRUE(w.cbx_7.Click());
  EXPECT_EQ(s.rt.Close(w), 1);
  EXPECT_EQ(files()[kSettingsFile], "nos255");
  EXPECT_TRUE(s.rt.errors().empty());
}

TEST_F(ShellTest, FileFunctionsGiveEmptyTextForNoFileAndAlwaysTrueForWriting) {
  EXPECT_EQ(f_file_getfile(s.rt, "c:\\missing.ini"), "");
  s.ports.files.fail_replace = true;
  EXPECT_TRUE(f_file_replace(s.rt, "c:\\x.ini", "abc"));
  s.ports.files.fail_replace = false;
  EXPECT_TRUE(f_file_replace(s.rt, "c:\\x.ini", "abc"));
  EXPECT_EQ(f_file_getfile(s.rt, "c:\\x.ini"), "abc");
}

// Random contents of every size below the limit never stop the open event.
TEST(SettingsContent, AnyBytesOpenCleanly) {
  // A fixed seed, so every run draws the same 200 contents; the first 100 stay at 16 bytes or
  // less, the rest reach 40000, past the read limit.
  std::mt19937 gen(99);
  for (int i = 0; i < 200; ++i) {
    // A fresh runtime, globals and window on each pass, so nothing one content leaves behind
    // reaches the next.
    rt::ScriptedRuntime s;
    AppGlobals globals;
    MathMain w{s.rt, globals};
    std::string content(std::uniform_int_distribution<int>(0, i < 100 ? 16 : 40000)(gen), '\0');
    for (char& ch : content) ch = static_cast<char>(gen());
    // Every third content starts with a valid flag, so the colour parse behind it meets random
    // bytes too.
    if (i % 3 == 0 && content.size() >= 3) content.replace(0, 3, "yes");
    s.ports.files.files[kSettingsFile] = content;
    ASSERT_EQ(s.rt.Open(w), 1);
    ASSERT_TRUE(s.rt.errors().empty()) << s.rt.errors().front();
    // 52 is what the open event leaves in il_number at its end; any other value means it stopped
    // early.
    ASSERT_EQ(w.il_number, 52) << "the open event stopped early";
  }
}

// On disk: the file in the per-user folder, written whole or not at all.
class SettingsOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder unique to this process and test, cleared first so no leftover from an earlier run
    // is read; MATH_CONFIG_DIR points the real file port at it, and TearDown removes both.
    dir = std::filesystem::temp_directory_path() /
          ("math_settings_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    setenv("MATH_CONFIG_DIR", dir.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("MATH_CONFIG_DIR");
    std::filesystem::remove_all(dir);
  }
  // Reads the whole file as raw bytes, with no line-end translation.
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  std::filesystem::path dir;
};

TEST_F(SettingsOnDisk, RestoreAndSaveThroughTheUserFolder) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "wincolor.ini", std::ios::binary) << "yes16777215";
  rt::RealFiles real;
  rt::ScriptedPorts scripted;
  rt::Ports ports = scripted.bundle();
  // Only the file port is real; the other ports stay scripted, and the settings file lands as
  // wincolor.ini in the test folder.
  ports.files = &real;
  rt::Runtime runtime(ports);
  AppGlobals globals;
  MathMain w{runtime, globals};
  ASSERT_EQ(runtime.Open(w), 1);
  EXPECT_EQ(w.dw_1.color(), 16777215);
  ASSERT_TRUE(w.cbx_7.Click());
  ASSERT_EQ(runtime.Close(w), 1);
  EXPECT_EQ(Read(dir / "wincolor.ini"), "nos16777215");
  // Only the settings file is left: no temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST_F(SettingsOnDisk, FirstRunCreatesTheFolderAndTheFile) {
  rt::RealFiles real;
  // The folder does not exist yet; FileReplace has to create it before writing.
  EXPECT_TRUE(real.FileReplace("c:\\wincolor.ini", "yes255"));
  EXPECT_EQ(Read(dir / "wincolor.ini"), "yes255");
}

TEST_F(SettingsOnDisk, AFolderThatCannotBeMadeLeavesNothingBehind) {
  // The settings folder's place is taken by a plain file.
  std::ofstream(dir.string(), std::ios::binary) << "x";
  rt::RealFiles real;
  // Creating the folder fails, so FileReplace returns false and the plain file keeps its one byte.
  EXPECT_FALSE(real.FileReplace("c:\\wincolor.ini", "yes255"));
  EXPECT_EQ(Read(dir), "x");
  std::filesystem::remove(dir);
}

TEST_F(SettingsOnDisk, AFailedRenameKeepsTheOldContent) {
  // A folder in the file's place cannot be renamed over: the write fails
  // after the temporary file was written, and the temporary file goes again.
  std::filesystem::create_directories(dir / "wincolor.ini");
  rt::RealFiles real;
  EXPECT_FALSE(real.FileReplace("c:\\wincolor.ini", "yes255"));
  // The folder in the file's place survives, and the single entry left shows the temporary file
  // was removed.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "wincolor.ini"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace math

// The real sound port's file lookup and the requests it answers without
// touching an audio device.
#include "runtime/canberra_sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace rt {
namespace {

namespace fs = std::filesystem;

// Tests in this fixture record each file they create in made, so TearDown can remove it.
class MediaFile : public ::testing::Test {
 protected:
  // Writes the four bytes "RIFF" so the lookup finds an existing, non-empty regular file, and
  // returns the path so the caller can record it in made.
  static fs::path Create(const fs::path& path) {
    std::ofstream(path) << "RIFF";
    return path;
  }
  void TearDown() override {
    // Runs after every test, failed ones included, so each created file is removed; fs::remove on
    // a path already gone just returns false.
    for (const fs::path& p : made) fs::remove(p);
  }
  std::vector<fs::path> made;
};

TEST_F(MediaFile, ABareNameIsFoundBesideTheProgram) {
  // The program's folder is read from the /proc/self/exe link, so this test needs a Linux-style
  // procfs.
  const fs::path beside =
      fs::read_symlink("/proc/self/exe").parent_path() / "media-lookup-test.wav";
  made.push_back(Create(beside));
  EXPECT_EQ(FindMediaFile("media-lookup-test.wav"), beside.string());
}

TEST_F(MediaFile, ANameWithAFolderIsUsedAsItStands) {
  const fs::path file = fs::temp_directory_path() / "media-lookup-folder-test.wav";
  made.push_back(Create(file));
  EXPECT_EQ(FindMediaFile(file.string()), file.string());
}

TEST_F(MediaFile, AMissingFileGivesNothing) {
  EXPECT_EQ(FindMediaFile("no-such-sound.wav"), "");
  EXPECT_EQ(FindMediaFile(""), "");
  EXPECT_EQ(FindMediaFile(fs::temp_directory_path().string()), "");  // a folder is no file
}

TEST(CanberraSound, AMissingFileWithoutDefaultPlaysNothing) {
  CanberraSound sound;
  // The lookup finds no file, so with these flags PlaySound reports false, and the next line
  // checks that nothing started playing.
  EXPECT_FALSE(sound.PlaySound("no-such-sound.wav", 0, kSoundAsync | kSoundNoDefault));
  EXPECT_FALSE(sound.Playing());
}

}  // namespace
}  // namespace rt

#pragma once
// The real sound port: plays WAV files through libcanberra.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "ports.h"

struct ca_context;

namespace rt {

// Flags of a play request, as the program passes them.
inline constexpr std::uint32_t kSoundAsync = 1;      // return at once, the sound plays on
inline constexpr std::uint32_t kSoundNoDefault = 2;  // a missing file plays nothing
inline constexpr std::uint32_t kSoundNoStop = 16;    // never cut a sound that is playing

// Where a sound or picture named by a bare file name is looked for: beside the
// running program, else as given (relative to the current folder). A name with
// a folder is used as it stands. Returns the empty text when no file exists.
std::string FindMediaFile(const std::string& name);

class CanberraSound : public SoundPort {
 public:
  CanberraSound();
  ~CanberraSound() override;
  CanberraSound(const CanberraSound&) = delete;
  CanberraSound& operator=(const CanberraSound&) = delete;

  // Plays the WAV file `name` (see FindMediaFile). With kSoundNoStop set while a
  // sound is still playing the request is dropped and the result is false;
  // without it the playing sound is cut. A missing file plays the desktop's
  // default event sound unless kSoundNoDefault is set. Without kSoundAsync the
  // call waits until the sound has ended. True when a sound was started.
  // `hmodule` is accepted for the caller's signature and not used. A sound
  // service that cannot start (no audio device) gives false, never an error.
  bool PlaySound(const std::string& name, std::uint16_t hmodule, std::uint32_t flags) override;

  // True from a started sound until it has ended or failed.
  bool Playing();

 private:
  static void Finished(ca_context* context, std::uint32_t id, int error, void* self);
  bool Start(const std::string& file);

  ca_context* context_ = nullptr;
  std::mutex mutex_;
  std::condition_variable ended_;
  std::uint32_t current_ = 0;  // id of the sound that counts as playing; 0 = none
  std::uint32_t next_id_ = 1;
};

}  // namespace rt

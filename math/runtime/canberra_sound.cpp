/*
 * Implements the sound port over libcanberra. PlaySound resolves the file, then refuses or cuts a
 * sound already playing and starts the new one through Start. For a blocking call it waits on
 * ended_ until Finished clears current_. current_ and next_id_ are shared with libcanberra's
 * completion callback, so every access to them holds mutex_.
 */
#include "canberra_sound.h"

#include <canberra.h>

#include <filesystem>
#include <system_error>

namespace rt {

namespace {

std::filesystem::path ProgramFolder() {
  std::error_code error;
  // If /proc/self/exe cannot be read, the folder is empty and the bare name is tried relative to
  // the current folder.
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The sound that stands in for a missing file, from the desktop's sound theme.
constexpr const char* kDefaultEvent = "bell";

}  // namespace

std::string FindMediaFile(const std::string& name) {
  if (name.empty()) return {};
  std::filesystem::path given(name);
  if (!given.has_parent_path()) {
    auto beside = ProgramFolder() / given;
    if (IsFile(beside)) return beside.string();
  }
  return IsFile(given) ? given.string() : std::string();
}

CanberraSound::CanberraSound() {
  // A failed context leaves context_ null, and every later PlaySound returns false without calling
  // libcanberra.
  if (ca_context_create(&context_) != CA_SUCCESS) {
    context_ = nullptr;
    return;
  }
  ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "math", nullptr);
}

CanberraSound::~CanberraSound() {
  // Destroying the context cancels what still plays and waits for its callbacks.
  if (context_) ca_context_destroy(context_);
}

// The callback clears current_ only for its own id, so the end of a sound cut by a newer one does
// not mark the newer one finished.
void CanberraSound::Finished(ca_context*, std::uint32_t id, int, void* self) {
  auto* sound = static_cast<CanberraSound*>(self);
  std::lock_guard lock(sound->mutex_);
  if (sound->current_ == id) sound->current_ = 0;
  sound->ended_.notify_all();
}

bool CanberraSound::Playing() {
  std::lock_guard lock(mutex_);
  return current_ != 0;
}

bool CanberraSound::Start(const std::string& file) {
  ca_proplist* props = nullptr;
  if (ca_proplist_create(&props) != CA_SUCCESS) return false;
  if (file.empty()) {
    ca_proplist_sets(props, CA_PROP_EVENT_ID, kDefaultEvent);
  } else {
    ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, file.c_str());
    ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
  }
  std::uint32_t id;
  {
    // Marked playing before the call: the callback may come before it returns.
    std::lock_guard lock(mutex_);
    id = next_id_++;
    // Zero means no sound, so the counter skips 0 when it wraps.
    if (next_id_ == 0) next_id_ = 1;
    current_ = id;
  }
  int result = ca_context_play_full(context_, id, props, &CanberraSound::Finished, this);
  ca_proplist_destroy(props);
  // current_ is reset only if it still holds this id, since the callback may already have cleared
  // it.
  if (result != CA_SUCCESS) {
    std::lock_guard lock(mutex_);
    if (current_ == id) current_ = 0;
    return false;
  }
  return true;
}

bool CanberraSound::PlaySound(const std::string& name, std::uint16_t, std::uint32_t flags) {
  if (!context_) return false;
  std::uint32_t playing;
  {
    std::lock_guard lock(mutex_);
    playing = current_;
  }
  if (playing != 0) {
    // With kSoundNoStop the playing sound wins. Otherwise it is cancelled, and its Finished
    // callback leaves the new id alone.
    if (flags & kSoundNoStop) return false;
    ca_context_cancel(context_, playing);
  }
  std::string file = FindMediaFile(name);
  if (file.empty() && (flags & kSoundNoDefault)) return false;
  if (!Start(file)) return false;
  // A blocking call returns only once the callback has set current_ back to 0.
  if (!(flags & kSoundAsync)) {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return current_ == 0; });
  }
  return true;
}

}  // namespace rt

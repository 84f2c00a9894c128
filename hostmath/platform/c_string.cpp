/*
 * Implements the reference-counted string: a non-empty value is one malloc block holding a Header
 * and then the characters, with chars_ pointing just past the Header. Copies share the block and
 * raise refs atomically, and Release lowers it, frees the block at zero and repoints at the
 * constant empty representation. That representation's refs of -1 stops both counting and freeing.
 */
#include "c_string.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The empty representation: a header that is never counted, then one zero character. Constant:
// nothing ever writes to it.
struct EmptyRepresentation {
  std::int32_t refs;
  std::int32_t length;
  std::int32_t capacity;
  char chars[4];
};
// Laid out like Header followed by characters, so GetHeader's step back by one Header lands on
// refs -1.
constexpr EmptyRepresentation empty_representation = {-1, 0, 0, {}};

char* EmptyChars() { return const_cast<char*>(empty_representation.chars); }

}  // namespace

CString::CString() noexcept : chars_(EmptyChars()) {}

CString::CString(const char* text) : CString() {
  const std::size_t length = text ? std::strlen(text) : 0;
  if (length == 0) return;
  // Keeps length + 1 within the range of the int32 fields.
  if (length > INT32_MAX - 1) throw std::bad_alloc();
  void* block = std::malloc(sizeof(Header) + length + 1);
  if (!block) throw std::bad_alloc();
  auto* header = static_cast<Header*>(block);
  header->refs = 1;
  header->length = static_cast<std::int32_t>(length);
  header->capacity = static_cast<std::int32_t>(length);
  chars_ = reinterpret_cast<char*>(header + 1);
  std::memcpy(chars_, text, length + 1);
}

CString::CString(const CString& other) noexcept : chars_(other.chars_) {
  Header* header = GetHeader();
  if (header->refs >= 0) std::atomic_ref<std::int32_t>(header->refs).fetch_add(1);
}

CString& CString::operator=(const CString& other) noexcept {
  // Shared or identical values skip the work; the copy is taken before Release so other's block
  // stays alive.
  if (chars_ != other.chars_) {
    CString copy(other);
    Release();
    chars_ = copy.chars_;
    copy.chars_ = EmptyChars();
  }
  return *this;
}

CString::~CString() { Release(); }

int CString::GetLength() const noexcept { return GetHeader()->length; }

CString::Header* CString::GetHeader() const noexcept {
  return reinterpret_cast<Header*>(chars_) - 1;
}

void CString::Release() noexcept {
  Header* header = GetHeader();
  if (header->refs < 0) return;
  // fetch_sub returns the old count, so 1 means this was the last reference.
  if (std::atomic_ref<std::int32_t>(header->refs).fetch_sub(1) == 1) std::free(header);
  chars_ = EmptyChars();
}

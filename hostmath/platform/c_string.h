#pragma once

// The string type that the module and its host share. A CString is one pointer to its
// characters, which follow a small header (reference count, length, capacity). Copies share the
// characters and the last copy released frees them. The empty value points at a representation
// whose reference count is -1: it is never counted or freed, so any copy of this code can
// release it. A host must release the values a module made before it unloads that module.
//
// Packed to 4 bytes like the records that carry it, so it may sit at any 4-byte offset.

#include <cstdint>

#pragma pack(push, 4)

class CString {
 public:
  CString() noexcept;
  // Copies text (null reads as empty). Throws std::bad_alloc when the copy cannot be made.
  explicit CString(const char* text);
  CString(const CString& other) noexcept;
  CString& operator=(const CString& other) noexcept;
  ~CString();

  int GetLength() const noexcept;
  bool IsEmpty() const noexcept { return GetLength() == 0; }
  // The zero-terminated characters; valid while this value or a copy of it lives.
  const char* GetString() const noexcept { return chars_; }

 private:
  struct Header {
    std::int32_t refs;  // -1: the shared empty representation
    std::int32_t length;
    std::int32_t capacity;
  };

  Header* GetHeader() const noexcept;
  void Release() noexcept;

  char* chars_;
};

#pragma pack(pop)

static_assert(sizeof(CString) == sizeof(void*), "a CString is one pointer");

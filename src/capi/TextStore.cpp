// The UTF-8 copies of the texts handed out since an exchange last changed.
#include "TextStore.h"

#include <cstring>

#include "Texts.h"

namespace rirevade_capi {

rirevade_utf8 TextStore::Copy(const std::u16string& s) {
  if (s.empty()) return {"", 0};
  const std::string utf8 = ToUtf8(s);
  char* bytes = static_cast<char*>(blocks_.allocate(utf8.size() + 1, 1));
  std::memcpy(bytes, utf8.c_str(), utf8.size() + 1);
  return {bytes, utf8.size()};
}

rirevade_utf8 TextStore::Get(const std::u16string& s) {
  if (s.empty()) return {"", 0};
  auto it = byAddress_.find(&s);
  if (it == byAddress_.end()) it = byAddress_.emplace(&s, Copy(s)).first;
  return it->second;
}

rirevade_utf8 TextStore::Get(Column column, std::size_t row, std::size_t rows, const std::u16string& s) {
  std::pmr::vector<rirevade_utf8>& copies = columns_[column];
  if (copies.size() < rows) copies.resize(rows, rirevade_utf8{nullptr, 0});
  rirevade_utf8& copy = copies[row];
  if (copy.data == nullptr) copy = Copy(s);
  return copy;
}

void TextStore::Clear() noexcept {
  // The tables go before the blocks that hold them.
  decltype(byAddress_)(&blocks_).swap(byAddress_);
  for (auto& copies : columns_) std::pmr::vector<rirevade_utf8>(&blocks_).swap(copies);
  blocks_.release();
}

}  // namespace rirevade_capi

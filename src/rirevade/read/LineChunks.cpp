// Reading a file in runs of whole lines.
#include <algorithm>
#include <cstring>

#include "read/Reader.h"

namespace RirEvade::detail {

LineChunks::LineChunks(MyFunc::platform::InputFile& file, std::size_t chunkBytes)
    : file_(file), buffer_(new char[std::max<std::size_t>(chunkBytes, 1)]),
      capacity_(std::max<std::size_t>(chunkBytes, 1)) {}

bool LineChunks::Next() {
  // The start of a line that the last run left over moves to the front.
  std::memmove(buffer_.get(), buffer_.get() + handed_, size_ - handed_);
  size_ -= handed_;
  handed_ = 0;
  if (failed_) return false;
  for (;;) {
    while (!end_ && size_ < capacity_) {
      const std::int64_t n = file_.Read(buffer_.get() + size_, capacity_ - size_);
      if (n < 0) {
        failed_ = true;
        return false;
      }
      if (n == 0) end_ = true;
      size_ += static_cast<std::size_t>(n);
    }
    if (size_ == 0) return false;
    const std::size_t lf = std::string_view(buffer_.get(), size_).rfind('\n');
    if (lf != std::string_view::npos || end_) {
      handed_ = lf != std::string_view::npos ? lf + 1 : size_;
      return true;
    }
    // No line end in a full buffer: a longer line, a larger buffer.
    const std::size_t capacity = capacity_ * 2;
    std::unique_ptr<char[]> larger(new char[capacity]);
    std::memcpy(larger.get(), buffer_.get(), size_);
    buffer_ = std::move(larger);
    capacity_ = capacity;
  }
}

}  // namespace RirEvade::detail

// A byte buffer that goes to a stdio stream in large blocks.
#ifndef JGDUMP_OUTPUTBUFFER_H
#define JGDUMP_OUTPUTBUFFER_H

#include <cstdio>
#include <string>
#include <string_view>

namespace jgdump {

class OutputBuffer {
 public:
  explicit OutputBuffer(std::FILE* out) : out_(out) {}

  void Put(std::string_view s) {
    bytes_ += s;
    if (bytes_.size() >= 1 << 16) Flush();
  }
  void Put(char c) { bytes_ += c; }

  // Writes the buffered bytes; false once any write failed.
  bool Flush() {
    if (!bytes_.empty() && std::fwrite(bytes_.data(), 1, bytes_.size(), out_) != bytes_.size()) {
      ok_ = false;
    }
    bytes_.clear();
    return ok_;
  }
  bool Finish() { return Flush() && std::fflush(out_) == 0 && ok_; }

 private:
  std::FILE* out_;
  std::string bytes_;
  bool ok_ = true;
};

}  // namespace jgdump

#endif  // JGDUMP_OUTPUTBUFFER_H

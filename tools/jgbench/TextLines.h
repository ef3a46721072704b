// The lines of a text file as the host reads them, held as the file's bytes
// with where each line lies, and decoded one line at a time, so that a large
// file is never held in a second form.
#ifndef JGBENCH_TEXTLINES_H
#define JGBENCH_TEXTLINES_H

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jgbench {

// Hands the lines of a file's bytes to take, in order and each decoded as the
// host decodes the file (the encoding by its byte-order mark), until take
// answers false. CR LF, CR and LF each end a line, and a break at the very
// end opens no further line.
void ForEachLine(std::string_view bytes, const std::function<bool(std::u16string_view)>& take);

class TextLines {
 public:
  TextLines() = default;
  // Takes a file's bytes. Lines of UTF-8 and the ANSI code page are read
  // from them; UTF-16 is also held as UTF-8, to read its lines from.
  explicit TextLines(std::string bytes);
  // The lines given, as if read from a file (for lines made in memory).
  static TextLines Of(const std::vector<std::u16string>& lines);

  // The file's bytes, as taken.
  const std::string& bytes() const { return bytes_; }
  std::size_t size() const { return lines_.size(); }
  // Line k, decoded.
  std::u16string operator[](std::size_t k) const;
  // True when line k of this and line j of other are the same bytes in the
  // same encoding, and so the same text.
  bool SameBytes(std::size_t k, const TextLines& other, std::size_t j) const;

 private:
  struct Span {
    std::size_t from, size;
  };
  std::string_view Line(std::size_t k) const {
    return std::string_view(utf16_ ? utf8_ : bytes_).substr(lines_[k].from, lines_[k].size);
  }

  std::string bytes_;
  std::string utf8_;  // a UTF-16 file's text
  bool ansi_ = false, utf16_ = false;
  std::vector<Span> lines_;
};

}  // namespace jgbench

#endif  // JGBENCH_TEXTLINES_H

// Cutting a file's bytes into lines and decoding a line.
#include "TextLines.h"

#include "MyFunc/MyFunc.h"

namespace jgbench {
namespace {

// The spans of the lines of text (CR LF, CR and LF end a line) from `from`
// on, handed to take until it answers false.
template <class Char, class Take>
void Cut(std::basic_string_view<Char> text, std::size_t from, Take take) {
  while (from < text.size()) {
    std::size_t end = from;
    while (end < text.size() && text[end] != Char('\r') && text[end] != Char('\n')) ++end;
    if (!take(from, end - from)) return;
    from = end + (end + 1 < text.size() && text[end] == Char('\r') && text[end + 1] == Char('\n') ? 2 : 1);
  }
}

// A line of the ANSI code page, decoded: a line that begins as a byte-order
// mark does is led by a blank, taken off again, so that it is not read as
// one.
std::u16string DecodeAnsiLine(std::string_view line) {
  std::size_t mark = 0;
  if (MyFunc::DetectTextEncoding(line, mark) == MyFunc::TextEncoding::Ansi) return MyFunc::DecodeText(line);
  return MyFunc::DecodeText(" " + std::string(line)).substr(1);
}

}  // namespace

void ForEachLine(std::string_view bytes, const std::function<bool(std::u16string_view)>& take) {
  std::size_t mark = 0;
  const MyFunc::TextEncoding encoding = MyFunc::DetectTextEncoding(bytes, mark);
  if (encoding == MyFunc::TextEncoding::Utf16LE || encoding == MyFunc::TextEncoding::Utf16BE) {
    const std::u16string text = MyFunc::DecodeText(bytes);
    Cut(std::u16string_view(text), 0, [&](std::size_t from, std::size_t size) {
      return take(std::u16string_view(text).substr(from, size));
    });
    return;
  }
  const bool ansi = encoding == MyFunc::TextEncoding::Ansi;
  Cut(bytes, mark, [&](std::size_t from, std::size_t size) {
    const std::string_view line = bytes.substr(from, size);
    return take(ansi ? DecodeAnsiLine(line) : MyFunc::Utf8ToUtf16(line));
  });
}

TextLines::TextLines(std::string bytes) : bytes_(std::move(bytes)) {
  std::size_t mark = 0;
  const MyFunc::TextEncoding encoding = MyFunc::DetectTextEncoding(bytes_, mark);
  ansi_ = encoding == MyFunc::TextEncoding::Ansi;
  utf16_ = encoding == MyFunc::TextEncoding::Utf16LE || encoding == MyFunc::TextEncoding::Utf16BE;
  if (utf16_) {
    utf8_ = MyFunc::EncodeText(MyFunc::DecodeText(bytes_), MyFunc::TextEncoding::Utf8);
    mark = 3;
  }
  // Counted first, so that the list takes no more room than it needs.
  const std::string_view all(utf16_ ? utf8_ : bytes_);
  std::size_t count = 0;
  Cut(all, mark, [&count](std::size_t, std::size_t) { return ++count > 0; });
  lines_.reserve(count);
  Cut(all, mark, [this](std::size_t from, std::size_t size) {
    lines_.push_back({from, size});
    return true;
  });
}

TextLines TextLines::Of(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) text += line + u"\n";
  return TextLines(MyFunc::EncodeText(text, MyFunc::TextEncoding::Utf8));
}

std::u16string TextLines::operator[](std::size_t k) const {
  return ansi_ ? DecodeAnsiLine(Line(k)) : MyFunc::Utf8ToUtf16(Line(k));
}

bool TextLines::SameBytes(std::size_t k, const TextLines& other, std::size_t j) const {
  return ansi_ == other.ansi_ && Line(k) == other.Line(j);
}

}  // namespace jgbench

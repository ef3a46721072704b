// Reading, checking and re-encoding the drawing.
#include "DrawingFile.h"

#include <filesystem>

#include "Records.h"
#include "TextLines.h"

namespace jgbench {

// The sample's bytes and their count, which SampleExchangeBytes joins into one view.
extern const unsigned char kSampleExchange[];
extern const std::size_t kSampleExchangeSize;

std::string_view SampleExchangeBytes() {
  return {reinterpret_cast<const char*>(kSampleExchange), kSampleExchangeSize};
}

namespace {

// Only the detected encoding is kept; the mark's length is dropped, and the bytes still hold the
// mark.
MyFunc::TextEncoding EncodingOf(std::string_view bytes) {
  std::size_t mark = 0;
  return MyFunc::DetectTextEncoding(bytes, mark);
}

}  // namespace

DrawingFile SampleDrawingFile() {
  DrawingFile d;
  d.shownName = "the shipped sample";
  d.bytes = std::string(SampleExchangeBytes());
  d.encoding = EncodingOf(d.bytes);
  return d;
}

bool LoadDrawing(const std::u16string& path, DrawingFile& drawing, std::string& error) {
  // Set before any check, so every error message below names the path.
  drawing.shownName = std::filesystem::path(path).u8string();
  const std::string& shown = drawing.shownName;
  if (!MyFunc::FileFound(path)) {
    error = "the drawing " + shown + " is not found, or not a file";
    return false;
  }
  if (!MyFunc::ReadWholeFile(path, drawing.bytes)) {
    error = "the drawing " + shown + " cannot be read";
    return false;
  }
  drawing.encoding = EncodingOf(drawing.bytes);
  // UTF-16 text holds NUL bytes in most characters, so only other encodings are checked for them.
  const bool wide = drawing.encoding == MyFunc::TextEncoding::Utf16LE ||
                    drawing.encoding == MyFunc::TextEncoding::Utf16BE;
  if (!wide && drawing.bytes.find('\0') != std::string::npos) {
    error = "the drawing " + shown + " is not an exchange file: it holds NUL bytes";
    return false;
  }
  // The first record is enough.
  bool record = false;
  // The callback returns false at the first line that is a record; empty and unknown lines leave
  // record false.
  ForEachLine(drawing.bytes, [&](std::u16string_view line) {
    const LineKind kind = ClassifyLine(line).kind;
    record = kind != LineKind::Unknown && kind != LineKind::Empty;
    return !record;
  });
  if (record) return true;
  error = "the drawing " + shown + " is not an exchange file: no line of it is a record the host writes";
  return false;
}

MyFunc::TextEncoding HostEncoding(const DrawingFile& drawing) {
  // UTF-16LE and UTF-16BE both map to UTF-8, as does UTF-8 itself.
  return drawing.encoding == MyFunc::TextEncoding::Ansi ? MyFunc::TextEncoding::Ansi
                                                        : MyFunc::TextEncoding::Utf8;
}

std::string BytesInEncoding(DrawingFile drawing, MyFunc::TextEncoding encoding) {
  // Taken by value so that the bytes can be moved out when no re-encoding is needed.
  if (drawing.encoding == encoding) return std::move(drawing.bytes);
  // Decoded line by line and encoded a batch of lines at a time, so that the
  // text is not held whole; each batch loses the byte-order mark.
  std::string bytes = MyFunc::EncodeText(u"", encoding);
  // Bytes that EncodeText puts before any text, e.g. 3 for UTF-8 with mark and 0 if it writes
  // none; each batch is appended from that offset, so the mark appears once.
  const std::size_t mark = bytes.size();
  std::u16string batch;
  auto encode = [&] {
    bytes.append(MyFunc::EncodeText(batch, encoding), mark);
    batch.clear();
  };
  ForEachLine(drawing.bytes, [&](std::u16string_view line) {
    batch += line;
    batch += u"\r\n";
    // Measured in UTF-16 units; a batch ends at or just past 65536, always on a line end.
    if (batch.size() >= 65536) encode();
    return true;
  });
  // Flushes the last partial batch; an empty drawing yields only the mark.
  encode();
  return bytes;
}

const char* EncodingName(MyFunc::TextEncoding encoding) {
  switch (encoding) {
    case MyFunc::TextEncoding::Utf8: return "UTF-8";
    case MyFunc::TextEncoding::Utf16LE: return "UTF-16LE";
    case MyFunc::TextEncoding::Utf16BE: return "UTF-16BE";
    case MyFunc::TextEncoding::Ansi: break;
  }
  return "the ANSI code page";
}

}  // namespace jgbench

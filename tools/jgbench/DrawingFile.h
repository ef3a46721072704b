// The drawing the bench hands to a plug-in: an exchange file the author
// names, or the shipped sample, written as the host writes it.
#ifndef JGBENCH_DRAWINGFILE_H
#define JGBENCH_DRAWINGFILE_H

#include <string>
#include <string_view>

#include "MyFunc/MyFunc.h"

namespace jgbench {

struct DrawingFile {
  std::string shownName;           // for messages and the report
  std::string bytes;               // as read
  MyFunc::TextEncoding encoding;   // told by the byte-order mark
};

// The bytes of the sample exchange file shipped with the bench (UTF-8 with
// byte-order mark: every header record, every entity kind, Japanese texts).
std::string_view SampleExchangeBytes();

// Reads the exchange file at path and checks that it is one: text without
// NUL bytes (a UTF-16 file aside) in which at least one line is a record the
// host writes. False with error set otherwise.
bool LoadDrawing(const std::u16string& path, DrawingFile& drawing, std::string& error);

// The drawing as the sample.
DrawingFile SampleDrawingFile();

// The bytes the host would write for the drawing in the encoding given:
// UTF-8 with byte-order mark or the ANSI code page, CR LF line ends. A file
// already in that encoding is given back unchanged (its bytes moved, not
// copied); a UTF-16 file becomes UTF-8.
std::string BytesInEncoding(DrawingFile drawing, MyFunc::TextEncoding encoding);

// The encoding the host would use for this drawing when none is asked for:
// the file's own, UTF-8 for UTF-16.
MyFunc::TextEncoding HostEncoding(const DrawingFile& drawing);

// "UTF-8" or "the ANSI code page" and so on, for messages.
const char* EncodingName(MyFunc::TextEncoding encoding);

}  // namespace jgbench

#endif  // JGBENCH_DRAWINGFILE_H

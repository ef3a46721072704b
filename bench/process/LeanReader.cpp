// The yardstick for the library's load: a lean reader of the exchange file
// written for the benchmark, about the least a reader of this format can
// cost. It maps the file (Windows: reads it whole in one call), finds the
// lines with memchr, splits each on blanks, reads numbers with
// std::from_chars, decodes only the texts (UTF-8 with a mark, else the
// bytes as they are) and appends each entity, in the library's own record
// types, to an array reserved once for the most a file of that size can hold
// (Linux: in transparent huge pages, touched only where filled). It keeps
// the attribute state the entities take (layer, colour, line type, width)
// and an index of every entity, and checks nothing.
//
//   rirevade_lean_reader [--peak] FILE
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "PeakMemory.h"
#include "RirEvade/RirEvade.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using namespace RirEvade;

// Room for count items of T that is committed as it is touched.
template <class T>
T* Reserve(std::size_t count) {
  const std::size_t bytes = count * sizeof(T) + 4096;
#ifdef _WIN32
  void* p = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (!p) std::abort();
#else
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) std::abort();
  madvise(p, bytes, MADV_HUGEPAGE);
#endif
  return static_cast<T*>(p);
}

template <class T>
struct Array {
  T* data = nullptr;
  std::size_t n = 0;
  explicit Array(std::size_t capacity) : data(Reserve<T>(capacity)) {}
  T& Add() { return *new (data + n++) T{}; }
};

struct Reader {
  explicit Reader(std::size_t fileBytes)
      : cap(fileBytes / 8 + 16), index(cap), lines(cap), circles(cap), arcs(cap), texts(cap),
        points(cap), marks(cap), blocks(cap), solids2(cap), solids3(cap), solids4(cap) {}

  std::size_t cap;
  Array<TJwwEntNo> index;
  Array<TJwwEntLine> lines;
  Array<TJwwEntCircle> circles;
  Array<TJwwEntArc> arcs;
  Array<TJwwEntText> texts;
  Array<TJwwEntPnt> points;
  Array<TJwwEntMark> marks;
  Array<TJwwEntBlk> blocks;
  Array<TJwwEntSld2> solids2;
  Array<TJwwEntSld3> solids3;
  Array<TJwwEntSld4> solids4;
  TJwwEntAttr att{};
  bool utf8 = false;

  std::string_view item[400];
  std::size_t n = 0;

  double F(std::size_t k) const {
    double v = 0;
    std::from_chars(item[k].data(), item[k].data() + item[k].size(), v);
    return v;
  }
  std::int32_t I(std::string_view s) const {
    std::int32_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
  }
  std::u16string Text(std::string_view s) const {
    std::u16string out;
    out.reserve(s.size());
    if (!utf8) {
      for (unsigned char c : s) out += static_cast<char16_t>(c);
      return out;
    }
    for (std::size_t i = 0; i < s.size();) {
      const auto c = static_cast<unsigned char>(s[i]);
      std::uint32_t cp = c;
      int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
      if (more) cp &= 0x3Fu >> more;
      for (++i; more-- > 0 && i < s.size(); ++i) cp = cp << 6 | (static_cast<unsigned char>(s[i]) & 0x3Fu);
      if (cp >= 0x10000) {
        out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
      } else {
        out += static_cast<char16_t>(cp);
      }
    }
    return out;
  }
  template <class T>
  T& Entity(Array<T>& array, std::int32_t kind) {
    TJwwEntNo& e = index.Add();
    e.yn = kind;
    e.no = static_cast<std::int32_t>(array.n);
    T& t = array.Add();
    t.att = att;
    return t;
  }

  void Split(const char* p, const char* end) {
    n = 0;
    while (p < end) {
      while (p < end && (*p == ' ' || *p == '\t' || *p == '\r')) ++p;
      if (p == end) break;
      if (*p == '"') {  // the rest of the line is one item
        ++p;
        const char* e = end;
        while (e > p && e[-1] == '\r') --e;
        item[n++] = std::string_view(p, static_cast<std::size_t>(e - p));
        return;
      }
      const char* s = p;
      while (p < end && *p != ' ' && *p != '\t' && *p != '\r' && *p != '"') ++p;
      if (n < 400) item[n++] = std::string_view(s, static_cast<std::size_t>(p - s));
    }
  }

  void Line(const char* p, const char* end) {
    Split(p, end);
    if (n == 0) return;
    const std::string_view key = item[0];
    const char a = key[0], b = key.size() > 1 ? key[1] : '\0';
    if (n == 4 && ((a >= '0' && a <= '9') || a == '-' || a == '.')) {
      TJwwEntLine& l = Entity(lines, EntKind::Line);
      l.x1 = F(0), l.y1 = F(1), l.x2 = F(2), l.y2 = F(3);
    } else if (a == 'c' && b == 'i' && n == 4) {
      TJwwEntCircle& c = Entity(circles, EntKind::Circle);
      c.cx = F(1), c.cy = F(2), c.cr = F(3);
    } else if (a == 'c' && b == 'i' && n >= 8) {
      TJwwEntArc& c = Entity(arcs, EntKind::Arc);
      c.cx = F(1), c.cy = F(2), c.cr = F(3), c.sa = F(4), c.ea = F(5), c.he = F(6), c.ka = F(7);
    } else if (a == 'c' && key.size() == 2 && n >= 6) {
      TJwwEntText& t = Entity(texts, EntKind::Text);
      t.x1 = F(1), t.y1 = F(2), t.x2 = F(3), t.y2 = F(4);
      t.st = Text(item[5]);
    } else if (a == 'p' && b == 't' && n == 3) {
      TJwwEntPnt& q = Entity(points, EntKind::Point);
      q.px = F(1), q.py = F(2);
    } else if (a == 'p' && b == 't' && n >= 6) {
      TJwwEntMark& m = Entity(marks, EntKind::Mark);
      m.px = F(1), m.py = F(2), m.bai = F(3), m.ang = F(4), m.cod = I(item[5]);
    } else if (a == 'B' && b == 'L' && n >= 4) {
      TJwwEntBlk& k = Entity(blocks, EntKind::Block);
      k.px = F(1), k.py = F(2), k.nam = Text(item[3]);
    } else if (a == 's' && b == 'l' && n == 5) {
      TJwwEntSld2& s = Entity(solids2, EntKind::Solid2);
      s.x1 = F(1), s.y1 = F(2), s.x2 = F(3), s.y2 = F(4);
    } else if (a == 's' && b == 'l' && n == 7) {
      TJwwEntSld3& s = Entity(solids3, EntKind::Solid3);
      s.x1 = F(1), s.y1 = F(2), s.x2 = F(3), s.y2 = F(4), s.x3 = F(5), s.y3 = F(6);
    } else if (a == 's' && b == 'l' && n >= 9) {
      TJwwEntSld4& s = Entity(solids4, EntKind::Solid4);
      s.x1 = F(1), s.y1 = F(2), s.x2 = F(3), s.y2 = F(4), s.x3 = F(5), s.y3 = F(6), s.x4 = F(7), s.y4 = F(8);
    } else if (a == 'l' && key.size() > 2 && (b == 'y' || b == 'g')) {
      (b == 'y' ? att.Lay : att.LGrp) = key[2] >= 'a' ? key[2] - 'a' + 10 : key[2] - '0';
    } else if (a == 'l' && (b == 'c' || b == 't' || b == 'w')) {
      (b == 'c' ? att.Col : b == 't' ? att.Ltp : att.Wid) = I(key.substr(2));
    }
  }
};

// The file's bytes, mapped (Linux) or read whole (Windows).
std::string_view Bytes(const char* path) {
#ifdef _WIN32
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return {};
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  char* data = static_cast<char*>(std::malloc(static_cast<std::size_t>(size) + 1));
  const std::size_t got = std::fread(data, 1, static_cast<std::size_t>(size), f);
  std::fclose(f);
  return std::string_view(data, got);
#else
  const int fd = open(path, O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return {};
  const auto size = static_cast<std::size_t>(st.st_size);
  void* data = size ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : nullptr;
  close(fd);
  if (data == MAP_FAILED) return {};
  return std::string_view(static_cast<const char*>(data), size);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  bool peak = false;
  const char* path = nullptr;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--peak") == 0) {
      peak = true;
    } else {
      path = argv[k];
    }
  }
  if (!path) {
    std::fprintf(stderr, "usage: rirevade_lean_reader [--peak] FILE\n");
    return 2;
  }
  std::string_view bytes = Bytes(path);
  if (bytes.data() == nullptr) {
    std::fprintf(stderr, "rirevade_lean_reader: cannot read %s\n", path);
    return 1;
  }
  Reader reader(bytes.size());
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    reader.utf8 = true;
    bytes.remove_prefix(3);
  }
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p < end) {
    const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    const char* lineEnd = lf ? static_cast<const char*>(lf) : end;
    reader.Line(p, lineEnd);
    p = lineEnd + 1;
  }
  if (peak) std::printf("peak_bytes %lld\n", static_cast<long long>(bench::PeakResidentBytes()));
  return reader.index.n == 0 ? 1 : 0;
}

// Uses the installed headers and libraries; exits 0 when they work.
#include <MyFunc/MyFunc.h>
#include <RirEvade/Draw.h>
#include <RirEvade/RirEvade.h>

// The private headers stay out of a consumer's reach.
#if __has_include(<model/Internals.h>) || __has_include(<platform/Platform.h>) || __has_include(<read/Reader.h>)
#error "private headers are on a consumer's include path"
#endif

int main() {
  RirEvade::TJGdata jg;
  const std::u16string path = RirEvade::ExchangeFilePath();
  bool ok = jg.ZumenXsize == 1189.0 && MyFunc::FToStr(jg.ZumenYsize) == u"841" &&
            MyFunc::StrToI(u"$1F") == 31 && MyFunc::Utf16ToUtf8(u"図") == "\xE5\x9B\xB3" &&
            path.size() > 12 && path.compare(path.size() - 13, 13, u"/JWC_TEMP.TXT") == 0;
  jg.A_Circle(0, 0, 5);
  ok = ok && RirEvade::DrawSvg(jg).svg.find("data-kind=\"circle\"") != std::string::npos;
  return ok ? 0 : 1;
}

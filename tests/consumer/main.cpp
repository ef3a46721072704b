// Uses the installed headers and libraries; exits 0 when they work.
#include <MyFunc/MyFunc.h>
#include <RirEvade/Draw.h>
#include <RirEvade/RirEvade.h>

int main() {
  RirEvade::TJGdata jg;
  bool ok = jg.ZumenXsize == 1189.0 && MyFunc::FToStr(jg.ZumenYsize) == u"841" &&
            MyFunc::StrToI(u"$1F") == 31;
  jg.A_Circle(0, 0, 5);
  ok = ok && RirEvade::DrawSvg(jg).svg.find("data-kind=\"circle\"") != std::string::npos;
  return ok ? 0 : 1;
}

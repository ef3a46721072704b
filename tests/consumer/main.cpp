// Uses both installed headers and both libraries; exits 0 when they work.
#include <MyFunc/MyFunc.h>
#include <RirEvade/RirEvade.h>

int main() {
  RirEvade::TJGdata jg;
  bool ok = jg.ZumenXsize == 1189.0 && MyFunc::FToStr(jg.ZumenYsize) == u"841" &&
            MyFunc::StrToI(u"$1F") == 31;
  return ok ? 0 : 1;
}

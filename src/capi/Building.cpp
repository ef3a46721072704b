// Building entities in memory, as the reader stores them.
#include "Exchange.h"

using namespace rirevade_capi;
using RirEvade::TJGdata;

rirevade_status rirevade_a_lgrp(rirevade_exchange* ex, int32_t lgrp) {
  return Change(ex, [&](TJGdata& jg) { jg.A_LGrp(lgrp); });
}
rirevade_status rirevade_a_lay(rirevade_exchange* ex, int32_t lay) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Lay(lay); });
}
rirevade_status rirevade_a_col(rirevade_exchange* ex, int32_t col, int32_t mode) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Col(col, mode); });
}
rirevade_status rirevade_a_ltp(rirevade_exchange* ex, int32_t ltp, int32_t mode) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Ltp(ltp, mode); });
}
rirevade_status rirevade_a_wid(rirevade_exchange* ex, int32_t wid) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Wid(wid); });
}
rirevade_status rirevade_a_mjs(rirevade_exchange* ex, int32_t mjs, double mw, double mh, double md, int32_t col,
                               int32_t mode) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Mjs(mjs, mw, mh, md, col, mode); });
}
rirevade_status rirevade_a_mbs(rirevade_exchange* ex, int32_t mbs) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Mbs(mbs); });
}
// The font name arrives as a char pointer plus a length, and WithText turns it into the
// std::u16string t before A_Font runs; this lambda captures nothing because it needs only jg and
// t.
rirevade_status rirevade_a_font(rirevade_exchange* ex, const char* fnt, size_t len) {
  return WithText(ex, fnt, len, [](TJGdata& jg, const std::u16string& t) { jg.A_Font(t); });
}
rirevade_status rirevade_a_pcol(rirevade_exchange* ex, int32_t col, int32_t mode) {
  return Change(ex, [&](TJGdata& jg) { jg.A_PCol(col, mode); });
}
rirevade_status rirevade_a_scol(rirevade_exchange* ex, int32_t col) {
  return Change(ex, [&](TJGdata& jg) { jg.A_SCol(col); });
}
// Unlike rirevade_a_scol, which passes one colour number, this passes three separate components to
// A_SColRGB.
rirevade_status rirevade_a_scol_rgb(rirevade_exchange* ex, int32_t r, int32_t g, int32_t b) {
  return Change(ex, [&](TJGdata& jg) { jg.A_SColRGB(r, g, b); });
}
rirevade_status rirevade_a_attr(rirevade_exchange* ex, int32_t att) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Attr(att); });
}
// From here the geometry builders take plain doubles and forward them in the same order. None of
// them checks the values first, so any range rule is left to the TJGdata method called.
rirevade_status rirevade_a_line(rirevade_exchange* ex, double x1, double y1, double x2, double y2) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Line(x1, y1, x2, y2); });
}
rirevade_status rirevade_a_ten(rirevade_exchange* ex, double x, double y) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Ten(x, y); });
}
rirevade_status rirevade_a_mark(rirevade_exchange* ex, double x, double y, double bai, double ang, int32_t cod) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Mark(x, y, bai, ang, cod); });
}
rirevade_status rirevade_a_circle(rirevade_exchange* ex, double x, double y, double r) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Circle(x, y, r); });
}
rirevade_status rirevade_a_arc(rirevade_exchange* ex, double x, double y, double r, double sa, double ea, double h,
                               double ka) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Arc(x, y, r, sa, ea, h, ka); });
}
// no and the two corner points are captured by reference. The converted text t goes in as the last
// argument to A_Text.
rirevade_status rirevade_a_text(rirevade_exchange* ex, int32_t no, double x1, double y1, double x2, double y2,
                                const char* m, size_t len) {
  return WithText(ex, m, len, [&](TJGdata& jg, const std::u16string& t) { jg.A_Text(no, x1, y1, x2, y2, t); });
}
// A_Dim takes the line's endpoints lx1 to ly2 first, then the text box tx1 to ty2, then the
// converted text, so swapping the two groups would misplace the dimension.
rirevade_status rirevade_a_dim(rirevade_exchange* ex, double lx1, double ly1, double lx2, double ly2, double tx1,
                               double ty1, double tx2, double ty2, const char* m, size_t len) {
  return WithText(ex, m, len, [&](TJGdata& jg, const std::u16string& t) {
    jg.A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, t);
  });
}
// The three plain solid builders differ only in how many corner pairs they pass: two here, three
// in rirevade_a_solid3, four in rirevade_a_solid4.
rirevade_status rirevade_a_solid2(rirevade_exchange* ex, double x1, double y1, double x2, double y2) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Solid2(x1, y1, x2, y2); });
}
rirevade_status rirevade_a_solid3(rirevade_exchange* ex, double x1, double y1, double x2, double y2, double x3,
                                  double y3) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Solid3(x1, y1, x2, y2, x3, y3); });
}
rirevade_status rirevade_a_solid4(rirevade_exchange* ex, double x1, double y1, double x2, double y2, double x3,
                                  double y3, double x4, double y4) {
  return Change(ex, [&](TJGdata& jg) { jg.A_Solid4(x1, y1, x2, y2, x3, y3, x4, y4); });
}
// rirevade_a_solidc and rirevade_a_solidd share this signature ending in an int32_t cod.
// rirevade_a_solido and rirevade_a_solidg end in a double ri instead.
rirevade_status rirevade_a_solidc(rirevade_exchange* ex, double x, double y, double r, double h, double ka, double sa,
                                  double da, int32_t cod) {
  return Change(ex, [&](TJGdata& jg) { jg.A_SolidC(x, y, r, h, ka, sa, da, cod); });
}
rirevade_status rirevade_a_solidd(rirevade_exchange* ex, double x, double y, double r, double h, double ka, double sa,
                                  double da, int32_t cod) {
  return Change(ex, [&](TJGdata& jg) { jg.A_SolidD(x, y, r, h, ka, sa, da, cod); });
}
rirevade_status rirevade_a_solido(rirevade_exchange* ex, double x, double y, double r, double h, double ka, double sa,
                                  double da, double ri) {
  return Change(ex, [&](TJGdata& jg) { jg.A_SolidO(x, y, r, h, ka, sa, da, ri); });
}
rirevade_status rirevade_a_solidg(rirevade_exchange* ex, double x, double y, double r, double h, double ka, double sa,
                                  double da, double ri) {
  return Change(ex, [&](TJGdata& jg) { jg.A_SolidG(x, y, r, h, ka, sa, da, ri); });
}

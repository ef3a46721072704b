// The output queue, the attribute commands and the entity commands.
#include "Exchange.h"

using namespace rirevade_capi;
using RirEvade::TJGdata;

// ---- the output queue ----

rirevade_status rirevade_stop(rirevade_exchange* ex) {
  // Each command here forwards its arguments to one TJGdata method through Change; nothing is
  // checked or converted in this file except texts and the attribute flags.
  return Change(ex, [](TJGdata& jg) { jg.StopRirEvade(); });
}
rirevade_status rirevade_s_init(rirevade_exchange* ex) {
  // S_Init takes no arguments, so the lambda captures nothing; the commands with arguments capture
  // them by reference, which is sound only if Change runs the lambda before it returns.
  return Change(ex, [](TJGdata& jg) { jg.S_Init(); });
}
rirevade_status rirevade_send_mem(rirevade_exchange* ex, const char* s, size_t len) {
  // WithText is given the caller's bytes and length, and its lambda receives the text as a
  // std::u16string by value; that copy is moved into SendMem because nothing uses it afterwards.
  return WithText(ex, s, len, [](TJGdata& jg, std::u16string t) { jg.SendMem(std::move(t)); });
}
rirevade_status rirevade_s_comment(rirevade_exchange* ex, const char* s, size_t len) {
  // Unlike SendMem, S_Comment is handed t without std::move.
  return WithText(ex, s, len, [](TJGdata& jg, std::u16string t) { jg.S_Comment(t); });
}
rirevade_status rirevade_s_area(rirevade_exchange* ex) {
  return Change(ex, [](TJGdata& jg) { jg.S_Area(); });
}

// ---- attribute commands ----

rirevade_status rirevade_s_lgrp(rirevade_exchange* ex, int32_t lgrp) {
  // The attribute commands below pass their int32_t values through unchanged; ranges such as a
  // layer or colour number are left for TJGdata to judge, and none is checked here.
  return Change(ex, [&](TJGdata& jg) { jg.S_LGrp(lgrp); });
}
rirevade_status rirevade_s_lay(rirevade_exchange* ex, int32_t lay) {
  return Change(ex, [&](TJGdata& jg) { jg.S_Lay(lay); });
}
rirevade_status rirevade_s_col(rirevade_exchange* ex, int32_t col, int32_t mode) {
  // col and mode go to S_Col in the order given; the same pair recurs in S_Ltp and S_PCol.
  return Change(ex, [&](TJGdata& jg) { jg.S_Col(col, mode); });
}
rirevade_status rirevade_s_ltp(rirevade_exchange* ex, int32_t ltp, int32_t mode) {
  return Change(ex, [&](TJGdata& jg) { jg.S_Ltp(ltp, mode); });
}
rirevade_status rirevade_s_wid(rirevade_exchange* ex, int32_t wid) {
  return Change(ex, [&](TJGdata& jg) { jg.S_Wid(wid); });
}
rirevade_status rirevade_s_mjs(rirevade_exchange* ex, int32_t mjs, double mw, double mh, double md, int32_t col,
                               int32_t mode) {
  // S_Mjs takes the six values in the caller's order: mjs, then the three doubles mw, mh and md,
  // then col and mode.
  return Change(ex, [&](TJGdata& jg) { jg.S_Mjs(mjs, mw, mh, md, col, mode); });
}
rirevade_status rirevade_s_mbs(rirevade_exchange* ex, int32_t mbs) {
  return Change(ex, [&](TJGdata& jg) { jg.S_Mbs(mbs); });
}
rirevade_status rirevade_s_font(rirevade_exchange* ex, const char* fnt, size_t len) {
  // The font name arrives as bytes with a length and reaches S_Font as the UTF-16 text that
  // WithText hands its lambda.
  return WithText(ex, fnt, len, [](TJGdata& jg, std::u16string t) { jg.S_Font(t); });
}
rirevade_status rirevade_s_pcol(rirevade_exchange* ex, int32_t col, int32_t mode) {
  return Change(ex, [&](TJGdata& jg) { jg.S_PCol(col, mode); });
}
rirevade_status rirevade_s_scol(rirevade_exchange* ex, int32_t col) {
  // S_SCol takes one colour number, while S_SColRGB below takes the three separate components r, g
  // and b.
  return Change(ex, [&](TJGdata& jg) { jg.S_SCol(col); });
}
rirevade_status rirevade_s_scol_rgb(rirevade_exchange* ex, int32_t r, int32_t g, int32_t b) {
  return Change(ex, [&](TJGdata& jg) { jg.S_SColRGB(r, g, b); });
}
rirevade_status rirevade_s_attr(rirevade_exchange* ex, int32_t att) {
  // Three overloads of S_Attr are reached from here: one value, five flags and five values.
  return Change(ex, [&](TJGdata& jg) { jg.S_Attr(att); });
}
rirevade_status rirevade_s_attr_flags(rirevade_exchange* ex, int32_t at1, int32_t at2, int32_t at3, int32_t at4,
                                      int32_t at5) {
  // Each flag is collapsed to a bool with != 0, so 2 and -1 both become true and only 0 is false;
  // this selects the S_Attr overload taking bools rather than the one used below.
  return Change(ex, [&](TJGdata& jg) { jg.S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0); });
}
rirevade_status rirevade_s_attr_values(rirevade_exchange* ex, int32_t at1, int32_t at2, int32_t at3, int32_t at4,
                                       int32_t at5) {
  // Here the five values reach S_Attr as they are, so a 2 stays 2 instead of becoming true.
  return Change(ex, [&](TJGdata& jg) { jg.S_Attr(at1, at2, at3, at4, at5); });
}

// ---- entity commands ----

rirevade_status rirevade_s_line(rirevade_exchange* ex, double x1, double y1, double x2, double y2) {
  // Entity commands take coordinates as doubles and forward them untouched, in the argument order
  // shown.
  return Change(ex, [&](TJGdata& jg) { jg.S_Line(x1, y1, x2, y2); });
}
rirevade_status rirevade_s_pline_start(rirevade_exchange* ex) {
  // Among the polyline commands only S_PLineSet takes points; any order they need among themselves
  // is kept by TJGdata and not checked here.
  return Change(ex, [](TJGdata& jg) { jg.S_PLineStart(); });
}
rirevade_status rirevade_s_pline_end(rirevade_exchange* ex) {
  return Change(ex, [](TJGdata& jg) { jg.S_PLineEnd(); });
}
rirevade_status rirevade_s_pline(rirevade_exchange* ex) {
  return Change(ex, [](TJGdata& jg) { jg.S_PLine(); });
}
rirevade_status rirevade_s_pline_reset(rirevade_exchange* ex) {
  return Change(ex, [](TJGdata& jg) { jg.S_PLineReset(); });
}
rirevade_status rirevade_s_pline_set(rirevade_exchange* ex, double px1, double py1, double px2, double py2) {
  // S_PLineSet takes two points, px1, py1 and px2, py2.
  return Change(ex, [&](TJGdata& jg) { jg.S_PLineSet(px1, py1, px2, py2); });
}
rirevade_status rirevade_s_ten(rirevade_exchange* ex, double x, double y) {
  return Change(ex, [&](TJGdata& jg) { jg.S_Ten(x, y); });
}
rirevade_status rirevade_s_mark(rirevade_exchange* ex, double x, double y, double bai, double ang, int32_t cod) {
  // bai, ang and cod are forwarded after the point x, y, in the order S_Mark takes them.
  return Change(ex, [&](TJGdata& jg) { jg.S_Mark(x, y, bai, ang, cod); });
}
rirevade_status rirevade_s_circle(rirevade_exchange* ex, double x, double y, double r) {
  return Change(ex, [&](TJGdata& jg) { jg.S_Circle(x, y, r); });
}
rirevade_status rirevade_s_arc(rirevade_exchange* ex, double x, double y, double r, double sa, double ea, double h,
                               double ka) {
  // The arc passes the centre x, y and the radius r, then sa, ea, h and ka in that order.
  return Change(ex, [&](TJGdata& jg) { jg.S_Arc(x, y, r, sa, ea, h, ka); });
}
rirevade_status rirevade_s_text(rirevade_exchange* ex, int32_t no, double x1, double y1, double x2, double y2,
                                const char* m, size_t len) {
  // Only the text m goes through WithText; no and the two corner points are captured by reference
  // and read when the lambda runs.
  return WithText(ex, m, len, [&](TJGdata& jg, std::u16string t) { jg.S_Text(no, x1, y1, x2, y2, t); });
}
rirevade_status rirevade_s_dim(rirevade_exchange* ex, double lx1, double ly1, double lx2, double ly2, double tx1,
                               double ty1, double tx2, double ty2, const char* m, size_t len) {
  // A dimension carries a line from lx1, ly1 to lx2, ly2, a text frame from tx1, ty1 to tx2, ty2,
  // and its text m.
  return WithText(ex, m, len,
                  [&](TJGdata& jg, std::u16string t) { jg.S_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, t); });
}
rirevade_status rirevade_s_solid2(rirevade_exchange* ex, double x1, double y1, double x2, double y2) {
  // Solid2, Solid3 and Solid4 differ only in how many corner points they pass: two, three and
  // four.
  return Change(ex, [&](TJGdata& jg) { jg.S_Solid2(x1, y1, x2, y2); });
}
rirevade_status rirevade_s_solid3(rirevade_exchange* ex, double x1, double y1, double x2, double y2, double x3,
                                  double y3) {
  return Change(ex, [&](TJGdata& jg) { jg.S_Solid3(x1, y1, x2, y2, x3, y3); });
}
rirevade_status rirevade_s_solid4(rirevade_exchange* ex, double x1, double y1, double x2, double y2, double x3,
                                  double y3, double x4, double y4) {
  return Change(ex, [&](TJGdata& jg) { jg.S_Solid4(x1, y1, x2, y2, x3, y3, x4, y4); });
}
rirevade_status rirevade_s_solidc(rirevade_exchange* ex, double x, double y, double r, double h, double ka, double sa,
                                  double da, int32_t cod) {
  // S_SolidC and S_SolidD take the same eight arguments, ending in the integer cod.
  return Change(ex, [&](TJGdata& jg) { jg.S_SolidC(x, y, r, h, ka, sa, da, cod); });
}
rirevade_status rirevade_s_solidd(rirevade_exchange* ex, double x, double y, double r, double h, double ka, double sa,
                                  double da, int32_t cod) {
  return Change(ex, [&](TJGdata& jg) { jg.S_SolidD(x, y, r, h, ka, sa, da, cod); });
}
rirevade_status rirevade_s_solido(rirevade_exchange* ex, double x, double y, double r, double h, double ka, double sa,
                                  double da, double ri) {
  // S_SolidO and S_SolidG instead end in the double ri.
  return Change(ex, [&](TJGdata& jg) { jg.S_SolidO(x, y, r, h, ka, sa, da, ri); });
}
rirevade_status rirevade_s_solidg(rirevade_exchange* ex, double x, double y, double r, double h, double ka, double sa,
                                  double da, double ri) {
  return Change(ex, [&](TJGdata& jg) { jg.S_SolidG(x, y, r, h, ka, sa, da, ri); });
}

// The exchange's commands and building operations, with the names and
// arguments of the C++ library (S_Line, S_Attr and its overloads, A_Circle,
// StopRirEvade, ...): each one call into the library, in the exchange's turn.
namespace RirEvade {

public sealed partial class Exchange {
  // ---- lifetime and the output queue ----

  public void DataInit() { Do(hd => NativeMethods.rirevade_data_init(hd)); }
  public void DataFree() { Do(hd => NativeMethods.rirevade_data_free(hd)); }
  public void StopRirEvade() { Do(hd => NativeMethods.rirevade_stop(hd)); }
  public void S_Init() { Do(hd => NativeMethods.rirevade_s_init(hd)); }
  public void SendMem(string s) { var b = NativeMethods.Bytes(s); Do(hd => NativeMethods.rirevade_send_mem(hd, b, NativeMethods.Len(b))); }
  public void S_Comment(string s) { var b = NativeMethods.Bytes(s); Do(hd => NativeMethods.rirevade_s_comment(hd, b, NativeMethods.Len(b))); }
  public void S_Area() { Do(hd => NativeMethods.rirevade_s_area(hd)); }

  // ---- attribute commands ----

  public void S_LGrp(int lgrp) { Do(hd => NativeMethods.rirevade_s_lgrp(hd, lgrp)); }
  public void S_Lay(int lay) { Do(hd => NativeMethods.rirevade_s_lay(hd, lay)); }
  public void S_Col(int col, int mode) { Do(hd => NativeMethods.rirevade_s_col(hd, col, mode)); }
  public void S_Ltp(int ltp, int mode) { Do(hd => NativeMethods.rirevade_s_ltp(hd, ltp, mode)); }
  public void S_Wid(int wid) { Do(hd => NativeMethods.rirevade_s_wid(hd, wid)); }
  public void S_Mjs(int mjs, double mw, double mh, double md, int col, int mode) { Do(hd => NativeMethods.rirevade_s_mjs(hd, mjs, mw, mh, md, col, mode)); }
  public void S_Mbs(int mbs) { Do(hd => NativeMethods.rirevade_s_mbs(hd, mbs)); }
  public void S_Font(string fnt) { var b = NativeMethods.Bytes(fnt); Do(hd => NativeMethods.rirevade_s_font(hd, b, NativeMethods.Len(b))); }
  public void S_PCol(int col, int mode) { Do(hd => NativeMethods.rirevade_s_pcol(hd, col, mode)); }
  public void S_SCol(int col) { Do(hd => NativeMethods.rirevade_s_scol(hd, col)); }
  public void S_SColRGB(int r, int g, int b) { Do(hd => NativeMethods.rirevade_s_scol_rgb(hd, r, g, b)); }
  public void S_Attr(int att) { Do(hd => NativeMethods.rirevade_s_attr(hd, att)); }
  public void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
    Do(hd => NativeMethods.rirevade_s_attr_flags(hd, at1 ? 1 : 0, at2 ? 1 : 0, at3 ? 1 : 0, at4 ? 1 : 0, at5 ? 1 : 0));
  }
  public void S_Attr(int at1, int at2, int at3, int at4, int at5) { Do(hd => NativeMethods.rirevade_s_attr_values(hd, at1, at2, at3, at4, at5)); }

  // ---- entity commands ----

  public void S_Line(double x1, double y1, double x2, double y2) { Do(hd => NativeMethods.rirevade_s_line(hd, x1, y1, x2, y2)); }
  public void S_PLineStart() { Do(hd => NativeMethods.rirevade_s_pline_start(hd)); }
  public void S_PLineEnd() { Do(hd => NativeMethods.rirevade_s_pline_end(hd)); }
  public void S_PLine() { Do(hd => NativeMethods.rirevade_s_pline(hd)); }
  public void S_PLineReset() { Do(hd => NativeMethods.rirevade_s_pline_reset(hd)); }
  public void S_PLineSet(double px1, double py1, double px2, double py2) { Do(hd => NativeMethods.rirevade_s_pline_set(hd, px1, py1, px2, py2)); }
  public void S_Ten(double x, double y) { Do(hd => NativeMethods.rirevade_s_ten(hd, x, y)); }
  public void S_Mark(double x, double y, double bai, double ang, int cod) { Do(hd => NativeMethods.rirevade_s_mark(hd, x, y, bai, ang, cod)); }
  public void S_Circle(double x, double y, double r) { Do(hd => NativeMethods.rirevade_s_circle(hd, x, y, r)); }
  public void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) { Do(hd => NativeMethods.rirevade_s_arc(hd, x, y, r, sa, ea, h, ka)); }
  public void S_Text(int no, double x1, double y1, double x2, double y2, string m) {
    var b = NativeMethods.Bytes(m);
    Do(hd => NativeMethods.rirevade_s_text(hd, no, x1, y1, x2, y2, b, NativeMethods.Len(b)));
  }
  public void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2, string m) {
    var b = NativeMethods.Bytes(m);
    Do(hd => NativeMethods.rirevade_s_dim(hd, lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, b, NativeMethods.Len(b)));
  }
  public void S_Solid2(double x1, double y1, double x2, double y2) { Do(hd => NativeMethods.rirevade_s_solid2(hd, x1, y1, x2, y2)); }
  public void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) { Do(hd => NativeMethods.rirevade_s_solid3(hd, x1, y1, x2, y2, x3, y3)); }
  public void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) { Do(hd => NativeMethods.rirevade_s_solid4(hd, x1, y1, x2, y2, x3, y3, x4, y4)); }
  public void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int cod) { Do(hd => NativeMethods.rirevade_s_solidc(hd, x, y, r, h, ka, sa, da, cod)); }
  public void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int cod) { Do(hd => NativeMethods.rirevade_s_solidd(hd, x, y, r, h, ka, sa, da, cod)); }
  public void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri) { Do(hd => NativeMethods.rirevade_s_solido(hd, x, y, r, h, ka, sa, da, ri)); }
  public void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri) { Do(hd => NativeMethods.rirevade_s_solidg(hd, x, y, r, h, ka, sa, da, ri)); }



  // ---- building entities ----

  public void A_LGrp(int lgrp) { Do(hd => NativeMethods.rirevade_a_lgrp(hd, lgrp)); }
  public void A_Lay(int lay) { Do(hd => NativeMethods.rirevade_a_lay(hd, lay)); }
  public void A_Col(int col, int mode) { Do(hd => NativeMethods.rirevade_a_col(hd, col, mode)); }
  public void A_Ltp(int ltp, int mode) { Do(hd => NativeMethods.rirevade_a_ltp(hd, ltp, mode)); }
  public void A_Wid(int wid) { Do(hd => NativeMethods.rirevade_a_wid(hd, wid)); }
  public void A_Mjs(int mjs, double mw, double mh, double md, int col, int mode) { Do(hd => NativeMethods.rirevade_a_mjs(hd, mjs, mw, mh, md, col, mode)); }
  public void A_Mbs(int mbs) { Do(hd => NativeMethods.rirevade_a_mbs(hd, mbs)); }
  public void A_Font(string fnt) { var b = NativeMethods.Bytes(fnt); Do(hd => NativeMethods.rirevade_a_font(hd, b, NativeMethods.Len(b))); }
  public void A_PCol(int col, int mode) { Do(hd => NativeMethods.rirevade_a_pcol(hd, col, mode)); }
  public void A_SCol(int col) { Do(hd => NativeMethods.rirevade_a_scol(hd, col)); }
  public void A_SColRGB(int r, int g, int b) { Do(hd => NativeMethods.rirevade_a_scol_rgb(hd, r, g, b)); }
  public void A_Attr(int att) { Do(hd => NativeMethods.rirevade_a_attr(hd, att)); }
  public void A_Line(double x1, double y1, double x2, double y2) { Do(hd => NativeMethods.rirevade_a_line(hd, x1, y1, x2, y2)); }
  public void A_Ten(double x, double y) { Do(hd => NativeMethods.rirevade_a_ten(hd, x, y)); }
  public void A_Mark(double x, double y, double bai, double ang, int cod) { Do(hd => NativeMethods.rirevade_a_mark(hd, x, y, bai, ang, cod)); }
  public void A_Circle(double x, double y, double r) { Do(hd => NativeMethods.rirevade_a_circle(hd, x, y, r)); }
  public void A_Arc(double x, double y, double r, double sa, double ea, double h, double ka) { Do(hd => NativeMethods.rirevade_a_arc(hd, x, y, r, sa, ea, h, ka)); }
  public void A_Text(int no, double x1, double y1, double x2, double y2, string m) {
    var b = NativeMethods.Bytes(m);
    Do(hd => NativeMethods.rirevade_a_text(hd, no, x1, y1, x2, y2, b, NativeMethods.Len(b)));
  }
  public void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2, string m) {
    var b = NativeMethods.Bytes(m);
    Do(hd => NativeMethods.rirevade_a_dim(hd, lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, b, NativeMethods.Len(b)));
  }
  public void A_Solid2(double x1, double y1, double x2, double y2) { Do(hd => NativeMethods.rirevade_a_solid2(hd, x1, y1, x2, y2)); }
  public void A_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) { Do(hd => NativeMethods.rirevade_a_solid3(hd, x1, y1, x2, y2, x3, y3)); }
  public void A_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) { Do(hd => NativeMethods.rirevade_a_solid4(hd, x1, y1, x2, y2, x3, y3, x4, y4)); }
  public void A_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int cod) { Do(hd => NativeMethods.rirevade_a_solidc(hd, x, y, r, h, ka, sa, da, cod)); }
  public void A_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int cod) { Do(hd => NativeMethods.rirevade_a_solidd(hd, x, y, r, h, ka, sa, da, cod)); }
  public void A_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri) { Do(hd => NativeMethods.rirevade_a_solido(hd, x, y, r, h, ka, sa, da, ri)); }
  public void A_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri) { Do(hd => NativeMethods.rirevade_a_solidg(hd, x, y, r, h, ka, sa, da, ri)); }
}

}  // namespace RirEvade

// The C interface of the shared library (rirevade.dll on Windows,
// librirevade.so.1 on Linux) as P/Invoke declarations, one per function of
// rirevade.h and argument for argument (a test compares them), with the
// structs that carry texts as the library lays them out. Internal: the
// public types of the binding call them.
using System;
using System.Runtime.InteropServices;
using System.Text;

namespace RirEvade {

// A text owned by the library: Len bytes of UTF-8 at Data (rirevade_utf8).
[StructLayout(LayoutKind.Sequential)]
internal struct Utf8 {
  public IntPtr Data;
  public UIntPtr Len;
  public override string ToString() {
    int n = checked((int)Len.ToUInt64());
    if (n == 0) return "";
    var bytes = new byte[n];
    Marshal.Copy(Data, bytes, 0, n);
    return Encoding.UTF8.GetString(bytes);
  }
}

// The answer to "is Escape held down?" (rirevade_escape_probe): nonzero for down.
[UnmanagedFunctionPointer(CallingConvention.Cdecl)]
internal delegate int EscapeProbe(IntPtr context);

internal static class NativeMethods {
  const string Lib = "rirevade";
  const CallingConvention C = CallingConvention.Cdecl;

  [StructLayout(LayoutKind.Sequential)]
  internal struct NText { public EntAttr att; public int no, cc, cn; public double mw, mh, md, x1, y1, x2, y2; public Utf8 fo, st; }
  [StructLayout(LayoutKind.Sequential)]
  internal struct NDim { public EntAttr att; public Line lin; public NText txt; }
  [StructLayout(LayoutKind.Sequential)]
  internal struct NBlock { public EntAttr att; public double px, py; public Utf8 nam; }
  [StructLayout(LayoutKind.Sequential)]
  internal struct NLayer { public int state; public Utf8 name; }
  [StructLayout(LayoutKind.Sequential)]
  internal struct NHeader {
    public int MojiCode; public double Jikukaku; public Utf8 ZumenFile;
    [MarshalAs(UnmanagedType.ByValArray, SizeConst = 16)] public double[] LGrpScale;
    public double ZumenXsize, ZumenYsize; public int Zusun; public double AreaX1, AreaY1, AreaX2, AreaY2;
  }
  [StructLayout(LayoutKind.Sequential)]
  internal struct NCurrent {
    public int CurLGrp, CurLay, CurCol, CurLtp, CurWid, CurMjs; public double CurMjsW, CurMjsH, CurMjsD;
    public int CurMjsC; public Utf8 CurFont; public int WidF;
  }
  // rirevade_draw_options: its size first, so that the library knows which
  // fields this binding was written for.
  [StructLayout(LayoutKind.Sequential)]
  internal struct NDrawOptions {
    public UIntPtr size; public int fit, width, height, margin; public IntPtr background; public UIntPtr background_len;
  }
  [StructLayout(LayoutKind.Sequential)]
  internal struct NFinding { public int line, item, entity, severity; public IntPtr code, message; }

  [DllImport(Lib, CallingConvention = C)] internal static extern IntPtr rirevade_version();
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_version_number();
  [DllImport(Lib, CallingConvention = C)] internal static extern IntPtr rirevade_status_text(int status);
  [DllImport(Lib, CallingConvention = C)] internal static extern IntPtr rirevade_kind_name(int kind);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_host_colour_rgb(int col);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_new(out ExchangeHandle ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_open(byte[] path, UIntPtr len, out ExchangeHandle ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_read(ExchangeHandle ex, byte[] path, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_save(ExchangeHandle ex, byte[] path, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] internal static extern void rirevade_close(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_data_init(ExchangeHandle ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_data_free(ExchangeHandle ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern IntPtr rirevade_errmsg(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_exchange_file_path(out Utf8 path);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_header(ExchangeHandle ex, out NHeader h);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_current(ExchangeHandle ex, out NCurrent c);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_counts(ExchangeHandle ex, out Counts c);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_mojisyu(ExchangeHandle ex, int k, out Mojisyu m);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_rgb(ExchangeHandle ex, int k, out int v);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_layer_group(ExchangeHandle ex, int g, out NLayer l);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_layer(ExchangeHandle ex, int g, int l, out NLayer o);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_ind_point(ExchangeHandle ex, int k, out IndPoint p);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_queue_line(ExchangeHandle ex, int i, out Utf8 t);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_pline(ExchangeHandle ex, int i, out PLine p);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_build_colours(ExchangeHandle ex, out int aCol, out int aSCol);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_entity(ExchangeHandle ex, int i, out EntNo e);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_line(ExchangeHandle ex, int no, out Line r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_circle(ExchangeHandle ex, int no, out Circle r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_arc(ExchangeHandle ex, int no, out Arc r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_text(ExchangeHandle ex, int no, out NText r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_point(ExchangeHandle ex, int no, out Point r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_mark(ExchangeHandle ex, int no, out Mark r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_dim(ExchangeHandle ex, int no, out NDim r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_block(ExchangeHandle ex, int no, out NBlock r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solid2(ExchangeHandle ex, int no, out Solid2 r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solid3(ExchangeHandle ex, int no, out Solid3 r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solid4(ExchangeHandle ex, int no, out Solid4 r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solidc(ExchangeHandle ex, int no, out SolidC r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solide(ExchangeHandle ex, int no, out SolidE r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solido(ExchangeHandle ex, int no, out SolidO r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solidg(ExchangeHandle ex, int no, out SolidG r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_sun_line(ExchangeHandle ex, out Line r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_entities(ExchangeHandle ex, int first, int count, [Out] EntNo[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_lines(ExchangeHandle ex, int first, int count, [Out] Line[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_circles(ExchangeHandle ex, int first, int count, [Out] Circle[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_arcs(ExchangeHandle ex, int first, int count, [Out] Arc[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_texts(ExchangeHandle ex, int first, int count, [Out] NText[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_points(ExchangeHandle ex, int first, int count, [Out] Point[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_marks(ExchangeHandle ex, int first, int count, [Out] Mark[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_dims(ExchangeHandle ex, int first, int count, [Out] NDim[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_blocks(ExchangeHandle ex, int first, int count, [Out] NBlock[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solid2s(ExchangeHandle ex, int first, int count, [Out] Solid2[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solid3s(ExchangeHandle ex, int first, int count, [Out] Solid3[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solid4s(ExchangeHandle ex, int first, int count, [Out] Solid4[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solidcs(ExchangeHandle ex, int first, int count, [Out] SolidC[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solides(ExchangeHandle ex, int first, int count, [Out] SolidE[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solidos(ExchangeHandle ex, int first, int count, [Out] SolidO[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_get_solidgs(ExchangeHandle ex, int first, int count, [Out] SolidG[] r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_line(ExchangeHandle ex, int no, ref Line r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_circle(ExchangeHandle ex, int no, ref Circle r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_arc(ExchangeHandle ex, int no, ref Arc r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_text(ExchangeHandle ex, int no, ref NText r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_point(ExchangeHandle ex, int no, ref Point r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_mark(ExchangeHandle ex, int no, ref Mark r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_dim(ExchangeHandle ex, int no, ref NDim r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_block(ExchangeHandle ex, int no, ref NBlock r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_solid2(ExchangeHandle ex, int no, ref Solid2 r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_solid3(ExchangeHandle ex, int no, ref Solid3 r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_solid4(ExchangeHandle ex, int no, ref Solid4 r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_solidc(ExchangeHandle ex, int no, ref SolidC r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_solide(ExchangeHandle ex, int no, ref SolidE r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_solido(ExchangeHandle ex, int no, ref SolidO r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_solidg(ExchangeHandle ex, int no, ref SolidG r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_entity(ExchangeHandle ex, int i, ref EntNo e);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_remove_entities(ExchangeHandle ex, int[] indexes, int count);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_stop(ExchangeHandle ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_init(ExchangeHandle ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_send_mem(ExchangeHandle ex, byte[] s, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_comment(ExchangeHandle ex, byte[] s, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_area(ExchangeHandle ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_lgrp(ExchangeHandle ex, int lgrp);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_lay(ExchangeHandle ex, int lay);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_col(ExchangeHandle ex, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_ltp(ExchangeHandle ex, int ltp, int mode);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_wid(ExchangeHandle ex, int wid);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_mjs(ExchangeHandle ex, int mjs, double mw, double mh, double md, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_mbs(ExchangeHandle ex, int mbs);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_font(ExchangeHandle ex, byte[] s, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_pcol(ExchangeHandle ex, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_scol(ExchangeHandle ex, int col);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_scol_rgb(ExchangeHandle ex, int r, int g, int b);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_attr(ExchangeHandle ex, int att);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_attr_flags(ExchangeHandle ex, int at1, int at2, int at3, int at4, int at5);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_attr_values(ExchangeHandle ex, int at1, int at2, int at3, int at4, int at5);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_line(ExchangeHandle ex, double x1, double y1, double x2, double y2);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_pline_start(ExchangeHandle ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_pline_end(ExchangeHandle ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_pline(ExchangeHandle ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_pline_reset(ExchangeHandle ex);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_pline_set(ExchangeHandle ex, double px1, double py1, double px2, double py2);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_ten(ExchangeHandle ex, double x, double y);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_mark(ExchangeHandle ex, double x, double y, double bai, double ang, int cod);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_circle(ExchangeHandle ex, double x, double y, double r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_arc(ExchangeHandle ex, double x, double y, double r, double sa, double ea, double h, double ka);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_text(ExchangeHandle ex, int no, double x1, double y1, double x2, double y2, byte[] m, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_dim(ExchangeHandle ex, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2, byte[] m, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_solid2(ExchangeHandle ex, double x1, double y1, double x2, double y2);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_solid3(ExchangeHandle ex, double x1, double y1, double x2, double y2, double x3, double y3);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_solid4(ExchangeHandle ex, double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_solidc(ExchangeHandle ex, double x, double y, double r, double h, double ka, double sa, double da, int cod);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_solidd(ExchangeHandle ex, double x, double y, double r, double h, double ka, double sa, double da, int cod);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_solido(ExchangeHandle ex, double x, double y, double r, double h, double ka, double sa, double da, double ri);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_solidg(ExchangeHandle ex, double x, double y, double r, double h, double ka, double sa, double da, double ri);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_ent_all(ExchangeHandle ex, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_s_ent_allp(ExchangeHandle ex, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_set_escape_probe(ExchangeHandle ex, EscapeProbe probe, IntPtr context);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_draw_options_init(out NDrawOptions options);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_draw_svg(ExchangeHandle ex, ref NDrawOptions options, out IntPtr svg, out UIntPtr len, out DrawView view);
  [DllImport(Lib, CallingConvention = C)] internal static extern void rirevade_free(IntPtr p);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_open_checked(byte[] path, UIntPtr len, out ExchangeHandle ex, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_read_checked(ExchangeHandle ex, byte[] path, UIntPtr len, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_audit_answer_file(byte[] path, UIntPtr len, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_audit_answer_bytes(byte[] bytes, UIntPtr len, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_audit_queue(ExchangeHandle ex, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_replay_skips(ExchangeHandle ex, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_findings_count(IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_findings_get(IntPtr findings, int i, out NFinding f);
  [DllImport(Lib, CallingConvention = C)] internal static extern void rirevade_findings_free(IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_lgrp(ExchangeHandle ex, int lgrp);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_lay(ExchangeHandle ex, int lay);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_col(ExchangeHandle ex, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_ltp(ExchangeHandle ex, int ltp, int mode);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_wid(ExchangeHandle ex, int wid);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_mjs(ExchangeHandle ex, int mjs, double mw, double mh, double md, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_mbs(ExchangeHandle ex, int mbs);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_font(ExchangeHandle ex, byte[] s, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_pcol(ExchangeHandle ex, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_scol(ExchangeHandle ex, int col);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_scol_rgb(ExchangeHandle ex, int r, int g, int b);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_attr(ExchangeHandle ex, int att);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_line(ExchangeHandle ex, double x1, double y1, double x2, double y2);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_ten(ExchangeHandle ex, double x, double y);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_mark(ExchangeHandle ex, double x, double y, double bai, double ang, int cod);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_circle(ExchangeHandle ex, double x, double y, double r);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_arc(ExchangeHandle ex, double x, double y, double r, double sa, double ea, double h, double ka);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_text(ExchangeHandle ex, int no, double x1, double y1, double x2, double y2, byte[] m, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_dim(ExchangeHandle ex, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2, byte[] m, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_solid2(ExchangeHandle ex, double x1, double y1, double x2, double y2);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_solid3(ExchangeHandle ex, double x1, double y1, double x2, double y2, double x3, double y3);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_solid4(ExchangeHandle ex, double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_solidc(ExchangeHandle ex, double x, double y, double r, double h, double ka, double sa, double da, int cod);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_solidd(ExchangeHandle ex, double x, double y, double r, double h, double ka, double sa, double da, int cod);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_solido(ExchangeHandle ex, double x, double y, double r, double h, double ka, double sa, double da, double ri);
  [DllImport(Lib, CallingConvention = C)] internal static extern int rirevade_a_solidg(ExchangeHandle ex, double x, double y, double r, double h, double ka, double sa, double da, double ri);

  // The UTF-8 bytes of a text; no NUL is added, the length goes beside them.
  // A lone surrogate becomes U+FFFD, as the library does with ill-formed UTF-8.
  internal static byte[] Bytes(string s) { return Encoding.UTF8.GetBytes(s ?? ""); }
  static readonly UTF8Encoding StrictUtf8 = new UTF8Encoding(false, true);
  // The UTF-8 bytes of a path; an ArgumentException (Status.BadUtf8) for a lone surrogate, which
  // Bytes would turn into U+FFFD and so into the name of another file.
  internal static byte[] PathBytes(string path) {
    if (path == null) throw new ArgumentNullException("path");
    try {
      return StrictUtf8.GetBytes(path);
    } catch (EncoderFallbackException) {
      throw new RirEvadeArgumentException(Status.BadUtf8, "the path holds a lone surrogate (half of a pair): it names no file",
                                          "path");
    }
  }
  internal static UIntPtr Len(byte[] b) { return new UIntPtr((uint)b.Length); }
  // A NUL-terminated UTF-8 text of the library; "" for NULL.
  internal static string NulTerminated(IntPtr p) {
    if (p == IntPtr.Zero) return "";
    int n = 0;
    while (Marshal.ReadByte(p, n) != 0) ++n;
    var bytes = new byte[n];
    Marshal.Copy(p, bytes, 0, n);
    return Encoding.UTF8.GetString(bytes);
  }
}

}  // namespace RirEvade

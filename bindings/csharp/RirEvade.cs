// RirEvade for C#: the exchange library's C interface (rirevade.dll on
// Windows, librirevade.so.1 on Linux) through P/Invoke, in one file to add
// to a plug-in project. Texts cross as UTF-8, converted here by hand, so the
// same source works on Mono and on .NET.
//
//   using (var ex = RirEvade.Exchange.Open(path)) {
//     ex.S_Init();
//     ex.S_EntAll(-1, -1, 6, -1, -1, 6, -1, 0);
//     ex.Save(path);
//   }
//
// Commands and building operations keep the names and arguments of the C++
// library (S_Line, S_Attr and its overloads, A_Circle, S_EntAll,
// StopRirEvade). A call that fails throws RirEvadeException; a path holding
// a lone surrogate throws ArgumentException.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using System.Text;

namespace RirEvade {

// The status of a failed call (rirevade_status).
public enum Status {
  Ok = 0, NotFound = 1, WriteFailed = 2, Null = 3, Range = 4, BadUtf8 = 5, Misuse = 6, NoMemory = 7, Error = 8
}

public class RirEvadeException : Exception {
  public readonly Status Status;
  public RirEvadeException(Status status, string message) : base(message) { Status = status; }
}

// ---- records, as in rirevade.h ----------------------------------------------

[StructLayout(LayoutKind.Sequential)]
public struct Utf8 {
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

[StructLayout(LayoutKind.Sequential)]
public struct EntAttr { public int IPNo, LGrp, Lay, Col, Ltp, Wid, Attr; }

[StructLayout(LayoutKind.Sequential)]
public struct Line { public EntAttr att; public int CrvNo; public double x1, y1, x2, y2; }

[StructLayout(LayoutKind.Sequential)]
public struct Circle { public EntAttr att; public double cx, cy, cr; }

[StructLayout(LayoutKind.Sequential)]
public struct Arc { public EntAttr att; public double cx, cy, cr, sa, ea, he, ka; }

[StructLayout(LayoutKind.Sequential)]
public struct Point { public EntAttr att; public double px, py; }

[StructLayout(LayoutKind.Sequential)]
public struct Mark { public EntAttr att; public double px, py, bai, ang; public int cod; }

[StructLayout(LayoutKind.Sequential)]
public struct Solid2 { public EntAttr att; public int Color; public double x1, y1, x2, y2; }

[StructLayout(LayoutKind.Sequential)]
public struct Solid3 { public EntAttr att; public int Color; public double x1, y1, x2, y2, x3, y3; }

[StructLayout(LayoutKind.Sequential)]
public struct Solid4 { public EntAttr att; public int Color; public double x1, y1, x2, y2, x3, y3, x4, y4; }

// Kinds 12 and 13.
[StructLayout(LayoutKind.Sequential)]
public struct SolidC { public EntAttr att; public int Color; public double cx, cy, cr, he, ka, sa, da; public int fl; }

// Kinds 14 and 15.
[StructLayout(LayoutKind.Sequential)]
public struct SolidD { public EntAttr att; public int Color; public double cx, cy, cr, he, ka, sa, da, ri; }

[StructLayout(LayoutKind.Sequential)]
public struct IndPoint { public int flg; public double x, y; public int sta; }

[StructLayout(LayoutKind.Sequential)]
public struct EntNo { public int yn, no; }

[StructLayout(LayoutKind.Sequential)]
public struct PLine { public double x1, y1, x2, y2; }

[StructLayout(LayoutKind.Sequential)]
public struct Mojisyu { public double w, h, d; public int col; }

[StructLayout(LayoutKind.Sequential)]
public struct Counts {
  public int EntN, EntLineN, EntCircN, EntArcN, EntTextN, EntPntN, EntMarkN, EntDimN, EntBlkN;
  public int EntSld2N, EntSld3N, EntSld4N, EntSldCN, EntSldEN, EntSldON, EntSldGN;
  public int IPointN, t_MemN, t_PLineN;
}

// Records with texts come back as classes holding strings.
public class Text {
  public EntAttr att;
  public int no, cc, cn;
  public double mw, mh, md, x1, y1, x2, y2;
  public string fo, st;
}

public class Dim { public EntAttr att; public Line lin; public Text txt; }

public class Block { public EntAttr att; public double px, py; public string nam; }

public class Layer { public int state; public string name; }

public class Header {
  public bool MojiCode;
  public double Jikukaku;
  public string ZumenFile;
  public double[] LGrpScale;
  public double ZumenXsize, ZumenYsize;
  public bool Zusun;
  public double AreaX1, AreaY1, AreaX2, AreaY2;
}

public class Current {
  public int CurLGrp, CurLay, CurCol, CurLtp, CurWid, CurMjs;
  public double CurMjsW, CurMjsH, CurMjsD;
  public int CurMjsC;
  public string CurFont;
  public bool WidF;
}

// How a drawing is laid out (DrawSvg).
public class DrawOptions {
  public bool FitPaper = false;        // fit the paper frame instead of the entities
  public int Width = 1600;             // pixels, 16 to 100000
  public int Height = 0;               // 0: from the view's proportions
  public int Margin = 16;              // free pixels on each side
  public string Background = "#ffffff";  // CSS colour; "" for none
}

// Where the drawing lies in the picture: the drawing point (x, y) is at the
// pixel ((x - left) * scale, (top - y) * scale).
[StructLayout(LayoutKind.Sequential)]
public struct DrawView { public double left, top, scale; public int width, height; }

public class Drawing { public string Svg; public DrawView View; }

// How serious a finding is.
public enum Severity { Note = 0, Warning = 1, Error = 2 }

// Something a load passed over, replaced or could not decode, that the host
// cannot take as written in an answer, or that a replay does not give back:
// 1-based line (0 for none), 0-based item (-1 for the whole line), position
// in the entity index (-1 for none), its severity, a stable code and a
// message.
public class Finding {
  public int Line, Item, Entity;
  public Severity Severity;
  public string Code, Message;
  public override string ToString() {
    return Line + (Item >= 0 ? ":" + (Item + 1) : "") + ": " + Severity.ToString().ToLowerInvariant() + ": " +
           Code + ": " + Message;
  }
}

// Entity kind codes.
public static class Kind {
  public const int Line = 1, Circle = 2, Arc = 3, Text = 4, Point = 5, Mark = 6, Dimension = 7, Block = 8,
                   Solid2 = 9, Solid3 = 10, Solid4 = 11, SolidC = 12, SolidE = 13, SolidO = 14, SolidG = 15;
}

// ---- the C functions ------------------------------------------------------------

[UnmanagedFunctionPointer(CallingConvention.Cdecl)]
public delegate int EscapeProbe(IntPtr context);

public static class Native {
  const string Lib = "rirevade";
  const CallingConvention C = CallingConvention.Cdecl;

  [StructLayout(LayoutKind.Sequential)]
  public struct NText { public EntAttr att; public int no, cc, cn; public double mw, mh, md, x1, y1, x2, y2; public Utf8 fo, st; }
  [StructLayout(LayoutKind.Sequential)]
  public struct NDim { public EntAttr att; public Line lin; public NText txt; }
  [StructLayout(LayoutKind.Sequential)]
  public struct NBlock { public EntAttr att; public double px, py; public Utf8 nam; }
  [StructLayout(LayoutKind.Sequential)]
  public struct NLayer { public int state; public Utf8 name; }
  [StructLayout(LayoutKind.Sequential)]
  public struct NHeader {
    public int MojiCode; public double Jikukaku; public Utf8 ZumenFile;
    [MarshalAs(UnmanagedType.ByValArray, SizeConst = 16)] public double[] LGrpScale;
    public double ZumenXsize, ZumenYsize; public int Zusun; public double AreaX1, AreaY1, AreaX2, AreaY2;
  }
  [StructLayout(LayoutKind.Sequential)]
  public struct NCurrent {
    public int CurLGrp, CurLay, CurCol, CurLtp, CurWid, CurMjs; public double CurMjsW, CurMjsH, CurMjsD;
    public int CurMjsC; public Utf8 CurFont; public int WidF;
  }

  [DllImport(Lib, CallingConvention = C)] public static extern IntPtr rirevade_version();
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_version_number();
  [DllImport(Lib, CallingConvention = C)] public static extern IntPtr rirevade_status_text(int status);
  [DllImport(Lib, CallingConvention = C)] public static extern IntPtr rirevade_kind_name(int kind);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_host_colour_rgb(int col);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_new(out IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_open(byte[] path, UIntPtr len, out IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_read(IntPtr ex, byte[] path, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_save(IntPtr ex, byte[] path, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] public static extern void rirevade_close(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_data_init(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_data_free(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern IntPtr rirevade_errmsg(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_exchange_file_path(out Utf8 path);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_header(IntPtr ex, out NHeader h);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_current(IntPtr ex, out NCurrent c);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_counts(IntPtr ex, out Counts c);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_mojisyu(IntPtr ex, int k, out Mojisyu m);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_rgb(IntPtr ex, int k, out int v);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_layer_group(IntPtr ex, int g, out NLayer l);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_layer(IntPtr ex, int g, int l, out NLayer o);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_ind_point(IntPtr ex, int k, out IndPoint p);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_queue_line(IntPtr ex, int i, out Utf8 t);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_pline(IntPtr ex, int i, out PLine p);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_build_colours(IntPtr ex, out int aCol, out int aSCol);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_entity(IntPtr ex, int i, out EntNo e);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_line(IntPtr ex, int no, out Line r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_circle(IntPtr ex, int no, out Circle r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_arc(IntPtr ex, int no, out Arc r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_text(IntPtr ex, int no, out NText r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_point(IntPtr ex, int no, out Point r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_mark(IntPtr ex, int no, out Mark r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_dim(IntPtr ex, int no, out NDim r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_block(IntPtr ex, int no, out NBlock r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solid2(IntPtr ex, int no, out Solid2 r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solid3(IntPtr ex, int no, out Solid3 r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solid4(IntPtr ex, int no, out Solid4 r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solidc(IntPtr ex, int no, out SolidC r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solide(IntPtr ex, int no, out SolidC r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solido(IntPtr ex, int no, out SolidD r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solidg(IntPtr ex, int no, out SolidD r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_sun_line(IntPtr ex, out Line r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_entities(IntPtr ex, int first, int count, [Out] EntNo[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_lines(IntPtr ex, int first, int count, [Out] Line[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_circles(IntPtr ex, int first, int count, [Out] Circle[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_arcs(IntPtr ex, int first, int count, [Out] Arc[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_texts(IntPtr ex, int first, int count, [Out] NText[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_points(IntPtr ex, int first, int count, [Out] Point[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_marks(IntPtr ex, int first, int count, [Out] Mark[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_dims(IntPtr ex, int first, int count, [Out] NDim[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_blocks(IntPtr ex, int first, int count, [Out] NBlock[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solid2s(IntPtr ex, int first, int count, [Out] Solid2[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solid3s(IntPtr ex, int first, int count, [Out] Solid3[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solid4s(IntPtr ex, int first, int count, [Out] Solid4[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solidcs(IntPtr ex, int first, int count, [Out] SolidC[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solides(IntPtr ex, int first, int count, [Out] SolidC[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solidos(IntPtr ex, int first, int count, [Out] SolidD[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_get_solidgs(IntPtr ex, int first, int count, [Out] SolidD[] r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_line(IntPtr ex, int no, ref Line r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_circle(IntPtr ex, int no, ref Circle r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_arc(IntPtr ex, int no, ref Arc r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_text(IntPtr ex, int no, ref NText r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_point(IntPtr ex, int no, ref Point r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_mark(IntPtr ex, int no, ref Mark r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_dim(IntPtr ex, int no, ref NDim r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_block(IntPtr ex, int no, ref NBlock r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_solid2(IntPtr ex, int no, ref Solid2 r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_solid3(IntPtr ex, int no, ref Solid3 r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_solid4(IntPtr ex, int no, ref Solid4 r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_solidc(IntPtr ex, int no, ref SolidC r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_solide(IntPtr ex, int no, ref SolidC r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_solido(IntPtr ex, int no, ref SolidD r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_solidg(IntPtr ex, int no, ref SolidD r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_entity(IntPtr ex, int i, ref EntNo e);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_remove_entities(IntPtr ex, int[] indexes, int count);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_stop(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_init(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_send_mem(IntPtr ex, byte[] s, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_comment(IntPtr ex, byte[] s, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_area(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_lgrp(IntPtr ex, int lgrp);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_lay(IntPtr ex, int lay);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_col(IntPtr ex, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_ltp(IntPtr ex, int ltp, int mode);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_wid(IntPtr ex, int wid);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_mjs(IntPtr ex, int mjs, double mw, double mh, double md, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_mbs(IntPtr ex, int mbs);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_font(IntPtr ex, byte[] s, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_pcol(IntPtr ex, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_scol(IntPtr ex, int col);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_scol_rgb(IntPtr ex, int r, int g, int b);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_attr(IntPtr ex, int att);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_attr_flags(IntPtr ex, int at1, int at2, int at3, int at4, int at5);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_attr_values(IntPtr ex, int at1, int at2, int at3, int at4, int at5);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_line(IntPtr ex, double x1, double y1, double x2, double y2);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_pline_start(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_pline_end(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_pline(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_pline_reset(IntPtr ex);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_pline_set(IntPtr ex, double px1, double py1, double px2, double py2);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_ten(IntPtr ex, double x, double y);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_mark(IntPtr ex, double x, double y, double bai, double ang, int cod);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_circle(IntPtr ex, double x, double y, double r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_arc(IntPtr ex, double x, double y, double r, double sa, double ea, double h, double ka);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_text(IntPtr ex, int no, double x1, double y1, double x2, double y2, byte[] m, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_dim(IntPtr ex, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2, byte[] m, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_solid2(IntPtr ex, double x1, double y1, double x2, double y2);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_solid3(IntPtr ex, double x1, double y1, double x2, double y2, double x3, double y3);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_solid4(IntPtr ex, double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_solidc(IntPtr ex, double x, double y, double r, double h, double ka, double sa, double da, int cod);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_solidd(IntPtr ex, double x, double y, double r, double h, double ka, double sa, double da, int cod);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_solido(IntPtr ex, double x, double y, double r, double h, double ka, double sa, double da, double ri);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_solidg(IntPtr ex, double x, double y, double r, double h, double ka, double sa, double da, double ri);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_ent_all(IntPtr ex, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_s_ent_allp(IntPtr ex, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_set_escape_probe(IntPtr ex, EscapeProbe probe, IntPtr context);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_draw_options_init(IntPtr options);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_draw_svg(IntPtr ex, IntPtr options, out IntPtr svg, out UIntPtr len, out DrawView view);
  [DllImport(Lib, CallingConvention = C)] public static extern void rirevade_free(IntPtr p);
  [StructLayout(LayoutKind.Sequential)]
  public struct NFinding { public int line, item, entity, severity; public IntPtr code, message; }
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_open_checked(byte[] path, UIntPtr len, out IntPtr ex, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_read_checked(IntPtr ex, byte[] path, UIntPtr len, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_audit_answer_file(byte[] path, UIntPtr len, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_audit_answer_bytes(byte[] bytes, UIntPtr len, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_audit_queue(IntPtr ex, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_replay_skips(IntPtr ex, out IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_findings_count(IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_findings_get(IntPtr findings, int i, out NFinding f);
  [DllImport(Lib, CallingConvention = C)] public static extern void rirevade_findings_free(IntPtr findings);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_lgrp(IntPtr ex, int lgrp);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_lay(IntPtr ex, int lay);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_col(IntPtr ex, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_ltp(IntPtr ex, int ltp, int mode);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_wid(IntPtr ex, int wid);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_mjs(IntPtr ex, int mjs, double mw, double mh, double md, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_mbs(IntPtr ex, int mbs);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_font(IntPtr ex, byte[] s, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_pcol(IntPtr ex, int col, int mode);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_scol(IntPtr ex, int col);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_scol_rgb(IntPtr ex, int r, int g, int b);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_attr(IntPtr ex, int att);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_line(IntPtr ex, double x1, double y1, double x2, double y2);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_ten(IntPtr ex, double x, double y);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_mark(IntPtr ex, double x, double y, double bai, double ang, int cod);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_circle(IntPtr ex, double x, double y, double r);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_arc(IntPtr ex, double x, double y, double r, double sa, double ea, double h, double ka);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_text(IntPtr ex, int no, double x1, double y1, double x2, double y2, byte[] m, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_dim(IntPtr ex, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2, byte[] m, UIntPtr len);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_solid2(IntPtr ex, double x1, double y1, double x2, double y2);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_solid3(IntPtr ex, double x1, double y1, double x2, double y2, double x3, double y3);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_solid4(IntPtr ex, double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_solidc(IntPtr ex, double x, double y, double r, double h, double ka, double sa, double da, int cod);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_solidd(IntPtr ex, double x, double y, double r, double h, double ka, double sa, double da, int cod);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_solido(IntPtr ex, double x, double y, double r, double h, double ka, double sa, double da, double ri);
  [DllImport(Lib, CallingConvention = C)] public static extern int rirevade_a_solidg(IntPtr ex, double x, double y, double r, double h, double ka, double sa, double da, double ri);

  // The UTF-8 bytes of a text; no NUL is added, the length goes beside them.
  public static byte[] Bytes(string s) { return Encoding.UTF8.GetBytes(s ?? ""); }
  static readonly UTF8Encoding StrictUtf8 = new UTF8Encoding(false, true);
  // The UTF-8 bytes of a path; ArgumentException for a lone surrogate, which
  // Bytes would turn into U+FFFD and so into the name of another file.
  public static byte[] PathBytes(string path) {
    try {
      return StrictUtf8.GetBytes(path ?? "");
    } catch (EncoderFallbackException) {
      throw new ArgumentException("the path holds a lone surrogate (half of a pair): it names no file", "path");
    }
  }
  public static UIntPtr Len(byte[] b) { return new UIntPtr((uint)b.Length); }
  public static string Ascii(IntPtr p) { return Marshal.PtrToStringAnsi(p); }
  // A NUL-terminated UTF-8 text of the library.
  public static string NulTerminated(IntPtr p) {
    int n = 0;
    while (Marshal.ReadByte(p, n) != 0) ++n;
    var bytes = new byte[n];
    Marshal.Copy(p, bytes, 0, n);
    return Encoding.UTF8.GetString(bytes);
  }
}

// ---- the exchange -------------------------------------------------------------

// One exchange between the host and a plug-in.
public sealed class Exchange : IDisposable {
  IntPtr h;
#pragma warning disable 414
  EscapeProbe probe;  // kept alive while the library may call it
#pragma warning restore 414

  // The file read last, where Save() writes by default.
  public string Path { get; private set; }

  // A new exchange with every field at its default.
  public Exchange() { Check(Native.rirevade_new(out h)); }
  Exchange(IntPtr handle, string path) { h = handle; Path = path; }

  // A new exchange holding the exchange file at path.
  public static Exchange Open(string path) {
    var b = Native.PathBytes(path);
    IntPtr handle;
    Check(Native.rirevade_open(b, Native.Len(b), out handle));
    return new Exchange(handle, path);
  }

  // Reads the exchange file at path, adding to what the exchange holds.
  public void Read(string path) {
    var b = Native.PathBytes(path);
    Check(Native.rirevade_read(H, b, Native.Len(b)));
    Path = path;
  }

  // ---- diagnostics ----

  // As Open, with the reader's findings about the file in findings.
  public static Exchange Open(string path, out List<Finding> findings) {
    var b = Native.PathBytes(path);
    IntPtr handle, list;
    Check(Native.rirevade_open_checked(b, Native.Len(b), out handle, out list));
    var ex = new Exchange(handle, path);
    findings = TakeFindings(list);
    return ex;
  }

  // As Read, returning the reader's findings about the file.
  public List<Finding> ReadChecked(string path) {
    var b = Native.PathBytes(path);
    IntPtr list;
    Check(Native.rirevade_read_checked(H, b, Native.Len(b), out list));
    Path = path;
    return TakeFindings(list);
  }

  // The findings of a plug-in's answer as the host would read it from the
  // file at path.
  public static List<Finding> AuditAnswerFile(string path) {
    var b = Native.PathBytes(path);
    IntPtr list;
    Check(Native.rirevade_audit_answer_file(b, Native.Len(b), out list));
    return TakeFindings(list);
  }

  // As AuditAnswerFile, on the file's bytes.
  public static List<Finding> AuditAnswerBytes(byte[] bytes) {
    IntPtr list;
    Check(Native.rirevade_audit_answer_bytes(bytes, Native.Len(bytes), out list));
    return TakeFindings(list);
  }

  // The findings of the answer Save would write now.
  public List<Finding> AuditQueue() {
    IntPtr list;
    Check(Native.rirevade_audit_queue(H, out list));
    return TakeFindings(list);
  }

  // What a replay (S_EntAll, S_EntAllp) would not give back, in index order:
  // code "not-replayed", Entity the index position, the kind and the reason
  // in the message.
  public List<Finding> ReplaySkips() {
    IntPtr list;
    Check(Native.rirevade_replay_skips(H, out list));
    return TakeFindings(list);
  }

  // The findings of a list the library handed over; the list is released.
  static List<Finding> TakeFindings(IntPtr list) {
    try {
      var found = new List<Finding>();
      int n = Native.rirevade_findings_count(list);
      for (int i = 0; i < n; ++i) {
        Native.NFinding f;
        Check(Native.rirevade_findings_get(list, i, out f));
        found.Add(new Finding { Line = f.line, Item = f.item, Entity = f.entity, Severity = (Severity)f.severity,
                                Code = Native.NulTerminated(f.code), Message = Native.NulTerminated(f.message) });
      }
      return found;
    } finally {
      Native.rirevade_findings_free(list);
    }
  }

  // Writes the answer into path, by default the file read last.
  public void Save(string path = null) {
    path = path ?? Path;
    if (path == null) throw new InvalidOperationException("no path: nothing was read");
    var b = Native.PathBytes(path);
    Check(Native.rirevade_save(H, b, Native.Len(b)));
  }

  public void Dispose() {
    if (h != IntPtr.Zero) Native.rirevade_close(h);
    h = IntPtr.Zero;
    GC.SuppressFinalize(this);
  }
  ~Exchange() { if (h != IntPtr.Zero) Native.rirevade_close(h); }

  IntPtr H {
    get {
      if (h == IntPtr.Zero) throw new ObjectDisposedException("Exchange");
      return h;
    }
  }

  static void Check(int status) {
    if (status != 0)
      throw new RirEvadeException((Status)status, Native.Ascii(Native.rirevade_status_text(status)));
  }

  public static string Version { get { return Native.Ascii(Native.rirevade_version()); } }
  public static int VersionNumber { get { return Native.rirevade_version_number(); } }
  public static string KindName(int kind) { return Native.Ascii(Native.rirevade_kind_name(kind)); }
  public static int HostColourRGB(int col) { return Native.rirevade_host_colour_rgb(col); }

  // Makes this exchange's replays ask p (true: Escape is down) instead of
  // the keyboard; null restores the keyboard.
  public void SetEscapeProbe(Func<bool> p) {
    EscapeProbe callback = p == null ? null : new EscapeProbe(context => p() ? 1 : 0);
    Check(Native.rirevade_set_escape_probe(H, callback, IntPtr.Zero));
    probe = callback;
  }

  // The exchange file of the running program: its folder and "JWC_TEMP.TXT".
  public static string ExchangeFilePath {
    get { Utf8 p; Check(Native.rirevade_exchange_file_path(out p)); return p.ToString(); }
  }

  // ---- the fields ----

  public Header Header {
    get {
      Native.NHeader n;
      Check(Native.rirevade_get_header(H, out n));
      return new Header { MojiCode = n.MojiCode != 0, Jikukaku = n.Jikukaku, ZumenFile = n.ZumenFile.ToString(),
                          LGrpScale = n.LGrpScale, ZumenXsize = n.ZumenXsize, ZumenYsize = n.ZumenYsize,
                          Zusun = n.Zusun != 0, AreaX1 = n.AreaX1, AreaY1 = n.AreaY1, AreaX2 = n.AreaX2,
                          AreaY2 = n.AreaY2 };
    }
  }

  public Current Current {
    get {
      Native.NCurrent n;
      Check(Native.rirevade_get_current(H, out n));
      return new Current { CurLGrp = n.CurLGrp, CurLay = n.CurLay, CurCol = n.CurCol, CurLtp = n.CurLtp,
                           CurWid = n.CurWid, CurMjs = n.CurMjs, CurMjsW = n.CurMjsW, CurMjsH = n.CurMjsH,
                           CurMjsD = n.CurMjsD, CurMjsC = n.CurMjsC, CurFont = n.CurFont.ToString(),
                           WidF = n.WidF != 0 };
    }
  }

  public Counts Counts { get { Counts c; Check(Native.rirevade_get_counts(H, out c)); return c; } }
  public Mojisyu Mojisyu(int k) { Mojisyu m; Check(Native.rirevade_get_mojisyu(H, k, out m)); return m; }
  public int Rgb(int k) { int v; Check(Native.rirevade_get_rgb(H, k, out v)); return v; }
  public Layer LayerGroup(int g) { Native.NLayer l; Check(Native.rirevade_get_layer_group(H, g, out l)); return ToLayer(l); }
  public Layer Layer(int g, int l) { Native.NLayer o; Check(Native.rirevade_get_layer(H, g, l, out o)); return ToLayer(o); }
  public IndPoint IndPoint(int k) { IndPoint p; Check(Native.rirevade_get_ind_point(H, k, out p)); return p; }
  public PLine PLine(int i) { PLine p; Check(Native.rirevade_get_pline(H, i, out p)); return p; }
  public Line SunLine { get { Line l; Check(Native.rirevade_get_sun_line(H, out l)); return l; } }
  public int[] BuildColours {
    get { int a, s; Check(Native.rirevade_get_build_colours(H, out a, out s)); return new[] { a, s }; }
  }

  // The lines of the output queue, as they will be written.
  public string[] Queue {
    get {
      int n = Counts.t_MemN;
      var lines = new string[n];
      for (int i = 0; i < n; ++i) {
        Utf8 t;
        Check(Native.rirevade_get_queue_line(H, i, out t));
        lines[i] = t.ToString();
      }
      return lines;
    }
  }

  static Layer ToLayer(Native.NLayer l) { return new Layer { state = l.state, name = l.name.ToString() }; }
  static Text ToText(Native.NText t) {
    return new Text { att = t.att, no = t.no, cc = t.cc, cn = t.cn, mw = t.mw, mh = t.mh, md = t.md, x1 = t.x1,
                      y1 = t.y1, x2 = t.x2, y2 = t.y2, fo = t.fo.ToString(), st = t.st.ToString() };
  }

  // ---- the entities ----

  // Entry i of the entity index: kind code and position among its kind.
  public EntNo Entity(int i) { EntNo e; Check(Native.rirevade_get_entity(H, i, out e)); return e; }

  // Entity no of a kind, as its record: Line, Circle, Arc, Text, Point, Mark,
  // Dim, Block, Solid2, Solid3, Solid4, SolidC (kinds 12, 13) or SolidD (14, 15).
  public object Record(int kind, int no) {
    switch (kind) {
      case Kind.Line: { Line r; Check(Native.rirevade_get_line(H, no, out r)); return r; }
      case Kind.Circle: { Circle r; Check(Native.rirevade_get_circle(H, no, out r)); return r; }
      case Kind.Arc: { Arc r; Check(Native.rirevade_get_arc(H, no, out r)); return r; }
      case Kind.Text: { Native.NText r; Check(Native.rirevade_get_text(H, no, out r)); return ToText(r); }
      case Kind.Point: { Point r; Check(Native.rirevade_get_point(H, no, out r)); return r; }
      case Kind.Mark: { Mark r; Check(Native.rirevade_get_mark(H, no, out r)); return r; }
      case Kind.Dimension: {
        Native.NDim r;
        Check(Native.rirevade_get_dim(H, no, out r));
        return new Dim { att = r.att, lin = r.lin, txt = ToText(r.txt) };
      }
      case Kind.Block: {
        Native.NBlock r;
        Check(Native.rirevade_get_block(H, no, out r));
        return new Block { att = r.att, px = r.px, py = r.py, nam = r.nam.ToString() };
      }
      case Kind.Solid2: { Solid2 r; Check(Native.rirevade_get_solid2(H, no, out r)); return r; }
      case Kind.Solid3: { Solid3 r; Check(Native.rirevade_get_solid3(H, no, out r)); return r; }
      case Kind.Solid4: { Solid4 r; Check(Native.rirevade_get_solid4(H, no, out r)); return r; }
      case Kind.SolidC: { SolidC r; Check(Native.rirevade_get_solidc(H, no, out r)); return r; }
      case Kind.SolidE: { SolidC r; Check(Native.rirevade_get_solide(H, no, out r)); return r; }
      case Kind.SolidO: { SolidD r; Check(Native.rirevade_get_solido(H, no, out r)); return r; }
      case Kind.SolidG: { SolidD r; Check(Native.rirevade_get_solidg(H, no, out r)); return r; }
      default: throw new RirEvadeException(Status.Range, "no entity kind " + kind);
    }
  }

  // Replaces record no of a kind with record (a Line for Kind.Line, ... as
  // Record gives them); the next replay gives it back so.
  public void SetRecord(int kind, int no, object record) {
    var texts = new List<IntPtr>();  // the UTF-8 bytes of the record's texts, freed after the call
    try {
      switch (kind) {
        case Kind.Line: { var r = (Line)record; Check(Native.rirevade_set_line(H, no, ref r)); break; }
        case Kind.Circle: { var r = (Circle)record; Check(Native.rirevade_set_circle(H, no, ref r)); break; }
        case Kind.Arc: { var r = (Arc)record; Check(Native.rirevade_set_arc(H, no, ref r)); break; }
        case Kind.Text: { var r = ToNative((Text)record, texts); Check(Native.rirevade_set_text(H, no, ref r)); break; }
        case Kind.Point: { var r = (Point)record; Check(Native.rirevade_set_point(H, no, ref r)); break; }
        case Kind.Mark: { var r = (Mark)record; Check(Native.rirevade_set_mark(H, no, ref r)); break; }
        case Kind.Dimension: {
          var d = (Dim)record;
          var r = new Native.NDim { att = d.att, lin = d.lin, txt = ToNative(d.txt, texts) };
          Check(Native.rirevade_set_dim(H, no, ref r));
          break;
        }
        case Kind.Block: {
          var b = (Block)record;
          var r = new Native.NBlock { att = b.att, px = b.px, py = b.py, nam = Utf8In(b.nam, texts) };
          Check(Native.rirevade_set_block(H, no, ref r));
          break;
        }
        case Kind.Solid2: { var r = (Solid2)record; Check(Native.rirevade_set_solid2(H, no, ref r)); break; }
        case Kind.Solid3: { var r = (Solid3)record; Check(Native.rirevade_set_solid3(H, no, ref r)); break; }
        case Kind.Solid4: { var r = (Solid4)record; Check(Native.rirevade_set_solid4(H, no, ref r)); break; }
        case Kind.SolidC: { var r = (SolidC)record; Check(Native.rirevade_set_solidc(H, no, ref r)); break; }
        case Kind.SolidE: { var r = (SolidC)record; Check(Native.rirevade_set_solide(H, no, ref r)); break; }
        case Kind.SolidO: { var r = (SolidD)record; Check(Native.rirevade_set_solido(H, no, ref r)); break; }
        case Kind.SolidG: { var r = (SolidD)record; Check(Native.rirevade_set_solidg(H, no, ref r)); break; }
        default: throw new RirEvadeException(Status.Range, "no entity kind " + kind);
      }
    } finally {
      foreach (IntPtr p in texts) Marshal.FreeHGlobal(p);
    }
  }

  // Leaves the entities at these positions of the entity index out of it,
  // so that no replay gives them back.
  public void RemoveEntities(params int[] indexes) {
    Check(Native.rirevade_remove_entities(H, indexes, indexes.Length));
  }

  // A text as the library reads it inside a record, its bytes in unmanaged
  // memory listed in allocated.
  static Utf8 Utf8In(string s, List<IntPtr> allocated) {
    byte[] b = Native.Bytes(s);
    IntPtr p = Marshal.AllocHGlobal(b.Length + 1);
    allocated.Add(p);
    Marshal.Copy(b, 0, p, b.Length);
    return new Utf8 { Data = p, Len = new UIntPtr((uint)b.Length) };
  }
  static Native.NText ToNative(Text t, List<IntPtr> allocated) {
    return new Native.NText { att = t.att, no = t.no, cc = t.cc, cn = t.cn, mw = t.mw, mh = t.mh, md = t.md, x1 = t.x1,
                              y1 = t.y1, x2 = t.x2, y2 = t.y2, fo = Utf8In(t.fo, allocated), st = Utf8In(t.st, allocated) };
  }

  // Every entity in the order it arrived, as its record.
  public List<object> Entities() {
    int n = Counts.EntN;
    var all = new List<object>(n);
    for (int i = 0; i < n; ++i) {
      EntNo e = Entity(i);
      all.Add(Record(e.yn, e.no));
    }
    return all;
  }

  // ---- drawing ----

  // The exchange drawn as SVG.
  public Drawing DrawSvg(DrawOptions options = null) {
    options = options ?? new DrawOptions();
    byte[] background = Native.Bytes(options.Background);
    // The options struct holds a pointer to the background's bytes: both are
    // laid out by hand in unmanaged memory.
    IntPtr text = Marshal.AllocHGlobal(background.Length + 1);
    // size, fit, width, height, margin, background, background_len
    int size = IntPtr.Size + 4 * 4 + 2 * IntPtr.Size;
    IntPtr block = Marshal.AllocHGlobal(size);
    try {
      Marshal.Copy(background, 0, text, background.Length);
      Marshal.WriteByte(text, background.Length, 0);
      int o = IntPtr.Size;
      Marshal.WriteIntPtr(block, 0, new IntPtr(size));
      Marshal.WriteInt32(block, o, options.FitPaper ? 1 : 0);
      Marshal.WriteInt32(block, o + 4, options.Width);
      Marshal.WriteInt32(block, o + 8, options.Height);
      Marshal.WriteInt32(block, o + 12, options.Margin);
      Marshal.WriteIntPtr(block, o + 16, text);
      Marshal.WriteIntPtr(block, o + 16 + IntPtr.Size, new IntPtr(background.Length));
      IntPtr svg;
      UIntPtr len;
      DrawView view;
      Check(Native.rirevade_draw_svg(H, block, out svg, out len, out view));
      try {
        var bytes = new byte[checked((int)len.ToUInt64())];
        Marshal.Copy(svg, bytes, 0, bytes.Length);
        return new Drawing { Svg = Encoding.UTF8.GetString(bytes), View = view };
      } finally {
        Native.rirevade_free(svg);
      }
    } finally {
      Marshal.FreeHGlobal(block);
      Marshal.FreeHGlobal(text);
    }
  }

  // ---- lifetime and the output queue ----

  public void DataInit() { Check(Native.rirevade_data_init(H)); }
  public void DataFree() { Check(Native.rirevade_data_free(H)); }
  public void StopRirEvade() { Check(Native.rirevade_stop(H)); }
  public void S_Init() { Check(Native.rirevade_s_init(H)); }
  public void SendMem(string s) { var b = Native.Bytes(s); Check(Native.rirevade_send_mem(H, b, Native.Len(b))); }
  public void S_Comment(string s) { var b = Native.Bytes(s); Check(Native.rirevade_s_comment(H, b, Native.Len(b))); }
  public void S_Area() { Check(Native.rirevade_s_area(H)); }

  // ---- attribute commands ----

  public void S_LGrp(int lgrp) { Check(Native.rirevade_s_lgrp(H, lgrp)); }
  public void S_Lay(int lay) { Check(Native.rirevade_s_lay(H, lay)); }
  public void S_Col(int col, int mode) { Check(Native.rirevade_s_col(H, col, mode)); }
  public void S_Ltp(int ltp, int mode) { Check(Native.rirevade_s_ltp(H, ltp, mode)); }
  public void S_Wid(int wid) { Check(Native.rirevade_s_wid(H, wid)); }
  public void S_Mjs(int mjs, double mw, double mh, double md, int col, int mode) { Check(Native.rirevade_s_mjs(H, mjs, mw, mh, md, col, mode)); }
  public void S_Mbs(int mbs) { Check(Native.rirevade_s_mbs(H, mbs)); }
  public void S_Font(string fnt) { var b = Native.Bytes(fnt); Check(Native.rirevade_s_font(H, b, Native.Len(b))); }
  public void S_PCol(int col, int mode) { Check(Native.rirevade_s_pcol(H, col, mode)); }
  public void S_SCol(int col) { Check(Native.rirevade_s_scol(H, col)); }
  public void S_SColRGB(int r, int g, int b) { Check(Native.rirevade_s_scol_rgb(H, r, g, b)); }
  public void S_Attr(int att) { Check(Native.rirevade_s_attr(H, att)); }
  public void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
    Check(Native.rirevade_s_attr_flags(H, at1 ? 1 : 0, at2 ? 1 : 0, at3 ? 1 : 0, at4 ? 1 : 0, at5 ? 1 : 0));
  }
  public void S_Attr(int at1, int at2, int at3, int at4, int at5) { Check(Native.rirevade_s_attr_values(H, at1, at2, at3, at4, at5)); }

  // ---- entity commands ----

  public void S_Line(double x1, double y1, double x2, double y2) { Check(Native.rirevade_s_line(H, x1, y1, x2, y2)); }
  public void S_PLineStart() { Check(Native.rirevade_s_pline_start(H)); }
  public void S_PLineEnd() { Check(Native.rirevade_s_pline_end(H)); }
  public void S_PLine() { Check(Native.rirevade_s_pline(H)); }
  public void S_PLineReset() { Check(Native.rirevade_s_pline_reset(H)); }
  public void S_PLineSet(double px1, double py1, double px2, double py2) { Check(Native.rirevade_s_pline_set(H, px1, py1, px2, py2)); }
  public void S_Ten(double x, double y) { Check(Native.rirevade_s_ten(H, x, y)); }
  public void S_Mark(double x, double y, double bai, double ang, int cod) { Check(Native.rirevade_s_mark(H, x, y, bai, ang, cod)); }
  public void S_Circle(double x, double y, double r) { Check(Native.rirevade_s_circle(H, x, y, r)); }
  public void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) { Check(Native.rirevade_s_arc(H, x, y, r, sa, ea, h, ka)); }
  public void S_Text(int no, double x1, double y1, double x2, double y2, string m) {
    var b = Native.Bytes(m);
    Check(Native.rirevade_s_text(H, no, x1, y1, x2, y2, b, Native.Len(b)));
  }
  public void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2, string m) {
    var b = Native.Bytes(m);
    Check(Native.rirevade_s_dim(H, lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, b, Native.Len(b)));
  }
  public void S_Solid2(double x1, double y1, double x2, double y2) { Check(Native.rirevade_s_solid2(H, x1, y1, x2, y2)); }
  public void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) { Check(Native.rirevade_s_solid3(H, x1, y1, x2, y2, x3, y3)); }
  public void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) { Check(Native.rirevade_s_solid4(H, x1, y1, x2, y2, x3, y3, x4, y4)); }
  public void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int cod) { Check(Native.rirevade_s_solidc(H, x, y, r, h, ka, sa, da, cod)); }
  public void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int cod) { Check(Native.rirevade_s_solidd(H, x, y, r, h, ka, sa, da, cod)); }
  public void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri) { Check(Native.rirevade_s_solido(H, x, y, r, h, ka, sa, da, ri)); }
  public void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri) { Check(Native.rirevade_s_solidg(H, x, y, r, h, ka, sa, da, ri)); }

  // ---- replay ----

  public void S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) { Check(Native.rirevade_s_ent_all(H, a1, a2, a3, a4, a5, a6, a7, a8)); }
  public void S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) { Check(Native.rirevade_s_ent_allp(H, a1, a2, a3, a4, a5, a6, a7, a8)); }

  // ---- building entities ----

  public void A_LGrp(int lgrp) { Check(Native.rirevade_a_lgrp(H, lgrp)); }
  public void A_Lay(int lay) { Check(Native.rirevade_a_lay(H, lay)); }
  public void A_Col(int col, int mode) { Check(Native.rirevade_a_col(H, col, mode)); }
  public void A_Ltp(int ltp, int mode) { Check(Native.rirevade_a_ltp(H, ltp, mode)); }
  public void A_Wid(int wid) { Check(Native.rirevade_a_wid(H, wid)); }
  public void A_Mjs(int mjs, double mw, double mh, double md, int col, int mode) { Check(Native.rirevade_a_mjs(H, mjs, mw, mh, md, col, mode)); }
  public void A_Mbs(int mbs) { Check(Native.rirevade_a_mbs(H, mbs)); }
  public void A_Font(string fnt) { var b = Native.Bytes(fnt); Check(Native.rirevade_a_font(H, b, Native.Len(b))); }
  public void A_PCol(int col, int mode) { Check(Native.rirevade_a_pcol(H, col, mode)); }
  public void A_SCol(int col) { Check(Native.rirevade_a_scol(H, col)); }
  public void A_SColRGB(int r, int g, int b) { Check(Native.rirevade_a_scol_rgb(H, r, g, b)); }
  public void A_Attr(int att) { Check(Native.rirevade_a_attr(H, att)); }
  public void A_Line(double x1, double y1, double x2, double y2) { Check(Native.rirevade_a_line(H, x1, y1, x2, y2)); }
  public void A_Ten(double x, double y) { Check(Native.rirevade_a_ten(H, x, y)); }
  public void A_Mark(double x, double y, double bai, double ang, int cod) { Check(Native.rirevade_a_mark(H, x, y, bai, ang, cod)); }
  public void A_Circle(double x, double y, double r) { Check(Native.rirevade_a_circle(H, x, y, r)); }
  public void A_Arc(double x, double y, double r, double sa, double ea, double h, double ka) { Check(Native.rirevade_a_arc(H, x, y, r, sa, ea, h, ka)); }
  public void A_Text(int no, double x1, double y1, double x2, double y2, string m) {
    var b = Native.Bytes(m);
    Check(Native.rirevade_a_text(H, no, x1, y1, x2, y2, b, Native.Len(b)));
  }
  public void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2, string m) {
    var b = Native.Bytes(m);
    Check(Native.rirevade_a_dim(H, lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, b, Native.Len(b)));
  }
  public void A_Solid2(double x1, double y1, double x2, double y2) { Check(Native.rirevade_a_solid2(H, x1, y1, x2, y2)); }
  public void A_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) { Check(Native.rirevade_a_solid3(H, x1, y1, x2, y2, x3, y3)); }
  public void A_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) { Check(Native.rirevade_a_solid4(H, x1, y1, x2, y2, x3, y3, x4, y4)); }
  public void A_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int cod) { Check(Native.rirevade_a_solidc(H, x, y, r, h, ka, sa, da, cod)); }
  public void A_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int cod) { Check(Native.rirevade_a_solidd(H, x, y, r, h, ka, sa, da, cod)); }
  public void A_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri) { Check(Native.rirevade_a_solido(H, x, y, r, h, ka, sa, da, ri)); }
  public void A_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri) { Check(Native.rirevade_a_solidg(H, x, y, r, h, ka, sa, da, ri)); }
}

}  // namespace RirEvade

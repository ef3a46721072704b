// The exchange's fields other than the entities: header, current write
// attributes, counts and tables, with the C++ field names.
using System.Runtime.InteropServices;

namespace RirEvade {

// How many entries each array holds.
[StructLayout(LayoutKind.Sequential)]
public struct Counts {
  public int EntN, EntLineN, EntCircN, EntArcN, EntTextN, EntPntN, EntMarkN, EntDimN, EntBlkN;
  public int EntSld2N, EntSld3N, EntSld4N, EntSldCN, EntSldEN, EntSldON, EntSldGN;
  public int IPointN, t_MemN, t_PLineN;
}

// One of the host's text kinds (TMojisyu).
[StructLayout(LayoutKind.Sequential)]
public struct Mojisyu { public double w, h, d; public int col; }

// An indicated point: flg 1 when indicated, position, marker code sta.
[StructLayout(LayoutKind.Sequential)]
public struct IndPoint { public int flg; public double x, y; public int sta; }

// One segment of the polyline buffer.
[StructLayout(LayoutKind.Sequential)]
public struct PLine { public double x1, y1, x2, y2; }

// A layer group or a layer: its state value and its name.
public struct Layer { public int state; public string name; }

// The drawing's header values as the host reported them.
public sealed class Header {
  public bool MojiCode;
  public double Jikukaku;
  public string ZumenFile;
  public double[] LGrpScale;
  public double ZumenXsize, ZumenYsize;
  public bool Zusun;
  public double AreaX1, AreaY1, AreaX2, AreaY2;
}

// The host's current write attributes.
public sealed class Current {
  public int CurLGrp, CurLay, CurCol, CurLtp, CurWid, CurMjs;
  public double CurMjsW, CurMjsH, CurMjsD;
  public int CurMjsC;
  public string CurFont;
  public bool WidF;
}

}  // namespace RirEvade

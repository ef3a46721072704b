// The entity records, as in rirevade.h and with the C++ field names: value
// types, so a record read is a copy; change the copy and set it back
// (ex.Lines[i] = line) for the exchange to change. The records without texts
// have the library's layout and cross in bulk as they are.
using System;
using System.Globalization;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Text;

namespace RirEvade {

// The entity kinds, with the library's kind codes.
public enum EntityKind {
  Line = 1, Circle = 2, Arc = 3, Text = 4, Point = 5, Mark = 6, Dimension = 7, Block = 8,
  Solid2 = 9, Solid3 = 10, Solid4 = 11, SolidC = 12, SolidE = 13, SolidO = 14, SolidG = 15
}

// What every entity record has: its kind and its common attributes.
public interface IEntity {
  // The record's kind.
  EntityKind Kind { get; }
  // The attributes common to every entity (att).
  EntAttr Attributes { get; }
}

// The attributes common to every entity (TJwwEntAttr): indicated point,
// layer group, layer, colour, line type, width, attribute bits.
[StructLayout(LayoutKind.Sequential)]
public struct EntAttr {
  public int IPNo, LGrp, Lay, Col, Ltp, Wid, Attr;
  public override string ToString() { return Show.Fields(this); }
}

[StructLayout(LayoutKind.Sequential)]
public struct Line : IEntity {
  public EntAttr att; public int CrvNo; public double x1, y1, x2, y2;
  public EntityKind Kind { get { return EntityKind.Line; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

[StructLayout(LayoutKind.Sequential)]
public struct Circle : IEntity {
  public EntAttr att; public double cx, cy, cr;
  public EntityKind Kind { get { return EntityKind.Circle; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

// An arc: centre, radius, start and end angle, flattening ratio, tilt angle.
[StructLayout(LayoutKind.Sequential)]
public struct Arc : IEntity {
  public EntAttr att; public double cx, cy, cr, sa, ea, he, ka;
  public EntityKind Kind { get { return EntityKind.Arc; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

// A text: record code no (0 "ch" to 9 "c2"), cc, text kind cn, sizes,
// reference point, direction, font name fo and the text st.
public struct Text : IEntity {
  public EntAttr att; public int no, cc, cn; public double mw, mh, md, x1, y1, x2, y2; public string fo, st;
  public EntityKind Kind { get { return EntityKind.Text; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

[StructLayout(LayoutKind.Sequential)]
public struct Point : IEntity {
  public EntAttr att; public double px, py;
  public EntityKind Kind { get { return EntityKind.Point; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

// A mark: position, scale factor, angle, mark code.
[StructLayout(LayoutKind.Sequential)]
public struct Mark : IEntity {
  public EntAttr att; public double px, py, bai, ang; public int cod;
  public EntityKind Kind { get { return EntityKind.Mark; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

// A dimension: its line and its value text.
public struct Dim : IEntity {
  public EntAttr att; public Line lin; public Text txt;
  public EntityKind Kind { get { return EntityKind.Dimension; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

// A block reference: position and block name.
public struct Block : IEntity {
  public EntAttr att; public double px, py; public string nam;
  public EntityKind Kind { get { return EntityKind.Block; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

// Solids: Color is the RGB value r + g * 256 + b * 65536 used when att.Col is 10.
[StructLayout(LayoutKind.Sequential)]
public struct Solid2 : IEntity {
  public EntAttr att; public int Color; public double x1, y1, x2, y2;
  public EntityKind Kind { get { return EntityKind.Solid2; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

[StructLayout(LayoutKind.Sequential)]
public struct Solid3 : IEntity {
  public EntAttr att; public int Color; public double x1, y1, x2, y2, x3, y3;
  public EntityKind Kind { get { return EntityKind.Solid3; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

[StructLayout(LayoutKind.Sequential)]
public struct Solid4 : IEntity {
  public EntAttr att; public int Color; public double x1, y1, x2, y2, x3, y3, x4, y4;
  public EntityKind Kind { get { return EntityKind.Solid4; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

// A circular solid "sc" (kind 12) with its solid code fl.
[StructLayout(LayoutKind.Sequential)]
public struct SolidC : IEntity {
  public EntAttr att; public int Color; public double cx, cy, cr, he, ka, sa, da; public int fl;
  public EntityKind Kind { get { return EntityKind.SolidC; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

// A circular solid "se" (kind 13), laid out as SolidC.
[StructLayout(LayoutKind.Sequential)]
public struct SolidE : IEntity {
  public EntAttr att; public int Color; public double cx, cy, cr, he, ka, sa, da; public int fl;
  public EntityKind Kind { get { return EntityKind.SolidE; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

// A circular solid "so" (kind 14) with its inner radius ri.
[StructLayout(LayoutKind.Sequential)]
public struct SolidO : IEntity {
  public EntAttr att; public int Color; public double cx, cy, cr, he, ka, sa, da, ri;
  public EntityKind Kind { get { return EntityKind.SolidO; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

// A circular solid "sg" (kind 15), laid out as SolidO.
[StructLayout(LayoutKind.Sequential)]
public struct SolidG : IEntity {
  public EntAttr att; public int Color; public double cx, cy, cr, he, ka, sa, da, ri;
  public EntityKind Kind { get { return EntityKind.SolidG; } }
  public EntAttr Attributes { get { return att; } }
  public override string ToString() { return Show.Fields(this); }
}

// One entry of the entity index: kind code yn and position no among its kind.
[StructLayout(LayoutKind.Sequential)]
public struct EntNo {
  public int yn, no;
  public EntityKind Kind { get { return (EntityKind)yn; } }
  public override string ToString() { return Show.Fields(this); }
}

internal static class Show {
  // "Line { att = ..., CrvNo = 0, x1 = 1, ... }": the public fields in order.
  internal static string Fields(object record) {
    var s = new StringBuilder(record.GetType().Name).Append(" {");
    string separator = " ";
    foreach (FieldInfo f in record.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance)) {
      object v = f.GetValue(record);
      string shown = v is string ? "\"" + v + "\"" : Convert.ToString(v, CultureInfo.InvariantCulture);
      s.Append(separator).Append(f.Name).Append(" = ").Append(shown);
      separator = ", ";
    }
    return s.Append(" }").ToString();
  }
}

}  // namespace RirEvade

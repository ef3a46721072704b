// How the binding reads and changes the records of one kind: the library's
// single getter, setter and bulk getter of the kind, with the conversion of
// the records that hold texts (Text, Dim, Block) to and from UTF-8.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace RirEvade {

internal delegate int GetOne<T>(ExchangeHandle h, int no, out T record);
internal delegate int SetOne<T>(ExchangeHandle h, int no, ref T record);
internal delegate int GetMany<T>(ExchangeHandle h, int first, int count, T[] records);

// The kind's operations without its record type, for the entity index.
internal interface IKindAccess {
  EntityKind Kind { get; }
  int Count(Counts counts);
  IEntity Get(ExchangeHandle h, int no);
  IEntity[] GetRange(ExchangeHandle h, int first, int count);
}

internal sealed class KindAccess<T> : IKindAccess where T : struct, IEntity {
  readonly Func<Counts, int> count;
  readonly GetOne<T> getOne;
  readonly SetOne<T> setOne;
  readonly GetMany<T> getMany;

  internal KindAccess(EntityKind kind, Func<Counts, int> count, GetOne<T> getOne, SetOne<T> setOne,
                      GetMany<T> getMany) {
    Kind = kind;
    this.count = count;
    this.getOne = getOne;
    this.setOne = setOne;
    this.getMany = getMany;
  }

  public EntityKind Kind { get; private set; }
  public int Count(Counts counts) { return count(counts); }

  internal T GetRecord(ExchangeHandle h, int no) {
    T r;
    Exchange.Check(getOne(h, no, out r), h);
    return r;
  }
  internal void SetRecord(ExchangeHandle h, int no, T record) { Exchange.Check(setOne(h, no, ref record), h); }
  internal T[] GetRecords(ExchangeHandle h, int first, int n) {
    var records = new T[n];
    Exchange.Check(getMany(h, first, n, records), h);
    return records;
  }
  // Records first to first + n - 1 into buffer[0] to buffer[n - 1]
  // (n at most buffer.Length): a buffer used again spares the runtime an
  // allocation per block, which Mono makes slowly for arrays past 8000 bytes.
  internal void Fill(ExchangeHandle h, int first, int n, T[] buffer) {
    Exchange.Check(getMany(h, first, n, buffer), h);
  }

  public IEntity Get(ExchangeHandle h, int no) { return GetRecord(h, no); }
  public IEntity[] GetRange(ExchangeHandle h, int first, int n) {
    T[] records = GetRecords(h, first, n);
    var boxed = new IEntity[n];
    for (int i = 0; i < n; ++i) boxed[i] = records[i];
    return boxed;
  }
}

internal static class Access {
  internal static readonly KindAccess<Line> Line = new KindAccess<Line>(EntityKind.Line, c => c.EntLineN,
      NativeMethods.rirevade_get_line, NativeMethods.rirevade_set_line, NativeMethods.rirevade_get_lines);
  internal static readonly KindAccess<Circle> Circle = new KindAccess<Circle>(EntityKind.Circle, c => c.EntCircN,
      NativeMethods.rirevade_get_circle, NativeMethods.rirevade_set_circle, NativeMethods.rirevade_get_circles);
  internal static readonly KindAccess<Arc> Arc = new KindAccess<Arc>(EntityKind.Arc, c => c.EntArcN,
      NativeMethods.rirevade_get_arc, NativeMethods.rirevade_set_arc, NativeMethods.rirevade_get_arcs);
  internal static readonly KindAccess<Text> Text = WithTexts<NativeMethods.NText, Text>(EntityKind.Text,
      c => c.EntTextN, NativeMethods.rirevade_get_text, NativeMethods.rirevade_set_text,
      NativeMethods.rirevade_get_texts, ToText, ToNative);
  internal static readonly KindAccess<Point> Point = new KindAccess<Point>(EntityKind.Point, c => c.EntPntN,
      NativeMethods.rirevade_get_point, NativeMethods.rirevade_set_point, NativeMethods.rirevade_get_points);
  internal static readonly KindAccess<Mark> Mark = new KindAccess<Mark>(EntityKind.Mark, c => c.EntMarkN,
      NativeMethods.rirevade_get_mark, NativeMethods.rirevade_set_mark, NativeMethods.rirevade_get_marks);
  internal static readonly KindAccess<Dim> Dim = WithTexts<NativeMethods.NDim, Dim>(EntityKind.Dimension,
      c => c.EntDimN, NativeMethods.rirevade_get_dim, NativeMethods.rirevade_set_dim, NativeMethods.rirevade_get_dims,
      ToDim, (r, texts) => new NativeMethods.NDim { att = r.att, lin = r.lin, txt = ToNative(r.txt, texts) });
  internal static readonly KindAccess<Block> Block = WithTexts<NativeMethods.NBlock, Block>(EntityKind.Block,
      c => c.EntBlkN, NativeMethods.rirevade_get_block, NativeMethods.rirevade_set_block,
      NativeMethods.rirevade_get_blocks, ToBlock,
      (r, texts) => new NativeMethods.NBlock { att = r.att, px = r.px, py = r.py, nam = Utf8In(r.nam, texts) });
  internal static readonly KindAccess<Solid2> Solid2 = new KindAccess<Solid2>(EntityKind.Solid2, c => c.EntSld2N,
      NativeMethods.rirevade_get_solid2, NativeMethods.rirevade_set_solid2, NativeMethods.rirevade_get_solid2s);
  internal static readonly KindAccess<Solid3> Solid3 = new KindAccess<Solid3>(EntityKind.Solid3, c => c.EntSld3N,
      NativeMethods.rirevade_get_solid3, NativeMethods.rirevade_set_solid3, NativeMethods.rirevade_get_solid3s);
  internal static readonly KindAccess<Solid4> Solid4 = new KindAccess<Solid4>(EntityKind.Solid4, c => c.EntSld4N,
      NativeMethods.rirevade_get_solid4, NativeMethods.rirevade_set_solid4, NativeMethods.rirevade_get_solid4s);
  internal static readonly KindAccess<SolidC> SolidC = new KindAccess<SolidC>(EntityKind.SolidC, c => c.EntSldCN,
      NativeMethods.rirevade_get_solidc, NativeMethods.rirevade_set_solidc, NativeMethods.rirevade_get_solidcs);
  internal static readonly KindAccess<SolidE> SolidE = new KindAccess<SolidE>(EntityKind.SolidE, c => c.EntSldEN,
      NativeMethods.rirevade_get_solide, NativeMethods.rirevade_set_solide, NativeMethods.rirevade_get_solides);
  internal static readonly KindAccess<SolidO> SolidO = new KindAccess<SolidO>(EntityKind.SolidO, c => c.EntSldON,
      NativeMethods.rirevade_get_solido, NativeMethods.rirevade_set_solido, NativeMethods.rirevade_get_solidos);
  internal static readonly KindAccess<SolidG> SolidG = new KindAccess<SolidG>(EntityKind.SolidG, c => c.EntSldGN,
      NativeMethods.rirevade_get_solidg, NativeMethods.rirevade_set_solidg, NativeMethods.rirevade_get_solidgs);

  // The kinds by their codes (index 0 unused).
  internal static readonly IKindAccess[] ByKind = {
    null, Line, Circle, Arc, Text, Point, Mark, Dim, Block, Solid2, Solid3, Solid4, SolidC, SolidE, SolidO, SolidG
  };

  internal static IKindAccess Of(EntityKind kind) {
    int k = (int)kind;
    if (k < 1 || k >= ByKind.Length)
      throw new RirEvadeArgumentOutOfRangeException("no entity kind " + k + " (kinds are 1 to 15)");
    return ByKind[k];
  }

  // The operations of a kind whose records hold texts: N is the library's
  // record, made a record R by toRecord when read and made from one by
  // toNative when written, with the UTF-8 texts it allocates freed after the
  // call.
  static KindAccess<R> WithTexts<N, R>(EntityKind kind, Func<Counts, int> count, GetOne<N> getOne, SetOne<N> setOne,
                                       GetMany<N> getMany, Func<N, R> toRecord, Func<R, List<IntPtr>, N> toNative)
      where R : struct, IEntity {
    return new KindAccess<R>(kind, count,
        (ExchangeHandle h, int no, out R r) => {
          N n;
          int s = getOne(h, no, out n);
          r = toRecord(n);
          return s;
        },
        (ExchangeHandle h, int no, ref R r) => {
          var texts = new List<IntPtr>();
          try {
            N n = toNative(r, texts);
            return setOne(h, no, ref n);
          } finally {
            Free(texts);
          }
        },
        (h, first, n, records) => {
          var native = new N[n];
          int s = getMany(h, first, n, native);
          for (int i = 0; s == 0 && i < n; ++i) records[i] = toRecord(native[i]);
          return s;
        });
  }

  static Text ToText(NativeMethods.NText t) {
    return new Text { att = t.att, no = t.no, cc = t.cc, cn = t.cn, mw = t.mw, mh = t.mh, md = t.md, x1 = t.x1,
                      y1 = t.y1, x2 = t.x2, y2 = t.y2, fo = t.fo.ToString(), st = t.st.ToString() };
  }
  static Dim ToDim(NativeMethods.NDim d) { return new Dim { att = d.att, lin = d.lin, txt = ToText(d.txt) }; }
  static Block ToBlock(NativeMethods.NBlock b) {
    return new Block { att = b.att, px = b.px, py = b.py, nam = b.nam.ToString() };
  }

  // A text as the library reads it inside a record: its UTF-8 bytes in
  // unmanaged memory, listed in allocated for Free after the call.
  static Utf8 Utf8In(string s, List<IntPtr> allocated) {
    byte[] b = NativeMethods.Bytes(s);
    IntPtr p = Marshal.AllocHGlobal(b.Length + 1);
    allocated.Add(p);
    Marshal.Copy(b, 0, p, b.Length);
    Marshal.WriteByte(p, b.Length, 0);
    return new Utf8 { Data = p, Len = NativeMethods.Len(b) };
  }
  static NativeMethods.NText ToNative(Text t, List<IntPtr> allocated) {
    return new NativeMethods.NText { att = t.att, no = t.no, cc = t.cc, cn = t.cn, mw = t.mw, mh = t.mh, md = t.md,
                                     x1 = t.x1, y1 = t.y1, x2 = t.x2, y2 = t.y2, fo = Utf8In(t.fo, allocated),
                                     st = Utf8In(t.st, allocated) };
  }
  static void Free(List<IntPtr> allocated) {
    foreach (IntPtr p in allocated) Marshal.FreeHGlobal(p);
  }
}

}  // namespace RirEvade

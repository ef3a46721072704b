// RirEvade for C#: the binding is every .cs file of this folder (this one,
// named after the binding, holds Exchange). One exchange between the host and
// a plug-in: the file read, its records to change and leave out, the replay
// with named arguments, and the answer written back. Calls on one exchange
// take turns (a lock), so threads may share it; after Dispose every call
// throws ObjectDisposedException.
//
//   using (var ex = Exchange.Open(Exchange.ExchangeFilePath)) {
//     var lines = ex.Lines;
//     for (int i = 0; i < lines.Count; ++i) {
//       Line line = lines[i];
//       line.x1 += 10;
//       lines[i] = line;
//     }
//     ex.Keep(e => e.Kind != EntityKind.Text);
//     ex.S_Init();
//     ex.Replay(colour: 6);
//     ex.Save();
//   }
using System;
using System.Collections.Generic;
using System.Runtime.ExceptionServices;

namespace RirEvade {

public sealed partial class Exchange : IDisposable {
  // Entries of the entity index read per call into the library while
  // enumerating: few enough that each kind's records of a block fit in an
  // array the runtime allocates quickly (Mono: below 8000 bytes).
  const int BlockSize = 64;

  readonly ExchangeHandle handle;
  readonly object turn = new object();
  bool replaying;             // a replay runs: its Escape probe must not call the exchange
  Exception probeFailure;     // what the Escape probe threw during the replay

  // The file read last, where Save() writes by default.
  public string Path { get; private set; }

  // A new exchange with every field at its default.
  public Exchange() {
    ExchangeHandle h;
    Check(NativeMethods.rirevade_new(out h), null);
    handle = h;
  }
  Exchange(ExchangeHandle h, string path) {
    handle = h;
    Path = path;
  }

  // A new exchange holding the exchange file at path: FileNotFoundException
  // when it is missing or cannot be read, ArgumentException for a path that
  // names no file (a lone surrogate).
  public static Exchange Open(string path) {
    var b = NativeMethods.PathBytes(path);
    ExchangeHandle h;
    Check(NativeMethods.rirevade_open(b, NativeMethods.Len(b), out h), null, path);
    return new Exchange(h, path);
  }

  // As Open, with the reader's findings about the file.
  public static Exchange Open(string path, out List<Finding> findings) {
    var b = NativeMethods.PathBytes(path);
    ExchangeHandle h;
    IntPtr list;
    Check(NativeMethods.rirevade_open_checked(b, NativeMethods.Len(b), out h, out list), null, path);
    findings = TakeFindings(list);
    return new Exchange(h, path);
  }

  // Reads the exchange file at path, adding to what the exchange holds.
  public void Read(string path) {
    ThrowIfDisposed();
    var b = NativeMethods.PathBytes(path);
    Do(h => NativeMethods.rirevade_read(h, b, NativeMethods.Len(b)), path);
    Path = path;
  }

  // As Read, returning the reader's findings about the file.
  public List<Finding> ReadChecked(string path) {
    ThrowIfDisposed();
    var b = NativeMethods.PathBytes(path);
    IntPtr list = IntPtr.Zero;
    Do(h => NativeMethods.rirevade_read_checked(h, b, NativeMethods.Len(b), out list), path);
    Path = path;
    return TakeFindings(list);
  }

  // Writes the answer into path, by default the file read last, in the
  // encoding it was read in: IOException (with the reason) when it cannot.
  public void Save(string path = null) {
    ThrowIfDisposed();
    path = path ?? Path;
    if (path == null) throw new InvalidOperationException("no path: nothing was read");
    var b = NativeMethods.PathBytes(path);
    Do(h => NativeMethods.rirevade_save(h, b, NativeMethods.Len(b)), path);
  }

  // Releases the native exchange, after a call running on another thread.
  public void Dispose() {
    lock (turn) handle.Dispose();
  }

  // The exchange file of the running plug-in, where the host puts it: the
  // folder of the program's .exe and "JWC_TEMP.TXT". The folder is the one
  // the runtime loaded the program from (AppDomain's BaseDirectory), which is
  // also right where a runtime's own executable starts it (mono
  // Recolour.exe, dotnet Recolour.dll); the library's
  // rirevade_exchange_file_path would name the runtime's folder then.
  public static string ExchangeFilePath {
    get { return System.IO.Path.Combine(AppDomain.CurrentDomain.BaseDirectory, "JWC_TEMP.TXT"); }
  }

  public static string Version { get { return NativeMethods.NulTerminated(NativeMethods.rirevade_version()); } }
  public static int VersionNumber { get { return NativeMethods.rirevade_version_number(); } }
  // The short English name of a kind ("line", ..., "solidG").
  public static string KindName(EntityKind kind) {
    return NativeMethods.NulTerminated(NativeMethods.rirevade_kind_name((int)kind));
  }
  // The RGB value r + g * 256 + b * 65536 of the host's colour number col; 0 for others.
  public static int HostColourRGB(int col) { return NativeMethods.rirevade_host_colour_rgb(col); }

  // ---- the exchange's turn ----

  // Runs f on the live handle, in this exchange's turn.
  internal T Locked<T>(Func<ExchangeHandle, T> f) {
    lock (turn) return f(Live());
  }

  // Runs a call into the library in this exchange's turn; a status other
  // than Ok becomes its exception.
  void Do(Func<ExchangeHandle, int> call, string path = null) {
    lock (turn) {
      ExchangeHandle h = Live();
      Check(call(h), h, path);
    }
  }

  // Checks first what the call would find out later (a disposed exchange
  // throws ObjectDisposedException whatever else is wrong with the call).
  void ThrowIfDisposed() {
    if (handle.IsClosed) throw new ObjectDisposedException("Exchange", "the exchange was disposed");
  }

  ExchangeHandle Live() {
    ThrowIfDisposed();
    if (replaying)
      throw new InvalidOperationException("the Escape probe called the exchange it is replaying");
    return handle;
  }

  // The exception for a status other than Ok, with the library's reason;
  // h null for the calls that take no exchange (on this thread).
  internal static void Check(int status, ExchangeHandle h, string path = null) {
    if (status == 0) return;
    string reason = h == null || !h.IsClosed
        ? NativeMethods.NulTerminated(NativeMethods.rirevade_errmsg(h == null ? IntPtr.Zero : h.DangerousGetHandle()))
        : "";
    if (reason.Length == 0) reason = NativeMethods.NulTerminated(NativeMethods.rirevade_status_text(status));
    throw Errors.For((Status)status, reason, path);
  }

  internal static Counts CountsOf(ExchangeHandle h) {
    Counts c;
    Check(NativeMethods.rirevade_get_counts(h, out c), h);
    return c;
  }

  // ---- the fields ----

  public Header Header {
    get {
      NativeMethods.NHeader n = default(NativeMethods.NHeader);
      Do(h => NativeMethods.rirevade_get_header(h, out n));
      return new Header { MojiCode = n.MojiCode != 0, Jikukaku = n.Jikukaku, ZumenFile = n.ZumenFile.ToString(),
                          LGrpScale = n.LGrpScale, ZumenXsize = n.ZumenXsize, ZumenYsize = n.ZumenYsize,
                          Zusun = n.Zusun != 0, AreaX1 = n.AreaX1, AreaY1 = n.AreaY1, AreaX2 = n.AreaX2,
                          AreaY2 = n.AreaY2 };
    }
  }

  public Current Current {
    get {
      return Locked(h => {
        NativeMethods.NCurrent n;
        Check(NativeMethods.rirevade_get_current(h, out n), h);
        return new Current { CurLGrp = n.CurLGrp, CurLay = n.CurLay, CurCol = n.CurCol, CurLtp = n.CurLtp,
                             CurWid = n.CurWid, CurMjs = n.CurMjs, CurMjsW = n.CurMjsW, CurMjsH = n.CurMjsH,
                             CurMjsD = n.CurMjsD, CurMjsC = n.CurMjsC, CurFont = n.CurFont.ToString(),
                             WidF = n.WidF != 0 };
      });
    }
  }

  public Counts Counts { get { return Locked(CountsOf); } }
  public Mojisyu Mojisyu(int k) { var m = default(Mojisyu); Do(h => NativeMethods.rirevade_get_mojisyu(h, k, out m)); return m; }
  public int Rgb(int k) { int v = 0; Do(h => NativeMethods.rirevade_get_rgb(h, k, out v)); return v; }
  public Layer LayerGroup(int g) {
    return Locked(h => {
      NativeMethods.NLayer l;
      Check(NativeMethods.rirevade_get_layer_group(h, g, out l), h);
      return new Layer { state = l.state, name = l.name.ToString() };
    });
  }
  public Layer Layer(int g, int l) {
    return Locked(h => {
      NativeMethods.NLayer o;
      Check(NativeMethods.rirevade_get_layer(h, g, l, out o), h);
      return new Layer { state = o.state, name = o.name.ToString() };
    });
  }
  public IndPoint IndPoint(int k) { var p = default(IndPoint); Do(h => NativeMethods.rirevade_get_ind_point(h, k, out p)); return p; }
  public PLine PLine(int i) { var p = default(PLine); Do(h => NativeMethods.rirevade_get_pline(h, i, out p)); return p; }
  public Line SunLine { get { var l = default(Line); Do(h => NativeMethods.rirevade_get_sun_line(h, out l)); return l; } }
  public int[] BuildColours {
    get { int a = 0, s = 0; Do(h => NativeMethods.rirevade_get_build_colours(h, out a, out s)); return new[] { a, s }; }
  }

  // The lines of the output queue, as they will be written.
  public string[] Queue {
    get {
      return Locked(h => {
        int n = CountsOf(h).t_MemN;
        var lines = new string[n];
        for (int i = 0; i < n; ++i) {
          Utf8 t;
          Check(NativeMethods.rirevade_get_queue_line(h, i, out t), h);
          lines[i] = t.ToString();
        }
        return lines;
      });
    }
  }

  // ---- the records of each kind ----

  public RecordList<Line> Lines { get { return new RecordList<Line>(this, Access.Line); } }
  public RecordList<Circle> Circles { get { return new RecordList<Circle>(this, Access.Circle); } }
  public RecordList<Arc> Arcs { get { return new RecordList<Arc>(this, Access.Arc); } }
  public RecordList<Text> Texts { get { return new RecordList<Text>(this, Access.Text); } }
  public RecordList<Point> Points { get { return new RecordList<Point>(this, Access.Point); } }
  public RecordList<Mark> Marks { get { return new RecordList<Mark>(this, Access.Mark); } }
  public RecordList<Dim> Dims { get { return new RecordList<Dim>(this, Access.Dim); } }
  public RecordList<Block> Blocks { get { return new RecordList<Block>(this, Access.Block); } }
  public RecordList<Solid2> Solid2s { get { return new RecordList<Solid2>(this, Access.Solid2); } }
  public RecordList<Solid3> Solid3s { get { return new RecordList<Solid3>(this, Access.Solid3); } }
  public RecordList<Solid4> Solid4s { get { return new RecordList<Solid4>(this, Access.Solid4); } }
  public RecordList<SolidC> SolidCs { get { return new RecordList<SolidC>(this, Access.SolidC); } }
  public RecordList<SolidE> SolidEs { get { return new RecordList<SolidE>(this, Access.SolidE); } }
  public RecordList<SolidO> SolidOs { get { return new RecordList<SolidO>(this, Access.SolidO); } }
  public RecordList<SolidG> SolidGs { get { return new RecordList<SolidG>(this, Access.SolidG); } }

  // ---- the entity index ----

  // How many entities the index holds (EntN).
  public int EntityCount { get { return Counts.EntN; } }

  // Entry i of the entity index: kind and position among its kind.
  public EntNo Entity(int i) { var e = default(EntNo); Do(h => NativeMethods.rirevade_get_entity(h, i, out e)); return e; }

  // Makes entry i of the index name another record (kind, position).
  public void SetEntity(int i, EntNo entry) { Do(h => NativeMethods.rirevade_set_entity(h, i, ref entry)); }

  // Record no of a kind.
  public IEntity Record(EntityKind kind, int no) {
    IKindAccess access = Access.Of(kind);
    return Locked(h => access.Get(h, no));
  }

  // Every entity of the index in its order, as its record; read a block of
  // entries at a time, each kind's records of the block in one call.
  public IEnumerable<IEntity> Entities() {
    Locked(h => 0);  // a disposed exchange throws now, not at the first MoveNext
    return EntityBlocks();
  }

  IEnumerable<IEntity> EntityBlocks() {
    for (int done = 0;;) {
      IEntity[] block = Locked(h => ReadBlock(h, done));
      if (block.Length == 0) yield break;
      foreach (IEntity e in block) yield return e;
      done += block.Length;
    }
  }

  // The records of index entries first to first + BlockSize - 1 (fewer at the end).
  static IEntity[] ReadBlock(ExchangeHandle h, int first) {
    int n = Math.Max(0, Math.Min(BlockSize, CountsOf(h).EntN - first));
    var entries = new EntNo[n];
    Check(NativeMethods.rirevade_get_entities(h, first, n, entries), h);
    // Per kind, the span of records the block names: read in one call when
    // it is compact (records arrive in index order), else one by one.
    var low = new int[16];
    var high = new int[16];
    for (int k = 0; k < 16; ++k) { low[k] = int.MaxValue; high[k] = -1; }
    foreach (EntNo e in entries) {
      if (e.yn < 1 || e.yn > 15) continue;
      low[e.yn] = Math.Min(low[e.yn], e.no);
      high[e.yn] = Math.Max(high[e.yn], e.no);
    }
    var spans = new IEntity[16][];
    for (int k = 1; k < 16; ++k)
      if (high[k] >= 0 && high[k] - low[k] < BlockSize)
        spans[k] = Access.ByKind[k].GetRange(h, low[k], high[k] - low[k] + 1);
    var block = new IEntity[n];
    for (int i = 0; i < n; ++i) {
      EntNo e = entries[i];
      IKindAccess access = Access.Of((EntityKind)e.yn);
      block[i] = spans[e.yn] != null ? spans[e.yn][e.no - low[e.yn]] : access.Get(h, e.no);
    }
    return block;
  }

  // Leaves the entities at these positions of the index out of it (as the
  // index stands before the call, any order), so that no replay gives them
  // back; the others keep their order. The records stay.
  public void Remove(params int[] positions) {
    if (positions == null) throw new ArgumentNullException("positions");
    Do(h => NativeMethods.rirevade_remove_entities(h, positions, positions.Length));
  }

  // Keeps in the index the entities for which keep is true, in their order,
  // and leaves the others out (as Remove).
  public void Keep(Func<IEntity, bool> keep) {
    if (keep == null) throw new ArgumentNullException("keep");
    var gone = new List<int>();
    int i = 0;
    foreach (IEntity e in Entities()) {
      if (!keep(e)) gone.Add(i);
      ++i;
    }
    Remove(gone.ToArray());
  }

  // ---- replay ----

  // Queues every entity of the index in its order (S_EntAll; with grouped,
  // the lines of curve groups last, each group framed: S_EntAllp). Each
  // argument left out keeps the value stored with the entity: layerGroup and
  // layer (0 to 15), colour, lineType, width, textColour, textCc; solidRgb is
  // the RGB value of solids when colour is 10. Call S_Init first to have
  // every attribute command written again.
  public void Replay(int layerGroup = -1, int layer = -1, int colour = -1, int lineType = -1, int width = -1,
                     int textColour = -1, int textCc = -1, int solidRgb = 0, bool grouped = false) {
    if (grouped) S_EntAllp(layerGroup, layer, colour, lineType, width, textColour, textCc, solidRgb);
    else S_EntAll(layerGroup, layer, colour, lineType, width, textColour, textCc, solidRgb);
  }

  public void S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
    Replaying(h => NativeMethods.rirevade_s_ent_all(h, a1, a2, a3, a4, a5, a6, a7, a8));
  }
  public void S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
    Replaying(h => NativeMethods.rirevade_s_ent_allp(h, a1, a2, a3, a4, a5, a6, a7, a8));
  }

  // Runs a replay, during which the Escape probe may not call the exchange;
  // what the probe threw is thrown after it (the replay was stopped).
  void Replaying(Func<ExchangeHandle, int> replay) {
    lock (turn) {
      ExchangeHandle h = Live();
      int status;
      replaying = true;
      try {
        status = replay(h);
      } finally {
        replaying = false;
      }
      Exception failure = probeFailure;
      probeFailure = null;
      if (failure != null) ExceptionDispatchInfo.Capture(failure).Throw();
      Check(status, h);
    }
  }

  // Makes this exchange's replays ask probe (true: Escape is down) instead
  // of the keyboard; null restores the keyboard. Other exchanges keep theirs.
  // The probe runs inside the replay and may not call this exchange
  // (InvalidOperationException); an exception it throws stops the replay and
  // is thrown by it.
  public void SetEscapeProbe(Func<bool> probe) {
    EscapeProbe callback = null;
    if (probe != null) {
      callback = context => {
        try {
          return probe() ? 1 : 0;
        } catch (Exception e) {
          probeFailure = e;  // never through the library's frames
          return 1;
        }
      };
    }
    lock (turn) {
      ExchangeHandle h = Live();
      Check(NativeMethods.rirevade_set_escape_probe(h, callback, IntPtr.Zero), h);
      h.Probe = callback;  // kept alive as long as the native exchange
    }
  }

  // ---- drawing ----

  // The exchange drawn as SVG; options from DrawOptions.Default.
  public Drawing DrawSvg() { return DrawSvg(DrawOptions.Default); }

  public Drawing DrawSvg(DrawOptions options) {
    ThrowIfDisposed();
    if (!options.Initialised)
      throw new ArgumentException("start the options from DrawOptions.Default", "options");
    byte[] background = NativeMethods.Bytes(options.Background);
    IntPtr text = System.Runtime.InteropServices.Marshal.AllocHGlobal(background.Length + 1);
    try {
      System.Runtime.InteropServices.Marshal.Copy(background, 0, text, background.Length);
      System.Runtime.InteropServices.Marshal.WriteByte(text, background.Length, 0);
      var n = new NativeMethods.NDrawOptions {
        size = new UIntPtr((uint)System.Runtime.InteropServices.Marshal.SizeOf(typeof(NativeMethods.NDrawOptions))),
        fit = (int)options.Fit, width = options.Width, height = options.Height, margin = options.Margin,
        background = text, background_len = NativeMethods.Len(background)
      };
      IntPtr svg = IntPtr.Zero;
      UIntPtr len = UIntPtr.Zero;
      var view = default(DrawView);
      Do(h => NativeMethods.rirevade_draw_svg(h, ref n, out svg, out len, out view));
      try {
        var bytes = new byte[checked((int)len.ToUInt64())];
        System.Runtime.InteropServices.Marshal.Copy(svg, bytes, 0, bytes.Length);
        return new Drawing { Svg = System.Text.Encoding.UTF8.GetString(bytes), View = view };
      } finally {
        NativeMethods.rirevade_free(svg);
      }
    } finally {
      System.Runtime.InteropServices.Marshal.FreeHGlobal(text);
    }
  }

  // ---- diagnostics ----

  // The findings of a plug-in's answer as the host would read it from the
  // file at path.
  public static List<Finding> AuditAnswerFile(string path) {
    var b = NativeMethods.PathBytes(path);
    IntPtr list;
    Check(NativeMethods.rirevade_audit_answer_file(b, NativeMethods.Len(b), out list), null, path);
    return TakeFindings(list);
  }

  // As AuditAnswerFile, on the file's bytes.
  public static List<Finding> AuditAnswerBytes(byte[] bytes) {
    if (bytes == null) throw new ArgumentNullException("bytes");
    IntPtr list;
    Check(NativeMethods.rirevade_audit_answer_bytes(bytes, NativeMethods.Len(bytes), out list), null);
    return TakeFindings(list);
  }

  // The findings of the answer Save would write now.
  public List<Finding> AuditQueue() {
    IntPtr list = IntPtr.Zero;
    Do(h => NativeMethods.rirevade_audit_queue(h, out list));
    return TakeFindings(list);
  }

  // What a replay (Replay, S_EntAll, S_EntAllp) would not give back, in
  // index order: code "not-replayed", Entity the index position, the kind and
  // the reason in the message.
  public List<Finding> ReplaySkips() {
    IntPtr list = IntPtr.Zero;
    Do(h => NativeMethods.rirevade_replay_skips(h, out list));
    return TakeFindings(list);
  }

  // The findings of a list the library handed over; the list is released.
  static List<Finding> TakeFindings(IntPtr list) {
    try {
      var found = new List<Finding>();
      int n = NativeMethods.rirevade_findings_count(list);
      for (int i = 0; i < n; ++i) {
        NativeMethods.NFinding f;
        Check(NativeMethods.rirevade_findings_get(list, i, out f), null);
        found.Add(new Finding { Line = f.line, Item = f.item, Entity = f.entity, Severity = (Severity)f.severity,
                                Code = NativeMethods.NulTerminated(f.code),
                                Message = NativeMethods.NulTerminated(f.message) });
      }
      return found;
    } finally {
      NativeMethods.rirevade_findings_free(list);
    }
  }
}

}  // namespace RirEvade

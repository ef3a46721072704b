// Checks of the C# binding against the shared library: the records' layouts
// (every field read back in its place), texts both ways, the commands'
// arguments in their order, changing records and leaving entities out, the
// replay's named arguments, failures as .NET exceptions, the handle's
// lifetime and the exchange's turns.
using System;
using System.Collections.Generic;
using System.IO;
using System.Threading;
using RirEvade;

static class BindingTest {
  static int passed, failed;
  static string current;
  static bool ok;

  static void Check(bool condition, string what) {
    if (!condition) {
      ok = false;
      Console.WriteLine("  failed: " + what);
    }
  }

  static void Equal<T>(T got, T want, string what) {
    Check(Equals(got, want), what + ": " + got + ", expected " + want);
  }

  static void Throws<E>(Action call, string what) where E : Exception {
    try {
      call();
      Check(false, what + ": no " + typeof(E).Name);
    } catch (E) {
    } catch (Exception e) {
      Check(false, what + ": " + e.GetType().Name + " instead of " + typeof(E).Name);
    }
  }

  // What call throws; null when it returns.
  static Exception Catch(Action call) {
    try {
      call();
      return null;
    } catch (Exception e) {
      return e;
    }
  }
  static Exception Catch<T>(Func<T> call) { return Catch(() => { call(); }); }

  // The library's status an exception carries; Ok for others.
  static Status Status(Exception e) {
    var error = e as IRirEvadeError;
    return error == null ? RirEvade.Status.Ok : error.Status;
  }

  static void SetProbe(Exchange ex, Func<bool> probe) { ex.SetEscapeProbe(probe); }

  static void Run(string name, Action test) {
    current = name;
    ok = true;
    try {
      test();
    } catch (Exception e) {
      ok = false;
      Console.WriteLine("  threw " + e);
    }
    if (ok) ++passed; else ++failed;
    Console.WriteLine((ok ? "[ OK ] " : "[FAIL] ") + current);
  }

  static string Sample(string encoding) {
    string dir = Path.Combine(Path.GetTempPath(), "rirevade-cs-" + Guid.NewGuid().ToString("N"));
    Directory.CreateDirectory(dir);
    string path = Path.Combine(dir, "JWC_TEMP.TXT");
    File.Copy(Path.Combine(samples, encoding, "JWC_TEMP.TXT"), path);
    return path;
  }

  static string samples;

  static int Main(string[] args) {
    samples = args[0];
    string project = args[1];  // the project's version, from CMake
    Run("version", () => {
      Equal(Exchange.Version, project, "Version");
      var parts = Array.ConvertAll(project.Split('.'), int.Parse);
      Equal(Exchange.VersionNumber, parts[0] * 1000000 + parts[1] * 1000 + parts[2], "VersionNumber");
      Equal(typeof(Exchange).Assembly.GetName().Version.ToString(3), project, "the assembly's version");
      Equal(Exchange.KindName(EntityKind.SolidE), "solidE", "KindName(13)");
      Equal(Exchange.HostColourRGB(3), 192 * 256, "HostColourRGB(3)");
    });
    Run("header, current attributes and tables", () => {
      using (var ex = Exchange.Open(Sample("sjis"))) {
        Header h = ex.Header;
        Equal(h.MojiCode, false, "MojiCode");
        Equal(h.ZumenFile, "C:\\図面\\サンプル\\平面図 A-1.drawing", "ZumenFile");
        Equal(h.LGrpScale[4], 20.0, "LGrpScale[4]");
        Equal(h.ZumenYsize, 297.0, "ZumenYsize");
        Equal(h.Zusun, true, "Zusun");
        Equal(h.AreaX2, 410.5, "AreaX2");
        Equal(h.AreaY2, 287.0, "AreaY2");
        Current c = ex.Current;
        Equal(c.CurFont, "<ＭＳ ゴシック>", "CurFont");
        Equal(c.CurMjsW, 2.5, "CurMjsW");
        Equal(c.WidF, true, "WidF");
        Equal(ex.Mojisyu(4).d, 0.5, "Mojisyu(4).d");
        Equal(ex.Mojisyu(10).col, 7, "Mojisyu(10).col");
        Equal(ex.Rgb(2), 8421504, "Rgb(2)");
        Equal(ex.LayerGroup(1).name, "詳細図 ｶﾞｲﾄﾞ", "LayerGroup(1)");
        Equal(ex.Layer(0, 1).name, "建具 (木製)", "Layer(0, 1)");
        Equal(ex.IndPoint(3).sta, 3, "IndPoint(3).sta");
        Equal(ex.IndPoint(3).y, 50.0, "IndPoint(3).y");
        Equal(ex.Counts.EntSldGN, 1, "EntSldGN");
        Equal(ex.Counts.IPointN, 5, "IPointN");
      }
    });
    Run("entities of every layout", () => {
      using (var ex = Exchange.Open(Sample("utf8"))) {
        Check(!(ex.Entities() is ICollection<IEntity>), "Entities() is read as it goes, not a whole list");
        var all = new List<IEntity>(ex.Entities());
        Equal(all.Count, 25, "Entities().Count");
        Equal(all[11].Kind, EntityKind.Text, "the text's Kind");
        Equal(all[11].Attributes.Col, ((Text)all[11]).att.Col, "the text's Attributes");
        var line = (Line)all[2];
        Equal(line.att.IPNo, 2, "line.att.IPNo");
        Equal(line.att.Attr, 1, "line.att.Attr");
        Equal(line.x1, 100.0, "line.x1");
        Equal(line.y2, 100.0, "line.y2");
        Equal(((Line)all[4]).CrvNo, 1, "CrvNo");
        var arc = (Arc)all[8];
        Equal(arc.he, 0.5, "arc.he");
        Equal(arc.ka, 30.0, "arc.ka");
        var text = (Text)all[11];
        Equal(text.no, 9, "text.no");
        Equal(text.cc, 5, "text.cc");
        Equal(text.x2, 0.866025403784439, "text.x2");
        Equal(text.fo, "<ＭＳ 明朝>", "text.fo");
        Equal(text.st, "傾き 30° ＡＢＣ", "text.st");
        var mark = (Mark)all[13];
        Equal(mark.cod, 3, "mark.cod");
        Equal(mark.ang, 45.0, "mark.ang");
        var dim = (Dim)all[14];
        Equal(dim.lin.y1, -10.0, "dim.lin.y1");
        Equal(dim.txt.x1, 45.0, "dim.txt.x1");
        Equal(dim.txt.st, "100", "dim.txt.st");
        Equal(((Block)all[15]).nam, "ドア-W800", "block.nam");
        Equal(((Solid3)all[19]).x2, 30.0, "solid3.x2");
        Equal(((Solid4)all[18]).y4, 10.0, "solid4.y4");
        var sc = (SolidE)all[21];
        Equal(sc.Color, 33023, "solidE.Color");
        Equal(sc.fl, 2, "solidE.fl");
        var sg = (SolidG)all[23];
        Equal(sg.ka, 0.5, "solidG.ka");
        Equal(sg.ri, 5.0, "solidG.ri");
        Equal(ex.Entity(24).no, 3, "Entity(24).no");
        Equal(ex.SunLine.x2, 100.0, "SunLine.x2");
      }
    });
    Run("commands, building and replay", () => {
      using (var ex = new Exchange()) {
        ex.S_Attr(true, false, false, true, true);
        ex.S_Attr(0, 1, 0, 0, 0);
        ex.S_Attr(4);
        ex.S_Arc(1, 2, 3, 4, 5, 0.5, 6);
        ex.S_Text(3, 7, 8, 0.6, 0.8, "文字𠀋");
        ex.S_SolidG(53, 54, 55, 1.25, 56, 57, 58, 8);
        ex.S_PLineSet(1, 2, 3, 4);
        Equal(ex.PLine(0).y2, 4.0, "PLine(0).y2");
        Equal(string.Join("|", ex.Queue), "z1|z5|z2|z3|ci 1 2 3 4 5 0.5 6|cr 7 8 0.6 0.8 \"|文字𠀋|sg 53 54 55 1.25 56 57 58 8", "Queue");
        ex.StopRirEvade();
        ex.A_Lay(4);
        ex.A_SColRGB(1, 2, 3);
        ex.A_Col(10, 0);
        ex.A_SolidO(33, 34, 35, 0.75, 36, 37, 38, 9);
        var so = ex.SolidOs[0];
        Equal(so.att.Lay, 4, "so.att.Lay");
        Equal(so.Color, 1 + 2 * 256 + 3 * 65536, "so.Color");
        Equal(so.da, 38.0, "so.da");
        Equal(so.ri, 9.0, "so.ri");
        Equal(ex.BuildColours[1], 1 + 2 * 256 + 3 * 65536, "BuildColours[1]");
        int polls = 0;
        ex.SetEscapeProbe(() => { ++polls; return false; });
        ex.S_Init();
        ex.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        ex.SetEscapeProbe(null);
        Check(polls > 0, "the probe was asked");
        Check(Array.IndexOf(ex.Queue, "so 33 34 35 0.75 36 37 38 9") >= 0, "the solid replayed");
      }
    });
    Run("drawing", () => {
      using (var ex = Exchange.Open(Sample("utf8"))) {
        Drawing d = ex.DrawSvg();
        Check(d.Svg.Contains("data-kind=\"block\"") && d.Svg.Contains("平面図"), "the document");
        Equal(d.View.width, 1600, "View.width");
        DrawOptions o = DrawOptions.Default;
        Equal(o.Width + " " + o.Margin + " " + o.Background, "1600 16 #ffffff", "the defaults");
        o.Fit = DrawFit.Paper;
        o.Width = 420;
        o.Height = 297;
        o.Margin = 0;
        o.Background = "";
        d = ex.DrawSvg(o);
        Equal(d.View.height, 297, "View.height");
        Equal(d.View.scale, 1.0, "View.scale");
        Check(!d.Svg.Contains("id=\"background\""), "no background");
        o = DrawOptions.Default;
        o.Background = "#102030";
        d = ex.DrawSvg(o);
        Throws<ArgumentException>(() => ex.DrawSvg(new DrawOptions { Width = 400 }), "options not from Default");
        Check(d.Svg.Contains("fill=\"#102030\""), "the background colour");
      }
    });
    Run("findings", () => {
      System.Collections.Generic.List<Finding> found;
      using (var ex = Exchange.Open(Sample("utf8"), out found)) {
        Equal(found.Count, 1, "findings of the sample");
        Equal(found[0].ToString(), "78: note: solid-collapsed: corners coincide; stored as a three-point solid of corners 1, 3 and 4", "the finding");
        Equal(found[0].Entity, 19, "its entity");
        Equal(found[0].Severity, Severity.Note, "its severity");
        var skipped = ex.ReplaySkips();
        Equal(skipped.Count, 2, "entities a replay does not give back");
        Equal(ex.Entity(skipped[0].Entity).yn + " " + ex.Entity(skipped[1].Entity).yn, "8 13", "the block and the se solid");
        Check(skipped[1].Message.Contains("not 2"), "the reason");
        ex.S_Line(0, 0, 10, 10);
        ex.SendMem("ci 1 2");
        found = ex.AuditQueue();
        Equal(found.Count == 1 ? found[0].Line + " " + found[0].Code : "", "2 item-count", "the queue's finding");
      }
      found = Exchange.AuditAnswerBytes(System.Text.Encoding.ASCII.GetBytes("hq\r\nci 0 0 5 1\r\n"));
      Equal(found.Count == 1 ? found[0].Line + " " + found[0].Code : "", "2 item-count", "the answer's finding");
    });
    Run("failures are the exceptions .NET users expect, with the library's status", () => {
      string path = Sample("utf8");
      string missing = Path.Combine(Path.GetDirectoryName(path), "no-such-file.txt");
      var e1 = Catch(() => Exchange.Open(missing));
      Check(e1 is FileNotFoundException && ((FileNotFoundException)e1).FileName == missing, "Open of a missing file: " + e1);
      Equal(Status(e1), RirEvade.Status.NotFound, "its status");
      Check(e1 != null && e1.Message.Contains("no-such-file.txt"), "the message names the file: " + (e1 == null ? "" : e1.Message));
      Equal(Status(Catch(() => Exchange.AuditAnswerFile(missing))), RirEvade.Status.NotFound, "AuditAnswerFile of a missing file");
      using (var ex = Exchange.Open(path)) {
        var e2 = Catch(() => ex.Mojisyu(0));
        Check(e2 is ArgumentOutOfRangeException, "Mojisyu(0): " + e2);
        Equal(Status(e2), RirEvade.Status.Range, "its status");
        Check(Catch(() => ex.Lines[ex.Lines.Count]) is ArgumentOutOfRangeException, "Lines[Count]");
        Check(Catch(() => ex.Record((EntityKind)16, 0)) is ArgumentOutOfRangeException, "Record of kind 16");
        Check(Catch(() => ex.Remove(25)) is ArgumentOutOfRangeException, "Remove(EntN)");
        var e3 = Catch(() => ex.Save(Path.Combine(path, "below-a-file.txt")));
        Check(e3 is IOException && !(e3 is FileNotFoundException), "Save below a file: " + e3);
        Equal(Status(e3), RirEvade.Status.WriteFailed, "its status");
        Check(e3 != null && e3.Message.Contains("below-a-file.txt"), "the message names the file: " + (e3 == null ? "" : e3.Message));
        ex.StopRirEvade();
        ex.SendMem("hq");
        ex.Save();
      }
      byte[] bytes = File.ReadAllBytes(path);
      Equal(Convert.ToBase64String(bytes), Convert.ToBase64String(new byte[] { 0xEF, 0xBB, 0xBF, (byte)'h', (byte)'q', 13, 10 }), "saved bytes");
      using (var ex = new Exchange()) {
        ex.DataFree();
        var e4 = Catch(() => ex.Counts);
        Check(e4 is InvalidOperationException, "a call after DataFree: " + e4);
        Equal(Status(e4), RirEvade.Status.Misuse, "its status");
      }
    });
    Run("a path with a lone surrogate is refused", () => {
      // Encoded leniently, both names would be that of the decoy.
      string path = Sample("utf8");
      string decoy = Path.Combine(Path.GetDirectoryName(path), "a\uFFFD.txt");
      File.Copy(path, decoy);
      byte[] before = File.ReadAllBytes(decoy);
      using (var ex = new Exchange()) {
        ex.SendMem("hq");
        foreach (string name in new[] { "a\uD800.txt", "a\uDC00.txt" }) {
          string bad = Path.Combine(Path.GetDirectoryName(path), name);
          string shown = "U+" + ((int)name[1]).ToString("X4");
          List<Finding> found;
          Throws<ArgumentException>(() => Exchange.Open(bad), "Open " + shown);
          Throws<ArgumentException>(() => Exchange.Open(bad, out found), "Open with findings " + shown);
          Throws<ArgumentException>(() => ex.Read(bad), "Read " + shown);
          Throws<ArgumentException>(() => ex.ReadChecked(bad), "ReadChecked " + shown);
          Throws<ArgumentException>(() => Exchange.AuditAnswerFile(bad), "AuditAnswerFile " + shown);
          Throws<ArgumentException>(() => ex.Save(bad), "Save " + shown);
          Equal(Status(Catch(() => ex.Save(bad))), RirEvade.Status.BadUtf8, "its status " + shown);
        }
        Equal(ex.Counts.EntN, 0, "entities read");
      }
      Check(System.Linq.Enumerable.SequenceEqual(File.ReadAllBytes(decoy), before), "the decoy is as it was");
    });
    Run("records change as copies set back, and entities leave the index", () => {
      using (var ex = Exchange.Open(Sample("utf8"))) {
        Line line = ex.Lines[0];
        double x1 = line.x1;
        line.x1 = 999;
        Equal(ex.Lines[0].x1, x1, "a changed copy changes nothing");
        ex.Lines[0] = line;
        Equal(ex.Lines[0].x1, 999.0, "Lines[0] after it was set back");
        Text text = ex.Texts[0];
        text.st = "新しい 𠀋 text";
        text.fo = "<ＭＳ 明朝>";
        ex.Texts[0] = text;
        Equal(ex.Texts[0].st, "新しい 𠀋 text", "a text set back, UTF-8 both ways");
        Equal(ex.Texts[0].fo, "<ＭＳ 明朝>", "its font");
        Block block = ex.Blocks[0];
        block.nam = "窓-W1200";
        ex.Blocks[0] = block;
        Equal(ex.Blocks[0].nam, "窓-W1200", "a block name set back");
        Dim dim = ex.Dims[0];
        dim.txt.st = "200";
        dim.lin.y1 = -20;
        ex.Dims[0] = dim;
        Equal(ex.Dims[0].txt.st + " " + ex.Dims[0].lin.y1, "200 -20", "a dimension set back");
        SolidE se = ex.SolidEs[0];
        se.fl = 100;
        ex.SolidEs[0] = se;
        Equal(ex.SolidEs[0].fl, 100, "an se solid set back");
        Check(Catch(() => { ex.Circles[ex.Circles.Count] = default(Circle); }) is ArgumentOutOfRangeException, "a record past the count");
        Line[] range = ex.Lines.GetRange(0, ex.Lines.Count);
        Equal(range.Length, ex.Counts.EntLineN, "GetRange");
        Equal(range[0].x1, 999.0, "GetRange[0]");

        int texts = ex.Counts.EntTextN;
        var kinds = new List<EntityKind>();
        foreach (IEntity e in ex.Entities()) kinds.Add(e.Kind);
        int before = ex.EntityCount;
        ex.Keep(e => e.Kind != EntityKind.Text);
        Equal(ex.EntityCount, before - kinds.FindAll(k => k == EntityKind.Text).Count, "EntityCount after Keep");
        kinds.RemoveAll(k => k == EntityKind.Text);
        var left = new List<EntityKind>();
        foreach (IEntity e in ex.Entities()) left.Add(e.Kind);
        Equal(string.Join(",", left), string.Join(",", kinds), "the others in their order");
        Equal(ex.Counts.EntTextN, texts, "the text records stay");
        ex.Remove(left.Count - 1, 0);
        Equal(ex.EntityCount, left.Count - 2, "Remove of two positions");
        Equal(ex.Entity(0).Kind, left[1], "the first entry now");
        ex.SetEntity(0, new EntNo { yn = (int)EntityKind.Line, no = 0 });
        Equal(((Line)ex.Record(EntityKind.Line, ex.Entity(0).no)).x1, 999.0, "SetEntity names the changed line");
        ex.S_Init();
        ex.Replay();
        Check(Array.Exists(ex.Queue, l => l.StartsWith("999 ")), "the replay gives the changed line back");
        Check(!Array.Exists(ex.Queue, l => l.Contains("新しい")), "and no text");
      }
    });
    Run("the records and the index are read a block at a time", () => {
      using (var ex = new Exchange()) {
        const int n = 2500;  // more than two blocks
        for (int i = 0; i < n; ++i) {
          ex.A_Line(i, 0, i, 1);
          if (i % 3 == 0) ex.A_Circle(i, 0, 1);
        }
        int lines = 0, circles = 0, position = 0;
        bool inOrder = true;
        foreach (IEntity e in ex.Entities()) {
          if (e is Line) inOrder &= ((Line)e).x1 == lines++;
          else inOrder &= e is Circle && ((Circle)e).cx == 3 * circles++;
          ++position;
        }
        Equal(lines + " " + circles, n + " " + (n + 2) / 3, "entities of each kind");
        Check(inOrder, "every record in its place");
        int seen = 0;
        foreach (Line l in ex.Lines) inOrder &= l.x1 == seen++;
        Equal(seen, n, "Lines enumerated");
        Check(inOrder, "Lines in their order");
        Equal(ex.Lines[n - 1].x2, (double)(n - 1), "Lines[n - 1]");
        // Entries of one block that name records far apart are read one by one.
        ex.SetEntity(1, new EntNo { yn = (int)EntityKind.Line, no = n - 1 });
        var first = new List<IEntity>(ex.Entities()).GetRange(0, 3);
        Equal(((Line)first[0]).x1 + " " + ((Line)first[1]).x1 + " " + ((Line)first[2]).x1, "0 " + (n - 1) + " 1",
              "a block naming the first and the last line");
      }
    });
    Run("the replay with named arguments", () => {
      using (var a = Exchange.Open(Sample("utf8")))
      using (var b = Exchange.Open(Sample("utf8"))) {
        a.S_Init();
        a.Replay(colour: 6, textColour: 6);
        b.S_Init();
        b.S_EntAll(-1, -1, 6, -1, -1, 6, -1, 0);
        Equal(string.Join("|", a.Queue), string.Join("|", b.Queue), "Replay(colour: 6, textColour: 6)");
        a.StopRirEvade();
        b.StopRirEvade();
        a.S_Init();
        a.Replay(layerGroup: 2, grouped: true);
        b.S_Init();
        b.S_EntAllp(2, -1, -1, -1, -1, -1, -1, 0);
        Equal(string.Join("|", a.Queue), string.Join("|", b.Queue), "Replay(layerGroup: 2, grouped: true)");
        Check(Array.IndexOf(a.Queue, "pl") >= 0, "the curve group framed");
      }
    });
    Run("after Dispose every call throws ObjectDisposedException", () => {
      var ex = Exchange.Open(Sample("utf8"));
      RecordList<Line> lines = ex.Lines;
      ex.Dispose();
      ex.Dispose();  // twice is allowed
      var calls = new Dictionary<string, Action> {
        { "Counts", () => { var c = ex.Counts; } },
        { "Lines[0]", () => { var l = lines[0]; } },
        { "Lines[0] =", () => { lines[0] = default(Line); } },
        { "Lines.Count", () => { var c = lines.Count; } },
        { "foreach Lines", () => { foreach (Line l in lines) {} } },
        { "Entities()", () => ex.Entities() },
        { "Keep", () => ex.Keep(e => true) },
        { "Remove", () => ex.Remove(0) },
        { "Replay", () => ex.Replay() },
        { "S_Line", () => ex.S_Line(0, 0, 1, 1) },
        { "Save", () => ex.Save() },
        { "Save to a path", () => ex.Save("a\uD800.txt") },
        { "Read", () => ex.Read(Sample("utf8")) },
        { "SetEscapeProbe", () => ex.SetEscapeProbe(() => false) },
        { "DrawSvg", () => ex.DrawSvg() },
        { "Header", () => { var h = ex.Header; } },
        { "ReplaySkips", () => ex.ReplaySkips() },
      };
      foreach (var call in calls) Throws<ObjectDisposedException>(call.Value, call.Key);
    });
    Run("Escape probes are per exchange and kept alive by it", () => {
      using (var down = new Exchange())
      using (var up = new Exchange()) {
        int asked = 0;
        foreach (Exchange ex in new[] { down, up })
          for (int i = 0; i < 300; ++i) ex.A_Line(i, 0, i, 1);
        SetProbe(down, () => true);
        SetProbe(up, () => { ++asked; return false; });
        GC.Collect();  // the delegates live in the exchanges only
        GC.WaitForPendingFinalizers();
        GC.Collect();
        down.Replay();
        up.Replay();
        Check(down.Queue.Length <= 2, "Escape held down: the queue emptied (the closing layer commands stay)");
        Check(up.Queue.Length >= 300 && asked > 0, "the other exchange asked its own probe");
        up.SetEscapeProbe(() => up.Counts.EntN > 0);
        Check(Catch(() => up.Replay()) is InvalidOperationException, "a probe calling its exchange");
        up.SetEscapeProbe(() => { throw new TimeoutException("probe"); });
        Check(Catch(() => up.Replay()) is TimeoutException, "what the probe threw comes out of the replay");
        up.SetEscapeProbe(null);
        up.S_Init();
        up.Replay();
        Check(up.Queue.Length >= 300, "the keyboard again");
      }
    });
    Run("calls on one exchange take turns; Dispose waits for the running one", () => {
      var ex = new Exchange();
      for (int i = 0; i < 300; ++i) ex.A_Line(i, 0, i, 1);
      var inReplay = new ManualResetEvent(false);
      bool disposedDuringReplay = false, disposed = false;
      int polls = 0;
      ex.SetEscapeProbe(() => {
        if (polls++ == 0) {
          inReplay.Set();
          Thread.Sleep(300);
          disposedDuringReplay = Volatile.Read(ref disposed);
        }
        return false;
      });
      var other = new Thread(() => {
        inReplay.WaitOne();
        ex.Dispose();
        Volatile.Write(ref disposed, true);
      });
      other.Start();
      ex.Replay();
      other.Join();
      Check(!disposedDuringReplay, "Dispose on another thread returned while the replay ran");
      Throws<ObjectDisposedException>(() => ex.Replay(), "a call after it");

      // Two threads adding to one exchange lose nothing.
      using (var shared = new Exchange()) {
        var threads = new Thread[4];
        for (int t = 0; t < threads.Length; ++t) {
          threads[t] = new Thread(() => { for (int i = 0; i < 2000; ++i) shared.A_Line(0, 0, 1, 1); });
          threads[t].Start();
        }
        foreach (Thread t in threads) t.Join();
        Equal(shared.Counts.EntLineN, 8000, "lines added by four threads");
      }
    });
    Console.WriteLine(passed + " passed, " + failed + " failed");
    return failed == 0 ? 0 : 1;
  }
}

// A plug-in in C#: moves the lines the host selected by (10, 5) and gives
// them colour 3, leaves the texts out, and gives everything else back as it
// came. The exchange file is the first argument, or JWC_TEMP.TXT in the
// program's own folder. Exit status 0 when the answer was written, 1 when
// the file could not be read or written.
using System;
using System.Collections.Generic;
using System.IO;

static class Recolour {
  static int Main(string[] args) {
    string path = args.Length > 0 ? args[0] : Path.Combine(AppDomain.CurrentDomain.BaseDirectory, "JWC_TEMP.TXT");
    RirEvade.Exchange ex;
    try {
      ex = RirEvade.Exchange.Open(path);
    } catch (RirEvade.RirEvadeException) {
      return 1;
    }
    using (ex) {
      int lines = ex.Counts.EntLineN;
      for (int no = 0; no < lines; ++no) {
        var line = (RirEvade.Line)ex.Record(RirEvade.Kind.Line, no);
        line.x1 += 10;
        line.y1 += 5;
        line.x2 += 10;
        line.y2 += 5;
        line.att.Col = 3;
        ex.SetRecord(RirEvade.Kind.Line, no, line);
      }
      var texts = new List<int>();
      int entities = ex.Counts.EntN;
      for (int i = 0; i < entities; ++i)
        if (ex.Entity(i).yn == RirEvade.Kind.Text) texts.Add(i);
      ex.RemoveEntities(texts.ToArray());
      ex.S_Init();
      ex.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
      try {
        ex.Save(path);
      } catch (RirEvade.RirEvadeException) {
        return 1;
      }
    }
    return 0;
  }
}

// A plug-in in C#: moves the lines the host selected by (10, 5) and gives
// them colour 3, leaves the texts out, and gives everything else back as it
// came; what the answer cannot take is named on standard error. The
// exchange file is the first argument, or JWC_TEMP.TXT in the program's own
// folder. Exit status 0 when the answer was written, 1 when the file could
// not be read or written (the reason on standard error).
using System;
using System.IO;
using RirEvade;

static class Recolour {
  static int Main(string[] args) {
    string path = args.Length > 0 ? args[0] : Exchange.ExchangeFilePath;
    try {
      using (var ex = Exchange.Open(path)) {  // FileNotFoundException: leave everything as it is
        // Every line moved and recoloured: a record is a copy, set back ...
        RecordList<Line> lines = ex.Lines;
        for (int i = 0, n = lines.Count; i < n; ++i) {
          Line line = lines[i];
          line.x1 += 10;
          line.y1 += 5;
          line.x2 += 10;
          line.y2 += 5;
          line.att.Col = 3;
          lines[i] = line;
        }
        // ... and the texts left out of the entity index, the rest in its order.
        ex.Keep(e => e.Kind != EntityKind.Text);

        ex.S_Init();  // the first attribute command of each kind is written again
        foreach (Finding f in ex.ReplaySkips())
          Console.Error.WriteLine("recolour: entity " + f.Entity + ": " + f.Message);
        ex.Replay();  // every stored attribute; e.g. Replay(colour: 6) would recolour all
        ex.Save();    // same file, same encoding as read
      }
      return 0;
    } catch (IOException e) {  // FileNotFoundException included
      Console.Error.WriteLine("recolour: " + e.Message);
      return 1;
    }
  }
}

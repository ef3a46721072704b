// A plug-in in C#: gives every entity the host selected back in colour 6,
// texts included. The exchange file is the first argument, or JWC_TEMP.TXT
// in the program's own folder. Exit status 0 when the answer was written, 1
// when the file could not be read or written.
using System;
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
      ex.S_Init();
      ex.S_EntAll(-1, -1, 6, -1, -1, 6, -1, 0);
      try {
        ex.Save(path);
      } catch (RirEvade.RirEvadeException) {
        return 1;
      }
    }
    return 0;
  }
}

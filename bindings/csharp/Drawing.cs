// Drawing an exchange as SVG: the options, where the drawing lies in the
// picture, and the document.
using System.Runtime.InteropServices;

namespace RirEvade {

// What the drawing's view fits.
public enum DrawFit { Entities = 0, Paper = 1 }

// How a drawing is laid out. Start from DrawOptions.Default (the library's
// defaults) and change what differs; the binding hands the library the
// versioned struct of rirevade.h, its size first.
public struct DrawOptions {
  public DrawFit Fit;        // the entities (default) or the paper frame
  public int Width;          // picture width in pixels, 16 to 100000 (1600)
  public int Height;         // 0 (default): from the view's proportions
  public int Margin;         // free pixels on each side (16)
  public string Background;  // CSS colour behind everything ("#ffffff"); "" for none
  internal bool Initialised;

  // The library's defaults.
  public static DrawOptions Default {
    get {
      NativeMethods.NDrawOptions n;
      Exchange.Check(NativeMethods.rirevade_draw_options_init(out n), null);
      return new DrawOptions { Fit = (DrawFit)n.fit, Width = n.width, Height = n.height, Margin = n.margin,
                               Background = new Utf8 { Data = n.background, Len = n.background_len }.ToString(),
                               Initialised = true };
    }
  }
}

// Where the drawing lies in the picture: the drawing point (x, y) is at the
// pixel ((x - left) * scale, (top - y) * scale).
[StructLayout(LayoutKind.Sequential)]
public struct DrawView { public double left, top, scale; public int width, height; }

// An SVG document and where the drawing lies in it.
public sealed class Drawing { public string Svg; public DrawView View; }

}  // namespace RirEvade

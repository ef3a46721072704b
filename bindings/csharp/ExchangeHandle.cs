// The native exchange as a SafeHandle: the runtime closes it exactly once,
// when its Exchange is disposed or, if never disposed, when the handle is
// collected, and never while a call into the library still uses it.
using System;
using System.Runtime.InteropServices;

namespace RirEvade {

internal sealed class ExchangeHandle : SafeHandle {
  // The Escape probe the library may call during a replay: referenced as long
  // as the native exchange lives, since the library keeps a pointer to it.
  internal EscapeProbe Probe;

  // P/Invoke creates the handle (rirevade_new, rirevade_open).
  public ExchangeHandle() : base(IntPtr.Zero, true) {}

  public override bool IsInvalid { get { return handle == IntPtr.Zero; } }

  protected override bool ReleaseHandle() {
    NativeMethods.rirevade_close(handle);
    Probe = null;
    return true;
  }
}

}  // namespace RirEvade

// Failures as the exceptions .NET users expect, each carrying the library's
// status (IRirEvadeError.Status) and the reason in words (rirevade_errmsg).
using System;
using System.IO;

namespace RirEvade {

// The status of a call (rirevade_status).
public enum Status {
  Ok = 0, NotFound = 1, WriteFailed = 2, Null = 3, Range = 4, BadUtf8 = 5, Misuse = 6, NoMemory = 7, Error = 8
}

// What every exception of the library tells beside its message.
public interface IRirEvadeError {
  // The status the library returned.
  Status Status { get; }
}

// A file that is missing, a folder, or cannot be read (Status.NotFound).
public class RirEvadeFileNotFoundException : FileNotFoundException, IRirEvadeError {
  public RirEvadeFileNotFoundException(string message, string path) : base(message, path) {}
  public Status Status { get { return Status.NotFound; } }
}

// An answer that could not be written (Status.WriteFailed).
public class RirEvadeIOException : IOException, IRirEvadeError {
  public RirEvadeIOException(string message) : base(message) {}
  public Status Status { get { return Status.WriteFailed; } }
}

// An index, kind or number outside what the exchange holds (Status.Range).
public class RirEvadeArgumentOutOfRangeException : ArgumentOutOfRangeException, IRirEvadeError {
  public RirEvadeArgumentOutOfRangeException(string message) : base(null, message) {}
  public Status Status { get { return Status.Range; } }
}

// A path that is not well-formed UTF-8 (Status.BadUtf8), or a missing argument (Status.Null).
public class RirEvadeArgumentException : ArgumentException, IRirEvadeError {
  readonly Status status;
  public RirEvadeArgumentException(Status status, string message, string paramName = null)
      : base(message, paramName) {
    this.status = status;
  }
  public Status Status { get { return status; } }
}

// An exchange released by DataFree and not yet made usable by DataInit
// (Status.Misuse).
public class RirEvadeInvalidOperationException : InvalidOperationException, IRirEvadeError {
  public RirEvadeInvalidOperationException(string message) : base(message) {}
  public Status Status { get { return Status.Misuse; } }
}

// Any other failure inside the library: memory ran out (Status.NoMemory), or
// Status.Error.
public class RirEvadeException : Exception, IRirEvadeError {
  readonly Status status;
  public RirEvadeException(Status status, string message) : base(message) { this.status = status; }
  public Status Status { get { return status; } }
}

internal static class Errors {
  // The exception for a status other than Ok; path is the file a call named.
  internal static Exception For(Status status, string message, string path) {
    if (string.IsNullOrEmpty(message)) message = status.ToString();
    switch (status) {
      case Status.NotFound: return new RirEvadeFileNotFoundException(message, path);
      case Status.WriteFailed: return new RirEvadeIOException(message);
      case Status.Range: return new RirEvadeArgumentOutOfRangeException(message);
      case Status.BadUtf8: case Status.Null: return new RirEvadeArgumentException(status, message);
      case Status.Misuse: return new RirEvadeInvalidOperationException(message);
      default: return new RirEvadeException(status, message);
    }
  }
}

}  // namespace RirEvade

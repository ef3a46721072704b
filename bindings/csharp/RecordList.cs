// The records of one kind as a list (ex.Lines, ex.Texts, ...): read by
// position, set back by position, enumerated a block at a time with the
// library's bulk getter.
using System;
using System.Collections;
using System.Collections.Generic;

namespace RirEvade {

// The records of one kind: ex.Lines[i] is a copy of line i; ex.Lines[i] = line
// replaces it, so that the next replay gives it back so.
public sealed class RecordList<T> : IReadOnlyList<T> where T : struct, IEntity {
  // Records read per call into the library while enumerating.
  const int BlockSize = 1024;

  readonly Exchange exchange;
  readonly KindAccess<T> access;

  internal RecordList(Exchange exchange, KindAccess<T> access) {
    this.exchange = exchange;
    this.access = access;
  }

  // The kind of the records.
  public EntityKind Kind { get { return access.Kind; } }

  // How many records of the kind the exchange holds.
  public int Count { get { return exchange.Locked(h => access.Count(Exchange.CountsOf(h))); } }

  // Record no, 0 to Count - 1 (ArgumentOutOfRangeException otherwise).
  public T this[int no] {
    get { return exchange.Locked(h => access.GetRecord(h, no)); }
    set { exchange.Locked(h => { access.SetRecord(h, no, value); return 0; }); }
  }

  // The records first to first + count - 1, read in one call.
  public T[] GetRange(int first, int count) { return exchange.Locked(h => access.GetRecords(h, first, count)); }

  public IEnumerator<T> GetEnumerator() {
    exchange.Locked(h => 0);  // a disposed exchange throws now, not at the first MoveNext
    return Blocks();
  }

  IEnumerator<T> Blocks() {
    var buffer = new T[BlockSize];
    for (int done = 0;;) {
      int n = exchange.Locked(h => {
        int left = Math.Max(0, Math.Min(BlockSize, access.Count(Exchange.CountsOf(h)) - done));
        access.Fill(h, done, left, buffer);
        return left;
      });
      if (n == 0) yield break;
      for (int i = 0; i < n; ++i) yield return buffer[i];
      done += n;
    }
  }

  IEnumerator IEnumerable.GetEnumerator() { return GetEnumerator(); }
}

}  // namespace RirEvade

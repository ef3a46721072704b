// Findings: what a load passed over, replaced or could not decode, what the
// host cannot take as written in an answer, or what a replay does not give
// back.
namespace RirEvade {

// How serious a finding is.
public enum Severity { Note = 0, Warning = 1, Error = 2 }

// One finding: 1-based line (0 for none), 0-based item (-1 for the whole
// line), position in the entity index (-1 for none), its severity, a stable
// code and a message.
public sealed class Finding {
  public int Line, Item, Entity;
  public Severity Severity;
  public string Code, Message;
  public override string ToString() {
    return Line + (Item >= 0 ? ":" + (Item + 1) : "") + ": " + Severity.ToString().ToLowerInvariant() + ": " +
           Code + ": " + Message;
  }
}

}  // namespace RirEvade

// One finding about an exchange: something a reader, an audit or a drawing
// passed over, replaced or could not use, and where it was.
#ifndef RIREVADE_FINDING_H
#define RIREVADE_FINDING_H

#include <cstdint>
#include <string>
#include <vector>

namespace RirEvade {

struct Finding {
  std::int32_t line = 0;     // 1-based line of the file; 0 when not tied to a line
  std::int32_t item = -1;    // 0-based item of that line; -1 for the whole line
  std::int32_t entity = -1;  // position in the entity index (EntNo); -1 for none
  std::string code;          // stable code in lower case with hyphens, e.g. "non-finite"
  std::string message;       // a short sentence in English, UTF-8
};

// Receives findings one at a time, in the order they are found.
class FindingSink {
 public:
  virtual ~FindingSink() = default;
  virtual void Report(const Finding& finding) = 0;
};

// A sink that keeps every finding.
struct FindingList : FindingSink {
  std::vector<Finding> items;
  void Report(const Finding& finding) override { items.push_back(finding); }
};

}  // namespace RirEvade

#endif  // RIREVADE_FINDING_H

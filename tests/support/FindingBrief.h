// Findings as short text for the tests' tables.
#ifndef RIREVADE_TESTS_FINDINGBRIEF_H
#define RIREVADE_TESTS_FINDINGBRIEF_H

#include <string>
#include <vector>

#include "RirEvade/Diagnostics.h"

namespace testsupport {

// The findings as "line:item:code" joined by blanks.
inline std::string Brief(const std::vector<RirEvade::Finding>& findings) {
  std::string out;
  for (const RirEvade::Finding& f : findings) {
    if (!out.empty()) out += ' ';
    out += std::to_string(f.line) + ":" + std::to_string(f.item) + ":" + f.code;
  }
  return out;
}

}  // namespace testsupport

#endif  // RIREVADE_TESTS_FINDINGBRIEF_H

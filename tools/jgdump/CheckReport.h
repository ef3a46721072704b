// jgdump --check: findings in the form compilers use, or as a JSON list.
#ifndef JGDUMP_CHECKREPORT_H
#define JGDUMP_CHECKREPORT_H

#include <cstdio>
#include <string_view>
#include <vector>

#include "RirEvade/Finding.h"

namespace jgdump {

// Writes one line per finding, "FILE:LINE:ITEM: severity: code: message"
// with ITEM counted from 1 (the key is item 1), so that editors jump to the
// line; "FILE:LINE: severity: code: message" for a finding about the whole
// line, "FILE: ..." for one tied to no line. Notes are left out unless
// `notes`. A summary line follows: "no findings", "1 finding", "N findings",
// with the notes left out counted behind it. False when the output failed.
bool WriteFindingsText(std::FILE* out, std::string_view file,
                       const std::vector<RirEvade::Finding>& findings, bool notes);

// Writes the findings as a JSON list of {"line", "item", "entity",
// "severity", "code", "message"}, item counted from 0 and -1 for the whole
// line; notes only with `notes`. False when the output failed.
bool WriteFindingsJson(std::FILE* out, const std::vector<RirEvade::Finding>& findings, bool notes);

// True when a finding is a warning or an error: what makes --check exit 1.
bool AnyWarningOrError(const std::vector<RirEvade::Finding>& findings);

}  // namespace jgdump

#endif  // JGDUMP_CHECKREPORT_H

// jgdump --check: findings in the form compilers use, or as a JSON list.
#ifndef JGDUMP_CHECKREPORT_H
#define JGDUMP_CHECKREPORT_H

#include <cstdio>
#include <string_view>
#include <vector>

#include "RirEvade/Finding.h"

namespace jgdump {

// Writes one line per finding, "FILE:LINE:ITEM: code: message" with ITEM
// counted from 1 (the key is item 1), so that editors jump to the line;
// "FILE:LINE: code: message" for a finding about the whole line. A summary
// line follows: "no findings", "1 finding", "N findings". False when the
// output failed.
bool WriteFindingsText(std::FILE* out, std::string_view file,
                       const std::vector<RirEvade::Finding>& findings);

// Writes the findings as a JSON list of {"line", "item", "entity", "code",
// "message"}, item counted from 0 and -1 for the whole line. False when the
// output failed.
bool WriteFindingsJson(std::FILE* out, const std::vector<RirEvade::Finding>& findings);

}  // namespace jgdump

#endif  // JGDUMP_CHECKREPORT_H

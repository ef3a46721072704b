// The findings of an answer as the host would read it.
#ifndef JGBENCH_AUDIT_H
#define JGBENCH_AUDIT_H

#include <string>
#include <vector>

#include "RirEvade/Finding.h"

namespace jgbench {

std::vector<RirEvade::Finding> AuditAnswer(const std::string& bytes);

}  // namespace jgbench

#endif  // JGBENCH_AUDIT_H

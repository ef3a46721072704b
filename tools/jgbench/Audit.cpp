/*
 * Hands the answer's bytes to the library's audit and returns its findings unchanged.
 */
#include "Audit.h"

#include "RirEvade/Diagnostics.h"

namespace jgbench {

std::vector<RirEvade::Finding> AuditAnswer(const std::string& bytes) {
  return RirEvade::AuditAnswerBytes(bytes);
}

}  // namespace jgbench

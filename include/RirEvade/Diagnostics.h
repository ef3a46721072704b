// Diagnostics: what a load passed over, replaced or could not decode, what
// in a plug-in's answer the host cannot take as written, and what a replay
// does not give back.
//
// Reading stays silent: OpenTempFile(fn) reports nothing. The overload
// OpenTempFile(fn, sink) reads exactly the same and also hands every finding
// to the sink, in the order of the lines:
//
//   RirEvade::FindingList findings;
//   jg.OpenTempFile(path, findings);
//   for (const RirEvade::Finding& f : findings.items) ...
//
// Findings name the 1-based line, the 0-based item, a stable code and its
// severity (see docs/guide.md for the list of codes).
#ifndef RIREVADE_DIAGNOSTICS_H
#define RIREVADE_DIAGNOSTICS_H

#include <string>
#include <string_view>
#include <vector>

#include "RirEvade/Finding.h"
#include "RirEvade/RirEvade.h"

namespace RirEvade {

// The findings of an answer as the host would read it from the bytes of the
// exchange file a plug-in wrote: the encoding by its byte-order mark, then
// every line checked against the grammar of the commands (keys, item counts,
// numbers in the file's syntax, a text behind its header, a dimension's three
// lines). Every line SaveTempFile writes for the commands, the builders'
// replay and S_Comment passes without findings, unless a number handed to a
// command was not finite.
std::vector<Finding> AuditAnswerBytes(std::string_view bytes);

// As AuditAnswerBytes, on the file at path; false, leaving findings alone,
// when the file cannot be read.
bool AuditAnswerFile(const std::u16string& path, std::vector<Finding>& findings);

// The findings of the answer SaveTempFile would write for g's queue now: the
// grammar as above, and characters the ANSI code page lacks (written as '?')
// when the answer is written in it (MojiCode false).
std::vector<Finding> AuditQueue(const TJGdata& g);

// What a replay of g (S_EntAll or S_EntAllp, whatever their parameters) would
// not give back, in index order: one finding "not-replayed" per entity, with
// its index position in `entity` and its kind and the reason in the message:
// a block reference (never replayed), an entity its command refuses (a code
// the answer's "sc" or "se" does not take, no extent, no visible text), an
// index entry that names no record. The replay's overloads with a sink report
// the same as they go.
std::vector<Finding> ReplaySkips(const TJGdata& g);

}  // namespace RirEvade

#endif  // RIREVADE_DIAGNOSTICS_H

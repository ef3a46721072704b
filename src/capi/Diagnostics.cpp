// Findings of a load, of the answer's audits and of what a replay does not
// give back, handed over as lists the caller releases.
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Exchange.h"
#include "RirEvade/Diagnostics.h"
#include "Texts.h"
#include "platform/Platform.h"

// Owns the findings by value, so the code and message pointers that rirevade_findings_get hands
// out stay valid until rirevade_findings_free deletes the list.
struct rirevade_findings {
  std::vector<RirEvade::Finding> items;
};

using namespace rirevade_capi;
using MyFunc::platform::FileFailureNote;

namespace {

// Hands a new list of findings to *out; NULL in *out when that fails.
rirevade_status HandOver(std::vector<RirEvade::Finding>&& items, rirevade_findings** out) {
  *out = new rirevade_findings{std::move(items)};
  // Returns OK whenever it returns; a failed new leaves by throwing, and *out then still holds the
  // nullptr that every caller stores before calling.
  return RIREVADE_OK;
}

}  // namespace

rirevade_status rirevade_open_checked(const char* path, size_t len, rirevade_exchange** out,
                                      rirevade_findings** findings) {
  // Both outputs are cleared before any check, so every failure leaves the caller two NULLs, even
  // when only one pointer was NULL.
  if (out != nullptr) *out = nullptr;
  if (findings != nullptr) *findings = nullptr;
  if (out == nullptr || findings == nullptr) return FailAlone(RIREVADE_NULL);
  try {
    std::u16string p;
    if (rirevade_status status = PathArgument(path, len, p)) return FailAlone(status);
    auto ex = std::make_unique<rirevade_exchange>();
    RirEvade::FindingList list;
    FileFailureNote note;
    // On a failed open the unique_ptr destroys the half-made exchange, and the findings gathered
    // so far are dropped.
    if (!ex->jg.OpenTempFile(p, list)) return FailAlone(RIREVADE_NOT_FOUND, FileFailure(true, p, note));
    // A throw here leaves *out NULL and lets the unique_ptr free the exchange; the exchange is
    // released to the caller only after the list has been handed over.
    HandOver(std::move(list.items), findings);
    *out = ex.release();
    return RIREVADE_OK;
  } catch (...) {
    return FailAlone(CurrentException());
  }
}

rirevade_status rirevade_read_checked(rirevade_exchange* ex, const char* path, size_t len,
                                      rirevade_findings** findings) {
  if (findings != nullptr) *findings = nullptr;
  return Change(ex, [&](RirEvade::TJGdata& jg) {
    if (findings == nullptr) return RIREVADE_NULL;
    std::u16string p;
    if (rirevade_status status = PathArgument(path, len, p)) return status;
    RirEvade::FindingList list;
    FileFailureNote note;
    // An exchange exists here, so the failure goes through Fail with it, whereas the open above
    // has only FailAlone.
    if (!jg.OpenTempFile(p, list)) return Fail(*ex, RIREVADE_NOT_FOUND, FileFailure(true, p, note));
    return HandOver(std::move(list.items), findings);
  });
}

rirevade_status rirevade_audit_answer_file(const char* path, size_t len, rirevade_findings** findings) {
  if (findings == nullptr) return FailAlone(RIREVADE_NULL);
  *findings = nullptr;
  try {
    std::u16string p;
    if (rirevade_status status = PathArgument(path, len, p)) return FailAlone(status);
    std::vector<RirEvade::Finding> items;
    FileFailureNote note;
    if (!RirEvade::AuditAnswerFile(p, items)) return FailAlone(RIREVADE_NOT_FOUND, FileFailure(true, p, note));
    return HandOver(std::move(items), findings);
  } catch (...) {
    return FailAlone(CurrentException());
  }
}

rirevade_status rirevade_audit_answer_bytes(const char* bytes, size_t len, rirevade_findings** findings) {
  if (findings == nullptr) return FailAlone(RIREVADE_NULL);
  *findings = nullptr;
  // NULL bytes are accepted only with len 0, and then they audit as an empty input.
  if (bytes == nullptr && len != 0) return FailAlone(RIREVADE_NULL);
  try {
    // A length of RIREVADE_NUL_TERMINATED is replaced by the strlen of the bytes.
    if (len == RIREVADE_NUL_TERMINATED) len = std::strlen(bytes);
    const std::string_view view = bytes == nullptr ? std::string_view() : std::string_view(bytes, len);
    return HandOver(RirEvade::AuditAnswerBytes(view), findings);
  } catch (...) {
    return FailAlone(CurrentException());
  }
}

rirevade_status rirevade_audit_queue(const rirevade_exchange* ex, rirevade_findings** findings) {
  if (findings != nullptr) *findings = nullptr;
  // findings is passed to Read as this call's output pointer.
  return Read(ex, findings, [&](const rirevade_exchange& e) {
    return HandOver(RirEvade::AuditQueue(e.jg), findings);
  });
}

rirevade_status rirevade_replay_skips(const rirevade_exchange* ex, rirevade_findings** findings) {
  if (findings != nullptr) *findings = nullptr;
  return Read(ex, findings, [&](const rirevade_exchange& e) {
    return HandOver(RirEvade::ReplaySkips(e.jg), findings);
  });
}

int32_t rirevade_findings_count(const rirevade_findings* findings) {
  // A NULL list counts as empty rather than failing.
  return findings == nullptr ? 0 : static_cast<int32_t>(findings->items.size());
}

rirevade_status rirevade_findings_get(const rirevade_findings* findings, int32_t i, rirevade_finding* out) {
  if (findings == nullptr || out == nullptr) return RIREVADE_NULL;
  // i must lie in 0 to size - 1: with three findings, 3 and -1 both give RANGE and nothing is
  // written.
  if (i < 0 || static_cast<std::size_t>(i) >= findings->items.size()) return RIREVADE_RANGE;
  // f refers into the list, and the code and message pointers copied out below point into its
  // strings, so they die with the list.
  const RirEvade::Finding& f = findings->items[static_cast<std::size_t>(i)];
  *out = rirevade_finding{f.line, f.item, f.entity, static_cast<int32_t>(f.severity), f.code.c_str(),
                          f.message.c_str()};
  return RIREVADE_OK;
}

// Deleting NULL does nothing, so freeing a NULL list is allowed.
void rirevade_findings_free(rirevade_findings* findings) { delete findings; }

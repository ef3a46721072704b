// Names of the exchange file's vocabulary: entity kinds, text keys, markers.
#include "RirEvade/RirEvade.h"

namespace RirEvade {

// Kind 0 and any number outside 1 to 15 give an empty view; kind 15 gives "solidG".
std::string_view EntKindName(std::int32_t yn) noexcept {
  static constexpr std::string_view kNames[] = {
      "",      "line",   "circle", "arc",    "text",   "point",  "mark",   "dimension",
      "block", "solid2", "solid3", "solid4", "solidC", "solidE", "solidO", "solidG"};
  return yn >= 1 && yn <= 15 ? kNames[yn] : std::string_view();
}

// Code 2 gives "cs"; TextKeyCode searches this table in reverse, and codes outside 0 to 9 give an
// empty view.
std::u16string_view TextRecordKey(std::int32_t no) noexcept {
  static constexpr std::u16string_view kKeys[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                  u"cp", u"ct", u"ck", u"cz", u"c2"};
  return no >= 0 && no <= 9 ? kKeys[no] : std::u16string_view();
}

std::u16string_view IndicatedPointMarker(std::int32_t sta) noexcept {
  // Slot 0 is empty, so IndicatedPointNumber searches only the markers of codes 2 to 4.
  static constexpr std::u16string_view kMarkers[] = {u"", u"-", u"ln", u"ci", u"ch"};
  return sta >= 0 && sta <= 4 ? kMarkers[sta] : std::u16string_view();
}

}  // namespace RirEvade

// How the report writes a real.
#ifndef JGDUMP_REALTEXT_H
#define JGDUMP_REALTEXT_H

#include <charconv>
#include <string>

namespace jgdump {

// The shortest text that reads back as exactly v (std::to_chars), so that two
// different values never print alike: "0.1", "0.30000000000000004", "-0",
// "1e+20", "1.7976931348623157e+308"; "inf", "-inf" or "nan" when v is not
// finite.
inline std::string RealText(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace jgdump

#endif  // JGDUMP_REALTEXT_H

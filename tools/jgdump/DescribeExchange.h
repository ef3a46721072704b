// What jgdump reports about an exchange object.
#ifndef JGDUMP_DESCRIBEEXCHANGE_H
#define JGDUMP_DESCRIBEEXCHANGE_H

#include <string_view>

#include "ReportWriter.h"
#include "RirEvade/RirEvade.h"

namespace jgdump {

// Writes what was read from the file at path: the drawing file name, the
// header values, the host's current attributes, the named or set layer
// groups and layers, the indicated points, the entity counts, every entity
// in the order it arrived, with its attributes, and the dimension line read
// last.
void DescribeExchange(const RirEvade::TJGdata& g, std::u16string_view path, ReportWriter& w);

}  // namespace jgdump

#endif  // JGDUMP_DESCRIBEEXCHANGE_H

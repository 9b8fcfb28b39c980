#pragma once

#include <QString>

// Whether the processor and the chosen network card share a /24 segment: the first three parts
// of both dotted addresses agree. An address that is not a dotted IPv4 address has no such
// parts, and the answer is then Unknown rather than a guess.
namespace NetSegment {

enum Result { Same, Different, Unknown };

Result compare(const QString &device, const QString &card);

} // namespace NetSegment

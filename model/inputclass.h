#pragma once

#include "model/typenames.h"

#include <QString>

// Input board classes as the processor reports them. The input records keep this code as it
// comes; the channel table shows its name and sends it back; the input menu picks its entries
// by it.
namespace InputClass {

enum Code {
    MxIn = 1,
    Min = 2,
    Sdi = 3,
    HdbaseT = 4,
    Fibre = 5,
    H26x = 6,
    DpHdmi = 7,
};
constexpr int kFirst = MxIn;
constexpr int kLast = DpHdmi;

// The name a channel table shows for a kept code: a code outside 1..7 reads as "MIN".
inline QString cellName(int code)
{
    return TypeNames::getInputTypeName(code < kFirst || code > kLast ? int(Min) : code);
}

} // namespace InputClass

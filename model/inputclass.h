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

// Records made before the class was read from the processor carry 0, which meant MX_IN.
constexpr int kUnset = 0;

// The name a channel table shows for a kept code: 0 reads as "MX_IN", any other code outside
// 1..7 as "MIN".
inline QString cellName(int code)
{
    if (code == kUnset)
        return TypeNames::getInputTypeName(int(MxIn));
    return TypeNames::getInputTypeName(code < kFirst || code > kLast ? int(Min) : code);
}

// The code to keep for a record whose table cell shows `shown`: the stored code while the cell
// still shows its name (a class the operator did not edit is never changed), else the code of
// the name shown.
inline int codeForCell(int stored, const QString &shown)
{
    return shown == cellName(stored) ? stored : TypeNames::getInputTypeByName(shown);
}

} // namespace InputClass

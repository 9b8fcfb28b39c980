#pragma once

#include "model/boardinfo.h"

// The one rule of a custom timing: code 31 on a row after the 17 factory presets. Only such rows
// are edited, deleted, replaced by the processor's custom timing and sent with their timing.
namespace CustomResolution {

constexpr int kCode = 31;
constexpr int kFirstRow = 17;

inline bool isCustom(const PanelInfo &entry, int row)
{
    return entry.resolutionCode == kCode && row >= kFirstRow;
}

} // namespace CustomResolution

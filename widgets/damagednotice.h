#pragma once

// Tells the operator, in one box, which state files could not be read since the last telling
// and where their copies are kept (for a settings file, which values were out of range and what
// stands in), each file and copy once per run; nothing when there are none.
// True when it told something.
namespace DamagedNotice {
bool tell();
}

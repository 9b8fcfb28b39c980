#pragma once

// Tells the operator, in one box, which state files could not be read since the last telling
// and where their copies are kept, each file and copy once per run; nothing when there are none.
// True when it told something.
namespace DamagedNotice {
bool tell();
}

#pragma once

struct WallPermission;

namespace Rights {
struct Requirement;
}

// The gate in front of every right-checked operation of the main window: the current user's
// rights asked through the shared rules, and the program's refusal box when they fall short.
namespace RightsGate {

// Whether the current user meets the requirement; shows the refusal box when not.
bool allow(const Rights::Requirement &requirement);
// The same for a right on one wall (the index of the wall list).
bool allowWall(int wall, bool WallPermission::*right);
// "Primit": "I'm sorry you do not have the function of operating authority!", OK only.
void showRefusal();

} // namespace RightsGate

#pragma once

#include "model/permission.h"

class QWidget;

// Rights of the current user on a wall, asked at the moment of an operation.
namespace WallRights {

// Whether the current user holds `right` on wall `wall` (the rules of model/rights.h).
bool has(int wall, bool WallPermission::*right);

// The program's refusal box, titled and worded in the translation context of `context` (the
// class that refuses), run modally.
void showRefusal(const char *context);

} // namespace WallRights

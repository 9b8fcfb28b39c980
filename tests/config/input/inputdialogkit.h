#pragma once

// Shared set-up of the input and board dialog tests: a fresh program folder and store with the
// built-in walls and inputs, the send gate open, and a look-up of a dialog's form widgets.

#include "model/globals.h"
#include "tests/support/buildertable.h"
#include "tests/support/childwidget.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <memory>

namespace InputDialogKit {

// The store of `walls` splice walls with their default inputs, wall 0 current, no board answers
// counted, the gate open on a network link. The folder lives as long as the returned object.
inline std::unique_ptr<TempProgramRoot> freshStore(int walls = 2)
{
    auto root = std::make_unique<TempProgramRoot>();
    StoreSnapshot::clearStore();
    Globals::spliceNumber = walls;
    Globals::mulitMachineSplice = false;
    Globals::setGlobalsInfoInit(true, false);
    Globals::currSWallIndex = 0;
    Globals::clearReturnBoardCount();
    BuilderTable::openGate();
    return root;
}

// A form widget by object name; a missing one ends the test run with its name.
using ::child;

} // namespace InputDialogKit

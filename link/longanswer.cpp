/*
 * Keeps one owed flag and signals its changes, not repeated settings of the same value.
 */
#include "link/longanswer.h"

namespace LongAnswer {

namespace {
bool owedNow = false;
} // namespace

Notice *notice()
{
    static Notice *const n = new Notice;
    return n;
}

void setOwed(bool owed)
{
    if (owedNow == owed)
        return;
    owedNow = owed;
    emit notice()->owedChanged(owed);
}

bool owed()
{
    return owedNow;
}

void tellOverdue()
{
    // Cleared first, so owedChanged(false) precedes overdue when an answer was owed.
    setOwed(false);
    emit notice()->overdue();
}

} // namespace LongAnswer

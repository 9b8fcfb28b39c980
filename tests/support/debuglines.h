#pragma once

#include <QLoggingCategory>

// The program's debug lines are off unless logging rules turn them on; a test that reads or
// expects them turns them on itself, so it passes however it is started.
inline void showDebugLines()
{
    QLoggingCategory::setFilterRules(QStringLiteral("wall.*.debug=true"));
}

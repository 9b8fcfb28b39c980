#pragma once

#include <QSet>
#include <QString>

// The rules of a style sheet that can apply to a set of widgets known by their class names (with
// every base class, as Qt's type selectors match them) and object names. A rule is kept when one
// of its selectors names, in every step of it, only a universal or listed type and listed object
// names; names are compared without case, so nothing that could match is dropped. Kept rules come
// back in their order and as written, comments left out. A sheet that does not split cleanly into
// rules comes back whole.
QString sheetRulesFor(const QString &sheet, const QSet<QString> &typeNames, const QSet<QString> &objectNames);

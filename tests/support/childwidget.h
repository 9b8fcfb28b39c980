#pragma once

#include <QLatin1String>
#include <QWidget>

// The child of `parent` with this object name. A missing one ends the run at once: every later
// step of the test would fail on it.
template<typename T>
T *child(QWidget &parent, const char *name)
{
    T *w = parent.findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

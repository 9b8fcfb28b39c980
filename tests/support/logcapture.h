#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every debug, warning and critical line while it lives (and still prints them); the
// program's debug lines are turned on for it.
// One at a time; not for use across threads that log while it is destroyed.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const;
    void clear();
    // Lines that begin with the prefix.
    QStringList linesStartingWith(const QString &prefix) const;
    bool contains(const QString &fragment) const;

private:
    QtMessageHandler m_previous;
};

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The answers a running data sync waits for: one for each query it sent. An answer is known by
// its key and the fields it repeats from its query (the machine, the wall, the input). It is
// taken once; a copy of an answer already taken, or one the sync never asked for, is not.
class SyncAnswers
{
public:
    void clear() { m_owed.clear(); }
    // A query text ("<webget,...>") the sync handed to the link.
    void asked(const QString &query);
    // True when the frame answers a query of the sync still owed, which is then taken.
    bool take(const QString &key, const QStringList &fields);

    // What identifies a query's answer: "matrix,1,0" for "<webget,matrix,1,0>"; empty for a
    // text that is no such query.
    static QString ofQuery(const QString &query);
    // The same for an answer frame: "matrix,1,0" for key "matrix" and fields 1, 0, 3, 4; empty
    // for a key no sync query asks for, or too few fields.
    static QString ofAnswer(const QString &key, const QStringList &fields);

private:
    QHash<QString, int> m_owed;
};

#pragma once

#include <QObject>

// An answer the processor is known to take long over (an upload's erase, each packet it writes)
// is judged by the time of what awaits it, not by the link's silence watch: what awaits it says
// here while one is owed, and says when its own time ran out without it, before it tells the
// operator, so that the watch shows the processor silent first. GUI thread.
namespace LongAnswer {

// An answer known to take long is owed, or no longer awaited (it came, or what awaited it stopped).
void setOwed(bool owed);
bool owed();
// The one owed did not come within its time: it is no longer awaited, and the processor is silent.
void tellOverdue();

class Notice : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void owedChanged(bool owed);
    void overdue();
};
// Tells the changes above, as they are made.
Notice *notice();

} // namespace LongAnswer

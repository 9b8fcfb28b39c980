#pragma once

// A wall switch whose link check the fake answers while it holds the read that follows, from its
// first query on, so that the read's wait box stands until release(). Shared by the drop tests.
#include "tests/support/fakedevice.h"
#include "widgets/yzkwaiting.h"

#include <QApplication>
#include <QObject>
#include <QString>

class HeldWallRead
{
public:
    explicit HeldWallRead(FakeDevice *device) : device(device)
    {
        QObject::connect(device, &FakeDevice::commandArrived, &context, [this](const QString &c) {
            if (state == Switching && c.startsWith(QLatin1String("<get,controlsys,sysstate,")))
                state = Answered;
            else if (state == Answered && c.startsWith(QLatin1String("<webget,")))
                this->device->setBehaviour(FakeDevice::Stopped);
        });
    }
    // From the next link check on.
    void arm() { state = Switching; }
    void release()
    {
        state = Idle;
        device->resume();
    }
    // The read's wait box while it stands.
    static YZKWaiting *waitBox()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<YZKWaiting *>(top); box && box->isVisible())
                return box;
        return nullptr;
    }

private:
    enum { Idle, Switching, Answered } state = Idle;
    FakeDevice *device;
    QObject context;
};

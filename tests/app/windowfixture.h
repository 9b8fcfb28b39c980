#pragma once

#include "app/appproject.h"
#include "app/appsettings.h"
#include "app/testdrive.h"
#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/linkstate.h"
#include "link/rsmachinethread.h"
#include "model/globals.h"
#include "resources/resources.h"

#include <QDir>
#include <QDirIterator>
#include <QStringList>
#include <QTest>

#include <memory>

// The gate's report: an operator text or raw frame that reaches the gate while the link is shown
// down fails the test that made it (its control acted without asking whether the link is down).
// Every test program also carries the queue's tripwire (tests/support/tripwire), which fails
// whatever reaches the queue while the link is down, whatever the gate decided.
inline void failOnTextRefusedAtTheGate(const QString &text)
{
    const QByteArray why = "an operator text reached the gate while the link is down: " + text.toUtf8();
    QTest::qFail(why.constData(), __FILE__, __LINE__);
}

// A main window built as start-up builds it, with its login answered by a test drive. The
// store and the settings start from the values of the settings file in the current program
// folder (none: the defaults), as main reads them before it builds the window.
struct DrivenWindow
{
    explicit DrivenWindow(const QString &plan)
    {
        initResources();
        AppSettings::loadStartupSettings();
        LinkReach::setLoginChoice(LinkDisconnected);
        LinkReach::setRefusedTextHook(&failOnTextRefusedAtTheGate);
        Commandlayer::setCommandLayerInit();
        drive.reset(TestDrive::install(plan));
        // Tests run side by side: a window's link socket takes a free port, not the program's
        // fixed one, unless the test chose a port itself.
        if (Appproject::linkLocalPort == RsMachineThread::kLocalPort)
            Appproject::linkLocalPort = 0;
        window.reset(new Appproject);
    }

    std::unique_ptr<TestDrive> drive;
    std::unique_ptr<Appproject> window;
};

// Every file below a folder, relative to it, sorted.
inline QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

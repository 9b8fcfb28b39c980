#pragma once

#include <QObject>
#include <QString>

// Answers the program's modal dialogs without a person, for tests and the start-up benchmark.
// Off unless WALLCLIENT_TEST_DRIVE names a plan (or a test installs one); items are separated
// by ";":
//   login=cancel           leave the login dialog with its exit button
//   login=NAME:PASSWORD    type the account into the login dialog and press its login button;
//                          the dialog checks it as it checks a person's input
//   exit=CODE              once the main window is shown, end the program as the restart paths
//                          do (close routine, then the event loop ends with CODE), or close the
//                          window when CODE is 0; the plan handed to a restarted copy drops it
// While a plan is installed, every message box is written to stderr ("drive: message: ...")
// and closed, the first paint of the login dialog is written with the real-time clock in
// nanoseconds ("drive: login shown ..."), and so is the first show of the main window.
class TestDrive : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kVariable = "WALLCLIENT_TEST_DRIVE";

    // Installs a drive on the application when the variable is set.
    static void installFromEnvironment();
    // Installs a drive with the given plan (tests).
    static TestDrive *install(const QString &plan);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TestDrive(const QString &plan, QObject *parent);

    void scheduleLoginAnswer(QWidget *dialog, int delayMs);
    void answerLogin(QWidget *dialog);
    void closeMessageBox(QWidget *box);
    void finishMainWindow(QWidget *window);

    QString login;
    bool hasExit = false;
    int exitCode = 0;
    bool loginPainted = false;
    bool loginAnswered = false;
    bool mainShown = false;
};

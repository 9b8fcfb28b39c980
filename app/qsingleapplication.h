#pragma once

#include <QApplication>
#include <QString>

class QLocalServer;

// The program's application object. While it is built it asks a local socket whether another
// instance of the program runs for this user; if one answers, it hands that instance its last
// command-line argument and reports itself as running. Otherwise it becomes the first instance
// and listens. The socket lies in a folder of this user's that every start finds, whatever
// TMPDIR or XDG_RUNTIME_DIR say.
class QSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QSingleApplication(int &argc, char **argv);

    bool isRunning() const { return running; }

    // Names WALLCLIENT_LOCK_DIR the socket's folder instead (tests and tools that run several
    // clients side by side).
    static constexpr const char *kFolderVariable = "WALLCLIENT_LOCK_DIR";

    // The socket's name: fixed per program and per user, so another user's instance neither
    // counts nor can be reached.
    static QString serverNameForUser();
    // The socket's folder: "/tmp/wallclient-UID", or the folder WALLCLIENT_LOCK_DIR names.
    static QString serverFolder();
    // Full path of the socket in that folder.
    static QString serverPathForUser();
    // Makes the folder when it is missing (owner-only) and checks that it is a folder, not a
    // link, that belongs to this user and that nobody else may enter; false with the reason
    // otherwise.
    static bool prepareServerFolder(const QString &folder, QString *why);
    // Full path of the listening socket, empty without a server.
    QString serverPath() const;

    // Stops listening and removes the socket, so that a copy started for a restart becomes the
    // first instance.
    void closeServer();

private slots:
    void newLocalConnection();

private:
    QLocalServer *localServer = nullptr;
    bool running = false;
};

#pragma once

#include <QApplication>
#include <QString>

class QLocalServer;

// The program's application object. While it is built it asks a local socket whether another
// instance of the program runs for this user; if one answers, it hands that instance its last
// command-line argument and reports itself as running. Otherwise it becomes the first instance
// and listens.
class QSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QSingleApplication(int &argc, char **argv);

    bool isRunning() const { return running; }

    // The socket's name: fixed per program and per user, so another user's instance neither
    // counts nor can be reached.
    static QString serverNameForUser();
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

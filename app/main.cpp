#include <QApplication>
#include <QLabel>

#include "model/programroot.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ProgramRoot::enter();
    QLabel label(QStringLiteral("Video wall client"));
    label.resize(480, 120);
    label.show();
    return app.exec();
}

#include <QApplication>
#include <QLabel>

#include "model/programroot.h"
#include "resources/resources.h"

int main(int argc, char *argv[])
{
    initResources();
    QApplication app(argc, argv);
    ProgramRoot::enter();
    QLabel label(QStringLiteral("Video wall client"));
    label.resize(480, 120);
    label.show();
    return app.exec();
}

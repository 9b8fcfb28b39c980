#include "matrix/externscenepage.h"

ExternScenePage::ExternScenePage(const QString &sceneFile, int wall, QWidget *parent)
    : QWidget(parent), scenes(sceneFile, wall)
{
    scenes.loadModeFile();
}

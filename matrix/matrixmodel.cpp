#include "matrix/matrixmodel.h"

#include "link/commandlayer.h"
#include "model/globals.h"

MatrixModel::MatrixModel(QWidget *parent)
    : ExternScenePage(QStringLiteral("AppInfo/AppMatrixMode.mode"), Globals::spliceNumber + 1, parent)
{
}

void MatrixModel::setMatrixModelInit()
{
}

bool MatrixModel::customerMatrix()
{
    const int wall = Globals::spliceNumber + 1;
    return wall < Globals::workinfo.size() && Globals::workinfo.at(wall).matrixCtrlInfo.customerMatrix;
}

void MatrixModel::saveMatrixMode(const QString &name)
{
    const int number = scenes.findModeIndex(1);
    scenes.addMode(number, name, Globals::matrixOutputList, this);
    if (!customerMatrix())
        Commandlayer::sendMatrixSaveMode(number);
}

void MatrixModel::loadMatrixMode(int number)
{
    if (!customerMatrix())
        Commandlayer::sendMatrixLoadMode(number);
}

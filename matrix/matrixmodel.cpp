#include "matrix/matrixmodel.h"

MatrixModel::MatrixModel(QWidget *parent)
    : QWidget(parent)
{
}

void MatrixModel::setMatrixModelInit()
{
}

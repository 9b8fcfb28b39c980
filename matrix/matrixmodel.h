#pragma once

#include "matrix/externscenepage.h"

// The external-matrix page that the main window shows in place of the wall canvas.
class MatrixModel : public ExternScenePage
{
    Q_OBJECT
public:
    explicit MatrixModel(QWidget *parent = nullptr);

    // Scenes of the external matrix ("AppInfo/AppMatrixMode.mode").
    // Saves the outputs under the first free number.
    void saveMatrixMode(const QString &name);
    void loadMatrixMode(int number);

public slots:
    // Rebuilds the page from the matrix pseudo-wall and the matrix output list of the store.
    void setMatrixModelInit();

private:
    // A customer matrix has commands of its own: the processor's scene commands are not sent.
    static bool customerMatrix();
};

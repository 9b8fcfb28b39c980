#pragma once

#include <QWidget>

// The external-matrix page that the main window shows in place of the wall canvas.
class MatrixModel : public QWidget
{
    Q_OBJECT
public:
    explicit MatrixModel(QWidget *parent = nullptr);

public slots:
    // Rebuilds the page from the matrix pseudo-wall and the matrix output list of the store.
    void setMatrixModelInit();
};

#pragma once

#include "matrix/externscenestore.h"

#include <QWidget>

// The external-matrix page that the main window shows in place of the wall canvas.
class MatrixModel : public QWidget
{
    Q_OBJECT
public:
    explicit MatrixModel(QWidget *parent = nullptr);

    // Scenes of the external matrix ("AppInfo/AppMatrixMode.mode").
    int getModeListCount() const { return scenes.getModeListCount(); }
    ExternModeInfo getModeList(int index) const { return scenes.getModeList(index); }
    QString getModeName(int index) const { return scenes.getModeName(index); }
    int findModeIndex(int start) const { return scenes.findModeIndex(start); }
    void setModelListName(int index, const QString &name) { scenes.setModelListName(index, name); }
    void deleteMode(int number) { scenes.deleteMode(number); }
    QString getModelPreview(int number) { return scenes.getModelPreview(number); }
    // Saves the outputs under the first free number.
    void saveMatrixMode(const QString &name);
    void loadMatrixMode(int number);

public slots:
    // Rebuilds the page from the matrix pseudo-wall and the matrix output list of the store.
    void setMatrixModelInit();

private:
    // A customer matrix has commands of its own: the processor's scene commands are not sent.
    static bool customerMatrix();

    ExternSceneStore scenes;
};

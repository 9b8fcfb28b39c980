#pragma once

#include "matrix/externscenestore.h"
#include "model/wallinfo.h"

#include <QRect>
#include <QWidget>

// A page that shows one tile per output of a pseudo-wall in a grid and keeps its own scenes
// (the monitor wall, the external matrix): the grid placement and the scene table's
// operations on the page's list and file.
class ExternScenePage : public QWidget
{
    Q_OBJECT
public:
    // `sceneFile` relative to the program folder; the scene pictures are named after the wall
    // record `afterSplice` places after the splice walls; `containerName` names the widget that
    // holds the tiles.
    ExternScenePage(const QString &sceneFile, int afterSplice, const QString &containerName, QWidget *parent);

    int getModeListCount() const { return scenes.getModeListCount(); }
    ExternModeInfo getModeList(int index) const { return scenes.getModeList(index); }
    QString getModeName(int index) const { return scenes.getModeName(index); }
    int findModeIndex(int start) const { return scenes.findModeIndex(start); }
    // Renaming and deleting change only the list and its file; nothing is sent.
    void setModelListName(int index, const QString &name);
    void deleteMode(int number);
    QString getModelPreview(int number);
    void setModelListClear(int) { scenes.modes.clear(); }
    void loadModeFile();
    void saveModeFile();
    // A picture of the page for scene `number`; its name as a scene stores it, empty when it
    // was not saved.
    QString saveModelPreviewPic(int number) { return scenes.savePicture(number, this); }

    QWidget *container() const { return area; }
    QRect tileAreaRect() const { return tileArea; }

signals:
    // The scene file cannot be read: it is kept as it is and the page's scenes are not saved.
    void sceneFileUnreadable(QString path);

protected:
    // Gives the container the grid's rectangle for columns x rows cells.
    void placeArea(int columns, int rows);
    // The cell of a tile named "<prefix>_<row>_<column>" in a grid of columns x rows.
    QRect cellOf(const QWidget *tile, int columns, int rows) const;
    // Deletes every tile.
    void clearTiles();
    // Shows every tile in its cell of a grid of columns x rows.
    void placeTiles(int columns, int rows);
    // After a load or a refused save: tells the owner when the file is unreadable.
    void reportFile(bool ok);

    ExternSceneStore scenes;

private:
    QWidget *area = nullptr;
    QRect tileArea;
};

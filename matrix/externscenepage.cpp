/*
 * Lays tiles out in a grid inside a container widget and passes scene operations on to the store,
 * signalling afterwards when the scene file is unreadable. placeArea has to run before cellOf and
 * placeTiles, because both divide the rectangle it keeps.
 */
#include "matrix/externscenepage.h"

#include "matrix/externframes.h"
#include "matrix/externtile.h"

ExternScenePage::ExternScenePage(const QString &sceneFile, int afterSplice, const QString &containerName,
                                 QWidget *parent)
    : QWidget(parent), scenes(sceneFile, afterSplice), area(new QWidget(this))
{
    area->setObjectName(containerName);
    area->setStyleSheet(QStringLiteral("border:0px solid #222;"));
}

// A save that fails for another reason, or a rename with a bad index, also arrives as false but
// emits nothing.
void ExternScenePage::reportFile(bool ok)
{
    if (!ok && scenes.isDamaged())
        emit sceneFileUnreadable(scenes.filePath());
}

void ExternScenePage::loadModeFile()
{
    scenes.loadModeFile();
    reportFile(!scenes.isDamaged());
}

void ExternScenePage::saveModeFile()
{
    reportFile(scenes.saveModeFile());
}

void ExternScenePage::setModelListName(int index, const QString &name)
{
    reportFile(scenes.setModelListName(index, name));
}

void ExternScenePage::deleteMode(int number)
{
    reportFile(scenes.deleteMode(number));
}

QString ExternScenePage::getModelPreview(int number)
{
    const QString path = scenes.getModelPreview(number);
    reportFile(!scenes.isDamaged());
    return path;
}

void ExternScenePage::placeArea(int columns, int rows)
{
    tileArea = ExternFrames::tileArea(width(), height(), columns, rows);
    area->setGeometry(tileArea);
}

QRect ExternScenePage::cellOf(const QWidget *tile, int columns, int rows) const
{
    if (columns <= 0 || rows <= 0)
        return QRect();
    const QStringList parts = tile->objectName().split(QLatin1Char('_'));
    if (parts.size() < 3)
        return QRect();
    const int row = parts.at(1).toInt();
    const int column = parts.at(2).toInt();
    // Cells are relative to the container, not to the page. In a grid of 4 x 3 on 1800 x 1080, a
    // tile named "x_1_2" gets 450 x 360 at (900, 360). The prefix must hold no underscore, or the
    // wrong fields are read.
    const int w = tileArea.width() / columns;
    const int h = tileArea.height() / rows;
    return QRect(column * w, row * h, w, h);
}

void ExternScenePage::clearTiles()
{
    // Deleting a child takes it out of the container's own list, so the loop walks a copy.
    const QObjectList children = area->children();
    for (int i = children.size() - 1; i >= 0; --i)
        delete children.at(i);
}

void ExternScenePage::placeTiles(int columns, int rows)
{
    for (ExternTile *tile : area->findChildren<ExternTile *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect cell = cellOf(tile, columns, rows);
        tile->show();
        tile->setBaseSize(cell.size());
        tile->place(cell);
    }
}

#pragma once

#include <QMap>
#include <QString>
#include <functional>

#include "model/cameralist.h"

class QStandardItemModel;

// The stream addresses learnt for one camera row, tied to the row by its mask.
struct StreamUriInfo
{
    QString streamuri[2];   // main, sub
    int mask = 0;
    bool operator==(const StreamUriInfo &o) const
    {
        return streamuri[0] == o.streamuri[0] && streamuri[1] == o.streamuri[1] && mask == o.mask;
    }
};

// The camera table of the camera dialog: one row per camera in a QStandardItemModel of eight
// columns. The preview column's item keeps the row's stored address and its mask, which the
// row's buttons show.
namespace CameraTable {

enum Column { Name = 0, Check, Group, Url, User, Password, Preview, Delete, ColumnCount };
// DragNameRole: the name a row's drag carries when it is not the shown one (the placeholder row).
enum Role { StoredUrlRole = 0x0101, MaskRole, DragNameRole };   // Qt::UserRole + 1, + 2, + 3

struct Camera
{
    QString name;
    QString url;        // the address shown
    QString user;
    QString password;
    QString storedUrl;  // the address kept with the preview button since the row was made
    QString group;
    int mask = 0;
};

void setHeaders(QStandardItemModel *model);
// Appends a camera row; its check box starts unchecked.
void appendRow(QStandardItemModel *model, const Camera &camera);
Camera camera(const QStandardItemModel *model, int row);
int mask(const QStandardItemModel *model, int row);
bool isChecked(const QStandardItemModel *model, int row);
void setChecked(QStandardItemModel *model, int row, bool checked);
void setUrl(QStandardItemModel *model, int row, const QString &url);

// A mask of 0 to 9999 that no row of the model holds; `random` gives 0 to bound - 1.
int drawMask(const QStandardItemModel *model, const std::function<int(int bound)> &random = {});

// The stream records after rows were removed: `oldMasks` holds the masks of the surviving rows
// in their new order, `newMasks` the masks they get; each record follows its row.
QMap<int, StreamUriInfo> remapStreams(const QMap<int, StreamUriInfo> &streams,
                                      const QList<int> &oldMasks, const QList<int> &newMasks);

} // namespace CameraTable

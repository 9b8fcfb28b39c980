/*
 * Compares the wall number carried in a drag with the wall it is dropped on. wallOf() gives -1 for
 * missing data, a missing format or an unusable number, and allows() lets all of these pass; only
 * a valid number that differs is refused.
 */
#include "widgets/dropwall.h"

#include "widgets/dragformats.h"
#include "widgets/logcategory.h"
#include "widgets/yzk_msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QtDebug>

namespace DropWall {

int wallOf(const QMimeData *data)
{
    const QLatin1String format(DragFormat::kInputWall);
    if (!data || !data->hasFormat(format))
        return -1;
    bool ok = false;
    const int wall = data->data(format).toInt(&ok);
    // "12" gives 12, while "-3" and "x" both give -1.
    return ok && wall >= 0 ? wall : -1;
}

bool allows(const QMimeData *data, int wall)
{
    const int named = wallOf(data);
    if (named < 0 || named == wall)
        return true;
    qCWarning(lcApp).noquote() << LOG_WHERE("DropWall::allows") << "input of wall" << named << "dropped on wall" << wall << "refused";
    // The canvas's texts, wherever on it the drop lands.
    YZK_MsgBox box;
    box.setMsgBoxInfo(QCoreApplication::translate("WorkArea", "Primit"),
                      QCoreApplication::translate("WorkArea", "The input dragged is not on the video wall shown."),
                      QMessageBox::Yes, QMessageBox::Yes);
    box.exec();
    return false;
}

} // namespace DropWall

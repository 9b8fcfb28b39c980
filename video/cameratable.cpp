/*
 * Keeps cameras as rows of an item model and converts between a row and a Camera value. appendRow
 * writes what camera() reads back; the stored address and the mask travel as data roles on the
 * Preview item. The mask ties a stream record to its row: drawMask picks one that is not in use,
 * and remapStreams finds records by their old masks when rows have moved.
 */
#include "video/cameratable.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardItemModel>

namespace CameraTable {

namespace {

QStandardItem *textItem(const QString &text)
{
    return new QStandardItem(text);
}

QString text(const QStandardItemModel *model, int row, int column)
{
    // A cell that was never given an item reads as empty text.
    const QStandardItem *item = model->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

void setHeaders(QStandardItemModel *model)
{
    model->setColumnCount(ColumnCount);
    // The order must follow the Column enum, because the loop uses the array index as the section.
    // The macro only marks the strings; they are translated in the loop, so a later call picks up
    // a changed language.
    const char *const headers[ColumnCount] = {
        QT_TRANSLATE_NOOP("CFGOnvifConfig", "NO."),        QT_TRANSLATE_NOOP("CFGOnvifConfig", "Check"),
        QT_TRANSLATE_NOOP("CFGOnvifConfig", "Group"),      QT_TRANSLATE_NOOP("CFGOnvifConfig", "IP Streaming URL"),
        QT_TRANSLATE_NOOP("CFGOnvifConfig", "User Name"),  QT_TRANSLATE_NOOP("CFGOnvifConfig", "Password"),
        QT_TRANSLATE_NOOP("CFGOnvifConfig", "Preview"),    QT_TRANSLATE_NOOP("CFGOnvifConfig", "Delete")};
    for (int c = 0; c < ColumnCount; ++c)
        model->setHeaderData(c, Qt::Horizontal, QCoreApplication::translate("CFGOnvifConfig", headers[c]));
}

void appendRow(QStandardItemModel *model, const Camera &camera)
{
    auto *check = new QStandardItem;
    check->setCheckable(true);
    check->setCheckState(Qt::Unchecked);
    check->setEditable(false);
    auto *preview = new QStandardItem;
    preview->setEditable(false);
    preview->setData(camera.storedUrl, StoredUrlRole);
    preview->setData(camera.mask, MaskRole);
    auto *remove = new QStandardItem;
    remove->setEditable(false);
    // The items stand in Column order, and the model takes ownership of them.
    model->appendRow({textItem(camera.name), check, textItem(camera.group), textItem(camera.url),
                      textItem(camera.user), textItem(camera.password), preview, remove});
}

Camera camera(const QStandardItemModel *model, int row)
{
    Camera c;
    c.name = text(model, row, Name);
    c.url = text(model, row, Url);
    c.user = text(model, row, User);
    c.password = text(model, row, Password);
    c.group = text(model, row, Group);
    if (const QStandardItem *preview = model->item(row, Preview)) {
        c.storedUrl = preview->data(StoredUrlRole).toString();
        c.mask = preview->data(MaskRole).toInt();
    }
    return c;
}

// A row without a Preview item gives -1, a value drawMask does not hand out; camera() leaves the
// mask at 0 in that case.
int mask(const QStandardItemModel *model, int row)
{
    const QStandardItem *preview = model->item(row, Preview);
    return preview ? preview->data(MaskRole).toInt() : -1;
}

bool isChecked(const QStandardItemModel *model, int row)
{
    const QStandardItem *check = model->item(row, Check);
    return check && check->checkState() == Qt::Checked;
}

void setChecked(QStandardItemModel *model, int row, bool checked)
{
    if (QStandardItem *check = model->item(row, Check))
        check->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void setUrl(QStandardItemModel *model, int row, const QString &url)
{
    if (QStandardItem *item = model->item(row, Url))
        item->setText(url);
}

int drawMask(const QStandardItemModel *model, const std::function<int(int)> &random)
{
    constexpr int kRange = 10000;
    QSet<int> used;
    for (int r = 0; r < model->rowCount(); ++r)
        used.insert(mask(model, r));
    // A value outside the range, which a supplied generator might give, counts as a failed attempt
    // just like a mask in use.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const int m = random ? random(kRange) : int(QRandomGenerator::global()->bounded(kRange));
        if (m >= 0 && m < kRange && !used.contains(m))
            return m;
    }
    // Crowded or an unlucky generator: the first free value.
    int m = 0;
    // Ends because the set is finite: with 0, 1 and 3 held, the result is 2.
    while (used.contains(m))
        ++m;
    return m;
}

QMap<int, StreamUriInfo> remapStreams(const QMap<int, StreamUriInfo> &streams,
                                      const QList<int> &oldMasks, const QList<int> &newMasks)
{
    QMap<int, StreamUriInfo> result;
    // The result is keyed by the new row; the old keys play no part. With old masks 7, 9 and new
    // masks 3, 4, the record of mask 9 lands at key 1 with mask 4. A row without a record gets no
    // entry.
    for (int row = 0; row < oldMasks.size() && row < newMasks.size(); ++row) {
        for (const StreamUriInfo &record : streams) {
            if (record.mask == oldMasks.at(row)) {
                StreamUriInfo moved = record;
                moved.mask = newMasks.at(row);
                result.insert(row, moved);
            }
        }
    }
    return result;
}

} // namespace CameraTable

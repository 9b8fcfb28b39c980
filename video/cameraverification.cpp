/*
 * Finds a playable address for a camera row by trading signals with an ONVIF client.
 * VerifyExited_clicked plays a recorded address or sends a query tagged with the row, and the
 * replies come back with that tag to getMediaStreamURI and getVideoStreamURI. A failed main query
 * falls back to checkTask, whose answer reaches onChecked, with checkRow and checkFailure carrying
 * the context across. The sub-stream answer and the two stream switches use a record only while
 * its mask equals the row's.
 */
#include "video/cameraverification.h"

#include "link/commandlayer.h"
#include "model/streamaddress.h"
#include "video/cfgonvifwait.h"
#include "video/convifsearch.h"
#include "video/ipclog.h"
#include "video/onvif/onviftext.h"
#include "video/streamcheck.h"

#include <QCoreApplication>
#include <QStandardItemModel>

namespace {

// "address`row" split; row -1 when the number is missing.
void splitReply(const QString &reply, QString *address, int *row)
{
    // Cut at the first separator: "failure`3" gives "failure" and row 3.
    const int quote = reply.indexOf(OnvifText::kSeparator);
    *address = quote < 0 ? reply : reply.left(quote);
    bool ok = false;
    *row = quote < 0 ? -1 : reply.mid(quote + 1).toInt(&ok);
    // toInt gives 0 for text that is no number, which would pass for the first row; -1 is turned
    // down by validRow.
    if (!ok)
        *row = -1;
}

} // namespace

CameraVerification::CameraVerification(QStandardItemModel *model, QObject *parent)
    : QObject(parent)
    , cameras(model)
    , checkTask(new StreamCheckTask(this))
{
    connect(checkTask, &StreamCheckTask::checked, this, &CameraVerification::onChecked);
}

CameraVerification::~CameraVerification()
{
    // Waits while the members that onChecked reads still exist.
    checkTask->wait();
}

QString CameraVerification::warningTitle()
{
    return QCoreApplication::translate("CFGOnvifConfig", "Warning:");
}

// CredentialsRefused has no case of its own and shares the default text with unknown values.
QString CameraVerification::warningText(int failure)
{
    switch (failure) {
    case COnvifSearch::NotReachable:
        return QCoreApplication::translate(
            "CFGOnvifConfig", "Video acquisition failed. The camera is not reachable: please check its address and the network.");
    case COnvifSearch::AnsweredWithError:
        return QCoreApplication::translate(
            "CFGOnvifConfig", "Video acquisition failed. The camera answered with an error and gave no stream address.");
    default:
        return QCoreApplication::translate(
            "CFGOnvifConfig", "Video acquisition failed.Please confirm that your username and password are correct!");
    }
}

// The reason is kept until getMediaStreamURI takes it, so it has to arrive before the failure
// reply. A second one for the same row replaces the first.
void CameraVerification::mediaQueryFailed(const QString &tag, int failure)
{
    bool ok = false;
    const int row = tag.toInt(&ok);
    if (ok && validRow(row))
        queryFailures.insert(row, failure);
}

bool CameraVerification::validRow(int row) const
{
    return row >= 0 && row < cameras->rowCount();
}

void CameraVerification::VerifyExited_clicked(int row)
{
    if (!validRow(row))
        return;
    const CameraTable::Camera c = CameraTable::camera(cameras, row);
    if (c.url.isEmpty())
        return;
    const StreamUriInfo known = record(row);
    const bool credentials = !c.user.isEmpty() && !c.password.isEmpty();
    // A missing record has two empty addresses; the empty URL was turned away above, so it cannot
    // match here.
    if (c.url == known.streamuri[0] || c.url == known.streamuri[1]) {
        const QString address = credentials ? StreamAddress::withCredentials(c.url, c.user, c.password) : c.url;
        qCDebug(lcCamera) << LOG_WHERE("CFGOnvifConfig::VerifyExited_clicked", __LINE__) << "play"
                          << CommandText::redactCredentials(address);
        emit playRequested(address);
        return;
    }
    // Credentials typed into the URL are dropped first, so the ones sent can only come from the
    // user and password cells, and only when both are filled.
    QString address = StreamAddress::withoutCredentials(c.url);
    if (credentials)
        address = StreamAddress::withCredentials(address, c.user, c.password);
    // The query goes out before the wait box is requested, because a modal box could hold this
    // call until waitDone.
    emit sgn_sendMediaAddr(address + OnvifText::kSeparator + QString::number(row));
    emit waitRequested(CFGOnvifWait::verifyingText());
}

void CameraVerification::getMediaStreamURI(const QString &reply)
{
    QString address;
    int row;
    splitReply(reply, &address, &row);
    if (!validRow(row)) {
        qCWarning(lcCamera) << LOG_WHERE("CFGOnvifConfig::getMediaStreamURI", __LINE__) << "no such row" << row;
        // The box must close for an unusable reply too, or it would stay up.
        emit waitDone();
        return;
    }
    const CameraTable::Camera c = CameraTable::camera(cameras, row);
    if (address != QLatin1String("failure")) {
        emit waitDone();
        // A blank in the camera's address would split the field in the list file.
        const QString plain = StreamAddress::encodeBlanks(StreamAddress::withoutCredentials(address));
        CameraTable::setUrl(cameras, row, plain);
        // The main address stands for both until the sub-stream answer arrives, so a camera
        // with a single stream still keeps its address.
        StreamUriInfo info;
        info.streamuri[0] = plain;
        info.streamuri[1] = plain;
        info.mask = c.mask;
        // Stored before playing, so that the sub-stream answer finds a record with a matching mask
        // to complete.
        setRecord(row, info);
        emit playRequested(StreamAddress::withCredentials(plain, c.user, c.password));
        return;
    }
    // ONVIF gave nothing: the URL cell may be a stream address itself.
    const bool credentials = !c.user.isEmpty() && !c.password.isEmpty();
    const QString direct = credentials ? StreamAddress::withCredentials(c.url, c.user, c.password) : c.url;
    // Both fields are set before check, since onChecked reads them. They hold one request at a
    // time.
    checkRow = row;
    // take removes the reason, so a later failure of this row cannot show an old one. Without a
    // reason, refused credentials are assumed.
    checkFailure = queryFailures.contains(row) ? queryFailures.take(row) : int(COnvifSearch::CredentialsRefused);
    if (!checkTask->check(direct)) {
        emit waitDone();
        emit warningRequested(warningTitle(), warningText(checkFailure));
    }
}

void CameraVerification::onChecked(const QString &address, bool ok)
{
    const int row = checkRow;
    // Cleared before the signals go out: a handler may start another verification, and a later
    // reset would wipe its row.
    checkRow = -1;
    emit waitDone();
    if (!ok || !validRow(row)) {
        emit warningRequested(warningTitle(), warningText(checkFailure));
        return;
    }
    const CameraTable::Camera c = CameraTable::camera(cameras, row);
    StreamUriInfo info;
    // The record takes the URL cell's text, not the checked address, which may carry credentials.
    // The next press then matches the cell and plays at once.
    info.streamuri[0] = c.url;
    info.streamuri[1] = c.url;
    info.mask = c.mask;
    setRecord(row, info);
    emit playRequested(address);
}

void CameraVerification::getVideoStreamURI(const QString &reply)
{
    QString address;
    int row;
    splitReply(reply, &address, &row);
    if (!validRow(row))
        return;
    StreamUriInfo info = record(row);
    // Only the record that the main-stream answer left for this very row takes the sub address.
    if (info.mask != CameraTable::mask(cameras, row) || info.streamuri[0].isEmpty())
        return;
    // After a failure the second slot keeps the main address put there earlier.
    if (address != QLatin1String("failure"))
        info.streamuri[1] = StreamAddress::encodeBlanks(StreamAddress::withoutCredentials(address));
    setRecord(row, info);
}

void CameraVerification::on_pushButton_mainStream_clicked()
{
    for (int row = 0; row < cameras->rowCount(); ++row) {
        const StreamUriInfo info = record(row);
        // The contains test matters because a missing record reads as mask 0, which a row may
        // really hold; its empty address would then overwrite the cell.
        if (CameraTable::isChecked(cameras, row) && listRTSP.contains(row)
            && info.mask == CameraTable::mask(cameras, row))
            CameraTable::setUrl(cameras, row, info.streamuri[0]);
    }
}

void CameraVerification::on_pushButton_3_clicked()
{
    for (int row = 0; row < cameras->rowCount(); ++row) {
        const StreamUriInfo info = record(row);
        // Same conditions as for the main stream. A camera with no sub-stream answer gets its main
        // address here.
        if (CameraTable::isChecked(cameras, row) && listRTSP.contains(row)
            && info.mask == CameraTable::mask(cameras, row))
            CameraTable::setUrl(cameras, row, info.streamuri[1]);
    }
}

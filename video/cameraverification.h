#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include "video/cameratable.h"

class QStandardItemModel;
class StreamCheckTask;

// The verification of camera rows in the camera dialog: a press on a row's preview button plays
// its known stream at once, or asks the ONVIF client for the camera's stream addresses; the
// answers fill the URL cell and the row's stream record. When ONVIF fails the URL cell itself is
// checked as a stream. "MainStream" and "SubStream" switch checked rows between the two
// addresses. The owner shows the player, the wait box and the warning when asked.
class CameraVerification : public QObject
{
    Q_OBJECT

public:
    explicit CameraVerification(QStandardItemModel *cameras, QObject *parent = nullptr);
    ~CameraVerification() override;

    // The stream records by camera row (listRTSP).
    const QMap<int, StreamUriInfo> &streams() const { return listRTSP; }
    void setStreams(const QMap<int, StreamUriInfo> &streams) { listRTSP = streams; }
    // A row's record; a missing one reads as two empty addresses and mask 0.
    StreamUriInfo record(int row) const { return listRTSP.value(row); }
    void setRecord(int row, const StreamUriInfo &info) { listRTSP.insert(row, info); }

    // The preview button of a row.
    void VerifyExited_clicked(int row);
    void on_pushButton_mainStream_clicked();
    void on_pushButton_3_clicked();

    static QString warningTitle();
    // The warning when no stream was found: the credentials were refused, or the camera could
    // not be reached, or it answered with an error (COnvifSearch::QueryFailure).
    static QString warningText(int failure = 1);

public slots:
    // Why the ONVIF query of a row failed, just before its failure text.
    void mediaQueryFailed(const QString &tag, int failure);
    void getMediaStreamURI(const QString &reply);
    void getVideoStreamURI(const QString &reply);

signals:
    // To the ONVIF client's slot_getMediaAddr: "address`row".
    void sgn_sendMediaAddr(QString streamUri);
    // The owner shows the wait box with this text, modally, until waitDone.
    void waitRequested(QString text);
    void waitDone();
    // The owner plays the address (with credentials) in the camera player.
    void playRequested(QString address);
    // Neither ONVIF nor the address itself gave a stream.
    void warningRequested(QString title, QString text);

private:
    bool validRow(int row) const;
    void onChecked(const QString &address, bool ok);

    QStandardItemModel *cameras;
    QMap<int, StreamUriInfo> listRTSP;
    StreamCheckTask *checkTask;
    int checkRow = -1;
    int checkFailure = 1;
    QMap<int, int> queryFailures;   // by row, until the row's failure text arrives
};

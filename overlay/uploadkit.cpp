/*
 * Gives the picture dialogs their preview geometry and wall list, and puts an upload's outcome
 * before the operator. report() ties the upload's signals to the bar and the message boxes; it
 * belongs once to each upload object, since a second call would open each box twice.
 * stopWithDialog() ends an upload on closing and hands it to the application object while an
 * answer is still due. The shared state is the program's one running upload, found through
 * PictureUpload::running().
 */
#include "overlay/uploadkit.h"

#include "model/globals.h"
#include "model/wallnames.h"
#include "overlay/pictureupload.h"
#include "widgets/noticeboard.h"
#include "widgets/yzk_msgbox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>

#include <memory>

namespace UploadKit {

namespace {

// Not read at run time: the entries let the translation tool find texts whose context is a
// variable where they are used. A text changed below must change here too, for both contexts.
[[maybe_unused]] const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("CFGBannerConfig", "Tips"),
    QT_TRANSLATE_NOOP("CFGBannerConfig", "Write error!Please write again!"),
    QT_TRANSLATE_NOOP("CFGBannerConfig", "The device did not answer the upload: packets %1 to %2 of %3 were not written."),
    QT_TRANSLATE_NOOP("CFGBackPicture", "Tips"),
    QT_TRANSLATE_NOOP("CFGBackPicture", "Write error!Please write again!"),
    QT_TRANSLATE_NOOP("CFGBackPicture", "The device did not answer the upload: packets %1 to %2 of %3 were not written."),
    QT_TRANSLATE_NOOP("CFGBannerConfig", "Communication disconnection: packets %1 to %2 of %3 were not written."),
    QT_TRANSLATE_NOOP("CFGBackPicture", "Communication disconnection: packets %1 to %2 of %3 were not written."),
    QT_TRANSLATE_NOOP("CFGBannerConfig", "An upload is under way: wait until it ends."),
    QT_TRANSLATE_NOOP("CFGBackPicture", "An upload is under way: wait until it ends."),
    QT_TRANSLATE_NOOP("CFGBannerConfig", "The window was closed during the upload: packets %1 to %2 of %3 were not written."),
    QT_TRANSLATE_NOOP("CFGBackPicture", "The window was closed during the upload: packets %1 to %2 of %3 were not written."),
    QT_TRANSLATE_NOOP("CFGBannerConfig", "The processor is erasing..."),
    QT_TRANSLATE_NOOP("CFGBackPicture", "The processor is erasing..."),
    QT_TRANSLATE_NOOP("CFGBannerConfig", "Awaiting the last erase's answer..."),
    QT_TRANSLATE_NOOP("CFGBackPicture", "Awaiting the last erase's answer..."),
    QT_TRANSLATE_NOOP("CFGBannerConfig", "The device acknowledged a second erase during the upload: the picture may be incomplete. Please write again!"),
    QT_TRANSLATE_NOOP("CFGBackPicture", "The device acknowledged a second erase during the upload: the picture may be incomplete. Please write again!"),
};

// The notice kind of the refusal while an upload is under way.
const QString kUnderWay = QStringLiteral("underWay");

// The box that tells which packets the processor did not acknowledge.
void tellUnwritten(const char *context, const char *text, int firstUnwritten, int count)
{
    // Packets count from 0 in the signal and from 1 in the box: first unwritten 2 of 5 reads
    // "packets 3 to 5 of 5".
    showTip(context, QCoreApplication::translate(context, text).arg(firstUnwritten + 1).arg(count).arg(count));
}

} // namespace

QRect previewGeometry(const QSize &frame, const QSize &wall)
{
    // Guards the divisions below; qMax keeps a frame under 10 pixels from giving a negative size.
    if (wall.width() <= 0 || wall.height() <= 0)
        return QRect(5, 5, qMax(0, frame.width() - 10), qMax(0, frame.height() - 10));
    const double sx = double(frame.width() - 10) / wall.width();
    const double sy = double(frame.height() - 10) / wall.height();
    if (sx > sy) {
        const int w = int(wall.width() * sy);
        return QRect(int((frame.width() - wall.width() * sy) / 2), 5, w, frame.height() - 10);
    }
    // The width is the tighter limit here: a 3840 x 1080 wall in a 410 x 310 frame scales by 400 /
    // 3840, so 112.5 is cut to height 112 and the top, (310 - 112.5) / 2, to 98.
    const int h = int(wall.height() * sx);
    return QRect(5, int((frame.height() - wall.height() * sx) / 2), frame.width() - 10, h);
}

void fillWallSelector(QComboBox *box, int wall)
{
    // Keeps listeners from reacting to the half-filled list; restoring the earlier state leaves a
    // caller's own block in force.
    const bool was = box->blockSignals(true);
    box->clear();
    for (int i = 0; i < Globals::spliceNumber; ++i) {
        const WallInfo w = Globals::getWallInfo(i);
        if (w.active)
            box->addItem(WallNames::shown(w.name, i) + QLatin1Char('-') + QString::number(i + 1), i);
    }
    box->blockSignals(was);
    // Looks up the wall index, not the row, as inactive walls have no row: with walls 0 and 2
    // active, wall 2 is row 1. A wall not listed leaves nothing selected.
    box->setCurrentIndex(box->findData(wall));
}

QList<QRect> screenRects(const WallInfo &wall)
{
    QList<QRect> rects;
    for (const ScreenInfo &s : wall.screenList)
        rects << s.gridRect;
    return rects;
}

void showTip(const char *context, const QString &text)
{
    YZK_MsgBox box;
    box.setMsgBoxInfo(QCoreApplication::translate(context, "Tips"), text, QMessageBox::Yes, QMessageBox::Yes);
    box.exec();
}

void report(PictureUpload *upload, QProgressBar *bar, const char *context, const QString &successText)
{
    // While the upload waits for the answer to an earlier erase, and while the processor erases
    // (which may take seconds), the bar says so; then it shows the packets' progress as the form
    // has it.
    const bool textShown = bar->isTextVisible();
    const QString format = bar->format();
    // The form's look is read once, so report() has to be called before the bar shows an erase
    // text. `context` is held as a bare pointer and must outlive the upload, as a literal does.
    const auto showState = [upload, bar, context, textShown, format] {
        const char *said = upload->state() == PictureUpload::Waiting
            ? "Awaiting the last erase's answer..."
            : upload->state() == PictureUpload::Erasing ? "The processor is erasing..." : nullptr;
        bar->setTextVisible(said || textShown);
        bar->setFormat(said ? QCoreApplication::translate(context, said) : format);
    };
    // With the bar as receiver the connection goes when the bar does, so an upload that outlives
    // its dialog does not touch it.
    QObject::connect(upload, &PictureUpload::progressChanged, bar, [bar, showState](int percent) {
        bar->setValue(percent);
        showState();
    });
    QObject::connect(upload, &PictureUpload::ended, bar, showState);
    // The boxes follow the upload, which may outlive its dialog (stopWithDialog).
    QObject::connect(upload, &PictureUpload::failed, upload, [context] {
        showTip(context, QCoreApplication::translate(context, "Write error!Please write again!"));
    });
    QObject::connect(upload, &PictureUpload::timedOut, upload, [context](int firstUnwritten, int count) {
        tellUnwritten(context, "The device did not answer the upload: packets %1 to %2 of %3 were not written.", firstUnwritten,
                      count);
    });
    QObject::connect(upload, &PictureUpload::linkLost, upload, [context](int firstUnwritten, int count) {
        tellUnwritten(context, "Communication disconnection: packets %1 to %2 of %3 were not written.", firstUnwritten,
                      count);
    });
    QObject::connect(upload, &PictureUpload::cancelled, upload, [context](int firstUnwritten, int count) {
        tellUnwritten(context, "The window was closed during the upload: packets %1 to %2 of %3 were not written.",
                      firstUnwritten, count);
    });
    QObject::connect(upload, &PictureUpload::contradicted, upload, [context] {
        showTip(context, QCoreApplication::translate(context, "The device acknowledged a second erase during the upload: "
                                                              "the picture may be incomplete. Please write again!"));
    });
    QObject::connect(upload, &PictureUpload::finished, upload, [context, successText] {
        showTip(context, successText);
    });
}

void stopWithDialog(PictureUpload *upload)
{
    upload->cancel();
    QObject *dialog = upload->parent();
    // A cancel told at once leaves nothing to wait for, and the dialog keeps the upload. An upload
    // already handed over is not connected a second time.
    if (!upload->stopping() || !dialog || dialog == QCoreApplication::instance())
        return;
    // Until told it holds the program's one upload; released once told and its dialog gone.
    upload->setParent(QCoreApplication::instance());
    // A dialog destroyed before the answer leaves the upload to go at its end; one destroyed
    // afterwards releases it then. Deletion is deferred because the signal that tells the outcome
    // follows ended() from the same object.
    QObject::connect(dialog, &QObject::destroyed, upload, [upload] {
        if (upload->stopping())
            QObject::connect(upload, &PictureUpload::ended, upload, &QObject::deleteLater);
        else
            upload->deleteLater();
    });
}

bool refuseWhileUnderWay(const PictureUpload *upload, NoticeBoard *notices, const char *context)
{
    const PictureUpload *running = upload->underWay() ? upload : PictureUpload::running();
    if (!running)
        return false;
    notices->post(kUnderWay, QCoreApplication::translate(context, "Tips"),
                  QCoreApplication::translate(context, "An upload is under way: wait until it ends."));
    // The refusal goes when the upload it waits for ends, whichever dialog that upload is of, and
    // so before the box that tells the outcome.
    const QPointer<NoticeBoard> board(notices);
    // The lambda needs the handle of its own connection, which exists only after connect()
    // returns, so both share it through this pointer.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(running, &PictureUpload::ended, notices, [board, once] {
        // An upload object can run again; left connected, this would withdraw a later refusal's
        // notice too, and connections would pile up with each refusal.
        QObject::disconnect(*once);
        if (board)
            board->withdraw(kUnderWay);
    });
    return true;
}

} // namespace UploadKit

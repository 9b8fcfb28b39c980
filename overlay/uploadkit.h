#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class NoticeBoard;
class QComboBox;
class QProgressBar;
class PictureUpload;
struct WallInfo;

// What the banner and background-picture dialogs share around a picture transfer.
namespace UploadKit {

// Where the preview of a wall of `wall` pixels sits in a frame of `frame` pixels: centred,
// 5 pixels from the frame, scaled by the smaller of the two ratios.
QRect previewGeometry(const QSize &frame, const QSize &wall);

// One entry per enabled splice wall ("name-N", the wall's index as data); selects `wall`.
void fillWallSelector(QComboBox *box, int wall);

// The rectangles of the wall's screens in wall pixels.
QList<QRect> screenRects(const WallInfo &wall);

// The program's message box titled "Tips" with one confirm button; `context` translates both.
void showTip(const char *context, const QString &text);

// Progress (the erase told on the bar while it runs), failure, time-out, link loss, cancelling, a
// second erase acknowledgement and success of an upload reported on `bar` and in tips.
void report(PictureUpload *upload, QProgressBar *bar, const char *context, const QString &successText);

// Stops `upload` as its dialog closes. While the processor may still answer the packet in
// flight, the upload outlives the dialog until that answer (or its wait) and then tells which
// packets were not written, that packet counted when it was taken.
void stopWithDialog(PictureUpload *upload);

// While `upload`, or any other upload, is under way, tells the operator to wait for its end (a
// tip on `notices`, one at a time) and returns true: a second upload or an apply waits until the
// processor has taken the first. The tip goes when that upload ends, before the box that tells
// its outcome.
bool refuseWhileUnderWay(const PictureUpload *upload, NoticeBoard *notices, const char *context);

} // namespace UploadKit

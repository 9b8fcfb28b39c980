/*
 * Draws a push button through the style and lays a picture over it. paintEvent goes through
 * paintOn, as an outside caller does: the style draws the control, the checked state picks the
 * path, and the shared PictureStore gives a pixmap scaled to the contents rectangle. The store
 * keeps files as read and scaled results in two hashes and drops nothing while it lives, so a file
 * changed on disk later is not read again.
 */
#include "widgets/button.h"

#include <QApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The pictures as read and as scaled for a size, owned by the application object so that they
// go before it does.
class PictureStore : public QObject
{
public:
    using QObject::QObject;

    // As an icon of the file scales it for `box`: only down, keeping its proportions.
    QPixmap scaled(const QString &path, const QSize &box)
    {
        // The box size is part of the key, so one file has an entry for each size asked for, such
        // as "a.png@24x16".
        const QString key = path + QLatin1Char('@') + QString::number(box.width()) + QLatin1Char('x')
                            + QString::number(box.height());
        const auto found = scaledPictures.constFind(key);
        if (found != scaledPictures.constEnd())
            return *found;
        QPixmap picture = source(path);
        if (!picture.isNull()) {
            QSize size = picture.size();
            // A 48x32 picture in a 24x24 box becomes 24x16; a 10x10 one stays as it is.
            if (size.width() > box.width() || size.height() > box.height())
                size.scale(box, Qt::KeepAspectRatio);
            if (size != picture.size())
                picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        // Null pictures are kept too, so an unreadable file is not tried again at every paint.
        scaledPictures.insert(key, picture);
        return picture;
    }

    static PictureStore *instance()
    {
        // The QPointer turns null when the application object deletes the store, so no dangling
        // pointer is returned.
        static QPointer<PictureStore> store;
        if (!store)
            store = new PictureStore(qApp);
        return store;
    }

private:
    QPixmap source(const QString &path)
    {
        const auto found = sources.constFind(path);
        if (found != sources.constEnd())
            return *found;
        QImageReader reader(path);
        QImage image;
        QPixmap picture;
        if (reader.read(&image))
            picture = QPixmap::fromImage(image);
        sources.insert(path, picture);
        return picture;
    }

    QHash<QString, QPixmap> sources;
    QHash<QString, QPixmap> scaledPictures;
};

} // namespace

BUTTON::BUTTON(QWidget *parent)
    : QPushButton(parent)
{
    // Forms and the skin size it; until then it is a 12-pixel square.
    setMinimumSize(12, 12);
    setMaximumSize(12, 12);
}

void BUTTON::setPictures(const QString &picture, const QString &checkedPicture)
{
    picturePath = picture;
    checkedPicturePath = checkedPicture;
    update();
}

void BUTTON::enterEvent(QEvent *)
{
    emit setMouseState();
}

void BUTTON::showEvent(QShowEvent *)
{
}

void BUTTON::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintOn(painter);
}

void BUTTON::paintOn(QPainter &painter)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // Whatever the style changes on the painter is undone before the picture is drawn and the
    // caller goes on.
    painter.save();
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    painter.restore();
    const QString &path = isChecked() && !checkedPicturePath.isEmpty() ? checkedPicturePath : picturePath;
    if (path.isEmpty() || !qApp)
        return;
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (contents.isEmpty())
        return;
    const QPixmap picture = PictureStore::instance()->scaled(path, contents.size());
    if (picture.isNull())
        return;
    // Centred as an icon centres itself.
    const QPoint at(contents.x() + contents.width() / 2 - picture.width() / 2,
                    contents.y() + contents.height() / 2 - picture.height() / 2);
    // Each half is rounded down by itself: contents at x 2 and 21 wide with a picture 8 wide give
    // x = 2 + 10 - 4 = 8.
    painter.drawPixmap(QRect(at, picture.size()), picture);
}

/*
 * Draws a banner's text lines, in a font ten times the set size, onto a picture of its own and
 * lays that on a grey picture of the wall. The settings are adjusted in the result's copy, which
 * thus reports the area and text position used. The image to transfer is taken before the red
 * outlines go on, so they stay out of it. The text x from before centring lives in the caller's
 * Centring, which has to be passed again at the next drawing.
 */
#include "overlay/bannerpicture.h"

#include "model/logwhere.h"
#include "overlay/screenmarks.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtDebug>

namespace BannerPicture {

QColor listColour(int index)
{
    if (!ScreenMarks::isColorIndex(index)) {
        qWarning() << LOG_WHERE("BannerPicture") << "colour" << index << "outside the colour list, black used";
        return Qt::black;
    }
    return QColor(ScreenMarks::colorNames().at(index));
}

Result render(const BannerInfo &input, const QSize &wall, const QList<QRect> &screens, int generation,
              Centring &centring)
{
    Result r;
    r.banner = input;
    BannerInfo &b = r.banner;
    r.wallCanvas = QPixmap(wall.isEmpty() ? QSize(1, 1) : wall);
    r.wallCanvas.fill(Qt::gray);

    // Only this local font is enlarged; the returned banner keeps its size. pointSizeF() is -1 for
    // a font sized in pixels, hence the second case.
    QFont font = b.font;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 10);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 10);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    // With a line height of 150, a height of 130 stays and 129 becomes 150.
    if (b.showSize.height() < lineHeight - 20)
        b.showSize.setHeight(lineHeight);

    const QSize area = b.showSize.size().isEmpty() ? QSize(1, 1) : b.showSize.size();
    QPixmap banner(area);
    banner.fill(Qt::transparent);
    banner.fill(b.backTransparent ? QColor(Qt::gray) : listColour(b.backColor));

    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(QPen(listColour(b.charColor), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int descent = metrics.descent();
    const int displayWidth = b.showSize.width();
    const int displayHeight = b.showSize.height();
    for (int i = 0; i < b.textLines.size(); ++i) {
        const QString &line = b.textLines.at(i);
        int x = b.location.x();
        if (centring.horizontal) {
            // Saved once, or the next line or drawing would store an already centred x.
            if (!centring.saved) {
                centring.savedTextX = b.location.x();
                centring.saved = true;
            }
            x = (displayWidth - metrics.horizontalAdvance(line)) / 2;
            b.location.setX(x);
        } else if (centring.saved) {
            // Written back as well, because the following lines find saved false and read the
            // location.
            b.location.setX(centring.savedTextX);
            x = centring.savedTextX;
            centring.saved = false;
        }
        int y;
        if (centring.vertical) {
            // Height 200, line height 40 and descent 8 put the first baseline at 112; later lines
            // follow below.
            y = displayHeight / 2 + (i + 1) * lineHeight - lineHeight / 2 - descent;
            b.location.setY(displayHeight / 2 - lineHeight / 2 - descent);
        } else {
            y = (i + 1) * lineHeight + b.location.y() - descent;
        }
        painter.drawText(QPoint(x, y), line);
    }
    painter.end();

    QPainter wallPainter(&r.wallCanvas);
    wallPainter.drawPixmap(b.showSize.topLeft(), banner);
    if (generation == 1) {
        r.transfer = r.wallCanvas.toImage();
    } else {
        r.transfer = banner.toImage();
        // The width is kept: 3000 x 1024 becomes 3000 x 512.
        if (b.rollEnable && r.transfer.height() > kRollHeight)
            r.transfer = r.transfer.scaled(r.transfer.width(), kRollHeight, Qt::IgnoreAspectRatio);
    }
    wallPainter.setPen(QPen(Qt::red, qMax(1, wall.width() / 400)));
    for (const QRect &s : screens)
        wallPainter.drawRect(s);
    wallPainter.end();
    return r;
}

} // namespace BannerPicture

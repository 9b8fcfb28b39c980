/*
 * Reads answers to the searches for preview boards and decoder cards, and works out gateways,
 * split layouts and drag texts. The caller passes parseReply the token of the kind it searched
 * for. Nothing is kept between calls; results depend only on the arguments.
 */
#include "video/boardsearch.h"

#include "link/lansearch.h"

#include <QStringList>

namespace BoardSearch {

const QByteArray kPreviewRequest = QByteArrayLiteral("SEARCHPREVIEW;");
const QByteArray kCardRequest = QByteArrayLiteral("SEARCHYZKVDEC;");
const QString kPreviewToken = QStringLiteral("YZKPREVIEW");
const QString kCardToken = QStringLiteral("YZKVDECS;");

Reply parseReply(const QByteArray &datagram, const QHostAddress &sender, const QString &token)
{
    Reply reply;
    reply.text = LanSearch::replyText(datagram);
    // Without the token only the text is filled in; the address stays empty and the answer
    // unaccepted.
    if (!reply.text.contains(token, Qt::CaseSensitive))
        return reply;
    reply.address = LanSearch::replyAddress(reply.text);
    bool ok = false;
    // Sections count from 0, so "a;12;b" gives 12.
    const int id = reply.text.section(QLatin1Char(';'), 1, 1).toInt(&ok);
    reply.id = ok ? id : 0;
    // A group over 255 makes no address, so it never matches a sender either.
    reply.accepted = LanSearch::isFromAddress(sender, reply.address);
    return reply;
}

QString defaultGateway(const QString &ip)
{
    const QStringList parts = ip.split(QLatin1Char('.'));
    return QStringLiteral("%1.%2.%3.%4").arg(parts.value(0), parts.value(1), parts.value(2), QStringLiteral("1"));
}

QString followingGateway(const QString &ip, const QString &gateway)
{
    const QStringList parts = ip.split(QLatin1Char('.'));
    return QStringLiteral("%1.%2.%3.%4")
        .arg(parts.value(0), parts.value(1), parts.value(2), gateway.section(QLatin1Char('.'), 3, 3));
}

int previewKind(int serdes, int splitMode)
{
    // Among modes 0 to 3 only mode 0 depends on serdes: 1 for serdes 2, otherwise 2.
    if (serdes == 2)
        return splitMode < 3 ? 1 : 2;
    return (splitMode == 1 || splitMode == 2) ? 1 : 2;
}

int cellCount(int splitMode)
{
    switch (splitMode) {
    case 0:
        return 4;
    case 1:
        return 9;
    case 2:
        return 16;
    case 3:
        return 2;
    default:
        return 0;
    }
}

QList<QRect> cellRects(int splitMode, const QSize &area)
{
    const int w = area.width();
    const int h = area.height();
    int columns = 0;
    int rows = 0;
    switch (splitMode) {
    case 0:
        columns = rows = 2;
        break;
    case 1:
        columns = rows = 3;
        break;
    case 2:
        columns = rows = 4;
        break;
    case 3:
        columns = 2;
        rows = 1;
        break;
    default:
        return {};
    }
    // The top row of 2 x 2 keeps the cells' 2 x 2 height.
    const int cellRows = splitMode == 3 ? 2 : rows;
    QList<QRect> out;
    // The offsets leave a line free between cells: at width 300 with three columns, the second
    // covers x 101 to 199 and the third starts at 201. Multiplying before dividing spreads the
    // remainder, so width 100 gives starts 1, 34 and 67.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            out << QRect(c * w / columns + 1, r * h / cellRows + 1, w / columns - 1, h / cellRows - 1);
    return out;
}

DropText parseDropText(const QString &text)
{
    DropText out;
    // "cam_1_3" gives name "cam_1" and input 3; "cam_x" gives "cam" and 0.
    const int cut = text.lastIndexOf(QLatin1Char('_'));
    if (cut < 0) {
        out.name = text;
        return out;
    }
    out.name = text.left(cut);
    bool ok = false;
    const int input = text.mid(cut + 1).toInt(&ok);
    out.input = ok ? input : 0;
    return out;
}

} // namespace BoardSearch

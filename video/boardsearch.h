#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// The LAN searches for preview boards and decoder cards, and the small rules of the two dialogs
// that use them: pure functions.
namespace BoardSearch {

extern const QByteArray kPreviewRequest; // "SEARCHPREVIEW;"
extern const QByteArray kCardRequest;    // "SEARCHYZKVDEC;"
extern const QString kPreviewToken;      // "YZKPREVIEW"
extern const QString kCardToken;         // "YZKVDECS;"

// One answer: the address at its head (four groups of three digits), the ID in its second
// ";"-separated field (0 when missing or not a number). Accepted only with the token, an
// address of groups 0-255 and a sender that is that address.
struct Reply
{
    QString text;
    QString address;
    int id = 0;
    bool accepted = false;
};
Reply parseReply(const QByteArray &datagram, const QHostAddress &sender, const QString &token);

// The first three groups of an address and ".1".
QString defaultGateway(const QString &ip);
// The gateway after the IP was edited: the IP's first three groups and the old gateway's fourth.
QString followingGateway(const QString &ip, const QString &gateway);

// The kind a board's setting is sent with: 1 for serdes 2 with a split mode below 3 or another
// serdes with split mode 1 or 2; 2 otherwise.
int previewKind(int serdes, int splitMode);
// Cells of a split mode: 4, 9, 16, 2; 0 for others.
int cellCount(int splitMode);
// The cells of a split mode in an area of the given size, row by row.
QList<QRect> cellRects(int splitMode, const QSize &area);

// A "Prev/Echo" drag text: the name before the last "_", the input number after it (0 when
// missing or not a number), so names with "_" of their own stay whole.
struct DropText
{
    QString name;
    int input = 0;
};
DropText parseDropText(const QString &text);

} // namespace BoardSearch

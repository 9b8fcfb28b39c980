// Further services of the store: hexadecimal command text, the board-reply counter and the
// re-translation of default names.
#include "model/globals.h"
#include "model/globals_p.h"
#include "model/logcategory.h"
#include "model/wallnames.h"

#include <QObject>

namespace {

// Value of one hexadecimal digit, -1 for anything else.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The first word of `name` when it is followed by a blank, else an empty text.
QString firstWord(const QString &name, int *parts)
{
    const QStringList words = name.split(QLatin1Char(' '));
    *parts = words.size();
    return words.size() >= 2 ? words.first() : QString();
}

} // namespace

QByteArray Globals::hexTextToBytes(const QString &text)
{
    const QByteArray latin = text.toLatin1();
    const int length = latin.size();
    QByteArray bytes(length / 2, '\0');
    int n = 0;
    int i = 0;
    while (i < length) {
        const char c = latin.at(i);
        if (c == ' ') {
            ++i;
            continue;
        }
        if (i + 1 >= length)
            break;
        const int high = hexValue(c);
        const int low = hexValue(latin.at(i + 1));
        if (high < 0 || low < 0)
            break;
        // Blanks between pairs make the text longer than two characters per byte, so n stays
        // below length / 2.
        bytes[n++] = char(high * 16 + low);
        i += 2;
    }
    bytes.truncate(n);
    return bytes;
}

void Globals::addReturnBoardCount()
{
    ++returnBoardCount;
}

bool Globals::addReturnBoardAnswer(quint64 answer)
{
    if (returnedBoards.contains(answer))
        return false;
    returnedBoards.insert(answer);
    ++returnBoardCount;
    return true;
}

void Globals::clearReturnBoardCount()
{
    returnBoardCount = 0;
    returnedBoards.clear();
}

int Globals::getReturnBoardCount()
{
    return returnBoardCount;
}

void Globals::setDefaultNameTranslate()
{
    // The word of "Channel " in English, Simplified and Traditional Chinese ("通道" is the word
    // of both Chinese catalogues of this program).
    static const QStringList channelWords = {QStringLiteral("Channel"),
                                             QString::fromUtf8("输入通道"),
                                             QString::fromUtf8("通道名稱"),
                                             QString::fromUtf8("通道")};

    const QString channelWord = QObject::tr("Channel ");
    QString channelWordBare = channelWord;
    channelWordBare.remove(QLatin1Char(' '));
    const auto translateChannels = [&](QList<InputInfo> &inputs) {
        for (int p = 0; p < inputs.size(); ++p) {
            int parts = 0;
            const QString first = firstWord(inputs.at(p).name, &parts);
            if (parts >= 2 && channelWords.contains(first) && first != channelWordBare)
                inputs[p].name = channelWord + QString::number(p + 1);
        }
    };
    if (GlobalsCheck::check(wallInputList, currSWallIndex, "Globals::setDefaultNameTranslate",
                            "wall"))
        translateChannels(wallInputList[currSWallIndex].inputs);
    // The matrix's inputs get their default names from the same word.
    translateChannels(matrixInputList);

    // Wall names are kept in the source language and shown in the chosen one: default names an
    // older run stored in its language go back to their source form.
    for (int i = 0; i < workinfo.size(); ++i)
        qCDebug(lcModel) << LOG_WHERE("Globals::setDefaultNameTranslate", __LINE__) << "wall index0::" << i
                 << "strWallName0:" << workinfo.at(i).name;
    WallNames::toSource(workinfo);
}

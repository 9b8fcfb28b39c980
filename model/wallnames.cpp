#include "model/wallnames.h"

#include "model/logcategory.h"
#include "model/wallinfo.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtDebug>

namespace WallNames {

namespace {

// The source texts, translated in the "QObject" context where they are shown.
const char kWallWord[] = QT_TRANSLATE_NOOP("QObject", "VideoWall");
const char kMonitorWord[] = QT_TRANSLATE_NOOP("QObject", "Monitor");
const char kMatrixWord[] = QT_TRANSLATE_NOOP("QObject", "Matrix");

// The words of the three catalogues; the first is the source text.
const QStringList &wallWords()
{
    static const QStringList words = {QLatin1String(kWallWord), QString::fromUtf8("拼接墙"),
                                      QString::fromUtf8("拼接墻"), QString::fromUtf8("拼接牆")};
    return words;
}

const QStringList &pageWords(int page)
{
    static const QStringList words[2] = {
        {QLatin1String(kMonitorWord), QString::fromUtf8("监视器"), QString::fromUtf8("監視器")},
        {QLatin1String(kMatrixWord), QString::fromUtf8("矩阵"), QString::fromUtf8("矩陣")}};
    return words[page];
}

QString translated(const char *source)
{
    return QCoreApplication::translate("QObject", source);
}

// The first word of `name` when a blank follows it, else an empty text.
QString firstWord(const QString &name)
{
    const int blank = name.indexOf(QLatin1Char(' '));
    return blank > 0 ? name.left(blank) : QString();
}

// A splice wall's default name as some language made it: the wall word, a blank and a number.
// Any other name, one that starts with a wall word included, is the operator's.
bool isWallDefault(const QString &name)
{
    const QString first = firstWord(name);
    bool number = false;
    name.mid(first.size() + 1).toInt(&number);
    return number && wallWords().contains(first);
}

// 0 for the monitor's page word of any language, 1 for the matrix's, -1 otherwise.
int pageOf(const QString &name)
{
    for (int page = 0; page < 2; ++page) {
        if (pageWords(page).contains(name))
            return page;
    }
    return -1;
}

// The default output names' words, as the monitor and matrix records are made ("QObject"
// context); the first of each is the source text.
const char kMonitorOutputWord[] = QT_TRANSLATE_NOOP("QObject", "Monitor ");
const char kMatrixOutputWord[] = QT_TRANSLATE_NOOP("QObject", "MatrixOutput");

const QList<QStringList> &outputWords()
{
    static const QList<QStringList> words = {
        {QLatin1String(kMonitorOutputWord), QString::fromUtf8("监视器 "), QString::fromUtf8("監視器 ")},
        {QLatin1String(kMatrixOutputWord), QString::fromUtf8("矩阵输出"), QString::fromUtf8("矩陣輸出")}};
    return words;
}

} // namespace

QString outputShown(const QString &name)
{
    for (const QStringList &words : outputWords()) {
        for (const QString &word : words) {
            if (!name.startsWith(word))
                continue;
            bool number = false;
            const int n = name.mid(word.size()).toInt(&number);
            if (number && n > 0 && QString::number(n) == name.mid(word.size()))
                return translated(words.first().toLatin1().constData()) + QString::number(n);
        }
    }
    return name;
}

QString defaultName(int index, int spliceCount, const QString &kept)
{
    if (index >= 0 && index < spliceCount)
        return QLatin1String(kWallWord) + QLatin1Char(' ') + QString::number(index + 1);
    if (index == spliceCount)
        return QLatin1String(kMonitorWord);
    if (index == spliceCount + 1)
        return QLatin1String(kMatrixWord);
    return kept;
}

QString source(const QString &name, int index)
{
    const QString first = firstWord(name);
    if (isWallDefault(name))
        return first == QLatin1String(kWallWord)
            ? name : QLatin1String(kWallWord) + QLatin1Char(' ') + QString::number(index + 1);
    switch (pageOf(name)) {
    case 0:
        return QLatin1String(kMonitorWord);
    case 1:
        return QLatin1String(kMatrixWord);
    default:
        return name;
    }
}

QString shown(const QString &name, int index)
{
    const QString first = firstWord(name);
    if (isWallDefault(name)) {
        const QString word = translated(kWallWord);
        return first == word ? name : word + QLatin1Char(' ') + QString::number(index + 1);
    }
    switch (pageOf(name)) {
    case 0:
        return translated(kMonitorWord);
    case 1:
        return translated(kMatrixWord);
    default:
        return name;
    }
}

int toSource(QList<WallInfo> &walls)
{
    int changed = 0;
    for (int i = 0; i < walls.size(); ++i) {
        const QString name = source(walls.at(i).name, i);
        if (name == walls.at(i).name)
            continue;
        qCDebug(lcModel) << LOG_WHERE("WallNames::toSource", __LINE__) << "wall" << i << walls.at(i).name
                         << "stored as" << name;
        walls[i].name = name;
        ++changed;
    }
    return changed;
}

} // namespace WallNames

/*
 * Builds the application's style sheet and the DPI factor that scales its pixel sizes. The factor
 * is the override when one is set, otherwise it comes from the first screen's logical DPI through
 * a step table. getStyleSheet joins the skin resource, a font rule and a supplement whose QWidget
 * rules are rewritten with scaled sizes. The factor is worked out anew on each call, so a new
 * override changes only the sheets built after it.
 */
#include "model/globals.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace {

const char *const skinPath = ":/qss/qss/qt-Skin_PC1080P.qss";
const char *const dpiSupplementPath = ":/qss/qss/qt-Skin_PC1080P_DPI.qss";

// Zero stands for no override; setDPIFactorOverride turns every value that is not positive into
// zero.
double dpiFactorOverride = 0.0;

// The skins are plain text; anything after a stray zero byte is not part of them.
QString readSkin(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}

// What follows the first colon, less "px", must be an integer as a whole: "min-width:40px" gives
// 40, "1.5px" gives 0. Without a colon indexOf gives -1, so the whole text is read.
int leadingInt(const QString &declaration)
{
    QString value = declaration.mid(declaration.indexOf(QLatin1Char(':')) + 1);
    value.remove(QStringLiteral("px"));
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

double Globals::dpiFactorForLogicalDpi(double logicalDpi)
{
    // The steps are on d = dpi / 96, kept in tenths of d. Comparing dpi x 10 with tenths x 96
    // keeps densities such as 153.6 (d = 1.6) on the step they name: dividing first would
    // round them just below it.
    static const struct {
        int below; // tenths of d
        double factor;
    } steps[] = {{8, 0.75}, {10, 0.85}, {11, 1.0}, {14, 1.25}, {16, 1.5}, {18, 1.75}};
    // For 120 dpi this is 1200, past 11 x 96 = 1056 but below 14 x 96 = 1344, so the factor is
    // 1.25.
    const double tenths = logicalDpi * 10.0;
    for (const auto &step : steps)
        if (tenths < step.below * 96)
            return step.factor;
    return 2.0;
}

double Globals::getDPIFactor()
{
    if (dpiFactorOverride > 0.0)
        return dpiFactorOverride;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 1.0;
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return 1.0;
    return dpiFactorForLogicalDpi(screens.first()->logicalDotsPerInch());
}

void Globals::setDPIFactorOverride(double factor)
{
    dpiFactorOverride = factor > 0.0 ? factor : 0.0;
}

int Globals::getDPIScaleSize(int pixels)
{
    // The cast cuts the fraction off: 15 pixels at 1.25 are 18.75 and become 18.
    return static_cast<int>(pixels * getDPIFactor());
}

QString Globals::getScaledStyleSheet(const QString &text)
{
    const QString selector = QStringLiteral("QWidget");
    const QStringList parts = text.split(selector);
    QString out;
    for (int i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        const int open = part.indexOf(QLatin1Char('{'));
        const int close = part.indexOf(QLatin1Char('}'), open + 1);
        const QStringList decls = part.mid(open + 1, close < 0 ? -1 : close - open - 1).split(QLatin1Char(';'));
        int v[4] = {0, 0, 0, 0};
        // Values are taken by place, not by property name, so the source rule must list min-width,
        // max-width, min-height and max-height in that order.
        for (int k = 0; k < 4 && k < decls.size(); ++k)
            v[k] = leadingInt(decls.at(k));

        out += selector + part.left(open) + QLatin1Char('{');
        out += QStringLiteral("min-width:%1px;max-width:%2px;min-height:%3px;max-height:%4px;")
                   .arg(getDPIScaleSize(v[0]))
                   .arg(getDPIScaleSize(v[1]))
                   .arg(getDPIScaleSize(v[2]))
                   .arg(getDPIScaleSize(v[3]));
        out += QLatin1Char('}');
        if (close >= 0) {
            const int next = part.indexOf(QLatin1Char('}'), close + 1);
            out += part.mid(close + 1, next < 0 ? -1 : next - close - 1);
        }
    }
    return out;
}

QString Globals::getDPIStyleSheet()
{
    return getScaledStyleSheet(readSkin(dpiSupplementPath));
}

QString Globals::skinFontFamily()
{
    return languageIndex == 2 ? QStringLiteral("Arial") : QStringLiteral("SimSun");
}

QString Globals::getStyleSheet()
{
    QString sheet = readSkin(skinPath);
    sheet += QStringLiteral("*{font-family:%1;}").arg(skinFontFamily());
    // One pixel scales to 0 at any factor below 1.0, so the supplement is added only from 1.0 up.
    if (getDPIScaleSize(1) > 0)
        sheet += getDPIStyleSheet();
    return sheet;
}

/*
 * Checks how Globals turns a screen density into a scale factor, applies it to pixel sizes and
 * style sheets, and puts the application style sheet together; it also checks which rules
 * sheetRulesFor keeps for a given set of widgets. Tests that need a certain factor force it with
 * setDPIFactorOverride, so their results don't depend on the screen. The override and the language
 * index are shared static state, which cleanup() puts back after each test function and each data
 * row.
 */
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "model/globals.h"
#include "model/sheetrules.h"
#include "resources/resources.h"

namespace {
const QString supplementPath = QStringLiteral(":/qss/qss/qt-Skin_PC1080P_DPI.qss");
const QString skinPath = QStringLiteral(":/qss/qss/qt-Skin_PC1080P.qss");

// Gives an empty string when the file can't be opened, so a test that compares against it needs
// its own check that there is text.
QString resourceText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readAll());
}

// Builds one size rule in exactly the form getScaledStyleSheet writes, without a line end. The one
// width argument fills both %2 markers, and the height fills both %3.
QString rule(const char *name, int w, int h)
{
    return QStringLiteral("QWidget#%1{min-width:%2px;max-width:%2px;min-height:%3px;max-height:%3px;}")
        .arg(QLatin1String(name))
        .arg(w)
        .arg(h);
}
} // namespace

class TestGlobalsStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void factorForDensity_data();
    void factorForDensity();
    void scaleSize_data();
    void scaleSize();
    void screenFactorWithoutOverride();

    void scaledStyleSheet_data();
    void scaledStyleSheet();
    void supplementScaledPerFactor_data();
    void supplementScaledPerFactor();

    void styleSheetByLanguageAndDensity_data();
    void styleSheetByLanguageAndDensity();

    void sheetRulesKept_data();
    void sheetRulesKept();

private:
    int savedLanguage = 0;
};

void TestGlobalsStyle::initTestCase()
{
    // Comes before the two path checks, which confirm that both style sheets can be reached;
    // otherwise a missing file would just read as empty text later on.
    initResources();
    savedLanguage = Globals::languageIndex;
    QVERIFY(QFile::exists(supplementPath));
    QVERIFY(QFile::exists(skinPath));
}

void TestGlobalsStyle::cleanup()
{
    // Zero switches the override off, so the factor comes from the screen again.
    Globals::setDPIFactorOverride(0);
    Globals::languageIndex = savedLanguage;
}

void TestGlobalsStyle::factorForDensity_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("factor");
    // d = dpi / 96; each step is a strict less-than.
    QTest::newRow("60 (d 0.625)") << 60.0 << 0.75;
    QTest::newRow("72 (d 0.75)") << 72.0 << 0.75;
    // 76.8 / 96 is 0.8, which is no longer below that step, so the factor moves on to 0.85. The
    // rows at 1.0, 1.1, 1.4, 1.6 and 1.8 behave in the same way.
    QTest::newRow("76.8 (d 0.8)") << 76.8 << 0.85;
    QTest::newRow("95 (d < 1)") << 95.0 << 0.85;
    QTest::newRow("96 (d 1.0)") << 96.0 << 1.0;
    QTest::newRow("105.6 (d 1.1)") << 105.6 << 1.25;
    QTest::newRow("120 (d 1.25)") << 120.0 << 1.25;
    QTest::newRow("134.4 (d 1.4)") << 134.4 << 1.5;
    QTest::newRow("144 (d 1.5)") << 144.0 << 1.5;
    QTest::newRow("153.6 (d 1.6)") << 153.6 << 1.75;
    QTest::newRow("168 (d 1.75)") << 168.0 << 1.75;
    QTest::newRow("172.8 (d 1.8)") << 172.8 << 2.0;
    QTest::newRow("192 (d 2.0)") << 192.0 << 2.0;
    QTest::newRow("288 (d 3.0)") << 288.0 << 2.0;
}

void TestGlobalsStyle::factorForDensity()
{
    QFETCH(double, dpi);
    QFETCH(double, factor);
    QCOMPARE(Globals::dpiFactorForLogicalDpi(dpi), factor);
}

void TestGlobalsStyle::scaleSize_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("scaled");
    QTest::newRow("1.0 keeps") << 1.0 << 420 << 420;
    // 530 * 1.25 is 662.5, and the fraction is cut off, not rounded up to 663.
    QTest::newRow("1.25 wait box width truncates") << 1.25 << 530 << 662;
    QTest::newRow("1.25 wait box height") << 1.25 << 120 << 150;
    QTest::newRow("0.75 of 1 is 0") << 0.75 << 1 << 0;
    QTest::newRow("0.75 of 100") << 0.75 << 100 << 75;
    QTest::newRow("0.85 of 1 is 0") << 0.85 << 1 << 0;
    QTest::newRow("1.75 of 99 truncates") << 1.75 << 99 << 173;
    QTest::newRow("2.0 of 220") << 2.0 << 220 << 440;
    // -3 * 1.25 is -3.75; rounding down would give -4.
    QTest::newRow("negative truncates toward zero") << 1.25 << -3 << -3;
}

void TestGlobalsStyle::scaleSize()
{
    QFETCH(double, factor);
    QFETCH(int, pixels);
    QFETCH(int, scaled);
    Globals::setDPIFactorOverride(factor);
    QCOMPARE(Globals::getDPIFactor(), factor);
    QCOMPARE(Globals::getDPIScaleSize(pixels), scaled);
}

void TestGlobalsStyle::screenFactorWithoutOverride()
{
    // The offscreen screen reports 100 logical DPI (d 1.04): with no override the factor is 1.0.
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // Guards the precondition: from 96 up to but not including 105.6 DPI the factor is 1.0. On a
    // screen outside that range the test stops here and not at a puzzling factor.
    QVERIFY(screen->logicalDotsPerInch() >= 96.0 && screen->logicalDotsPerInch() < 105.6);
    QCOMPARE(Globals::getDPIFactor(), 1.0);
    Globals::setDPIFactorOverride(1.5);
    QCOMPARE(Globals::getDPIScaleSize(100), 150);
    Globals::setDPIFactorOverride(0);
    QCOMPARE(Globals::getDPIScaleSize(100), 100);
}

void TestGlobalsStyle::scaledStyleSheet_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("message box at 1.25")
        << 1.25 << rule("BGMsgBox", 420, 220) + "\n" << rule("BGMsgBox", 525, 275) + "\n";
    QTest::newRow("text before the first rule is dropped")
        << 1.0 << "/* sizes */\n" + rule("BGAbout", 430, 200) + "\n" << rule("BGAbout", 430, 200) + "\n";
    // The values 10, 20, 30 and 40 become 12, 25, 37 and 50 and are written under fixed names in
    // the order min-width, max-width, min-height, max-height. A rule meant for this function has
    // to list its sizes in that order.
    QTest::newRow("names are not read: first four values in order")
        << 1.25 << "QWidget#X{max-height:10px;min-width:20px;a:30px;b:40px;}\n"
        << "QWidget#X{min-width:12px;max-width:25px;min-height:37px;max-height:50px;}\n";
    // auto turns into 0, and the 8 without a unit still counts as pixels and comes out as 16px.
    QTest::newRow("a value that is no number reads as 0")
        << 2.0 << "QWidget#X{min-width:auto;max-width:7px;min-height:8;max-height:9px;}"
        << "QWidget#X{min-width:0px;max-width:14px;min-height:16px;max-height:18px;}";
    QTest::newRow("two rules, selector kept whole")
        << 0.75 << rule("BGShield", 400, 200) + "\n" + rule("BGUserAdd", 400, 200) + "\n"
        << rule("BGShield", 300, 150) + "\n" + rule("BGUserAdd", 300, 150) + "\n";
    QTest::newRow("no rule at all") << 1.25 << "nothing here" << QString();
}

void TestGlobalsStyle::scaledStyleSheet()
{
    QFETCH(double, factor);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Globals::setDPIFactorOverride(factor);
    QCOMPARE(Globals::getScaledStyleSheet(text), expected);
}

void TestGlobalsStyle::supplementScaledPerFactor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("msgBoxRule");
    QTest::addColumn<QString>("waitBoxRule");
    QTest::newRow("96 dpi") << 1.0 << rule("BGMsgBox", 420, 220) << rule("BGWaitBox", 530, 120);
    QTest::newRow("120 dpi") << 1.25 << rule("BGMsgBox", 525, 275) << rule("BGWaitBox", 662, 150);
    QTest::newRow("144 dpi") << 1.5 << rule("BGMsgBox", 630, 330) << rule("BGWaitBox", 795, 180);
    QTest::newRow("192 dpi") << 2.0 << rule("BGMsgBox", 840, 440) << rule("BGWaitBox", 1060, 240);
}

void TestGlobalsStyle::supplementScaledPerFactor()
{
    QFETCH(double, factor);
    QFETCH(QString, msgBoxRule);
    QFETCH(QString, waitBoxRule);
    Globals::setDPIFactorOverride(factor);
    const QString sheet = Globals::getDPIStyleSheet();
    const QStringList lines = sheet.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The supplement has one rule per line, which is what lets the checks below look up a whole
    // rule as a list entry.
    QCOMPARE(lines.size(), 15);
    QVERIFY(lines.contains(msgBoxRule));
    QVERIFY(lines.contains(waitBoxRule));
    // At factor 1.0 scaling must give the file back unchanged. That holds as long as the resource
    // is written in exactly the form the scaler produces, with nothing ahead of its first rule.
    if (factor == 1.0)
        QCOMPARE(sheet, resourceText(supplementPath));
}

void TestGlobalsStyle::styleSheetByLanguageAndDensity_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("fontRule");
    QTest::addColumn<bool>("withSupplement");
    QTest::newRow("Simplified, 96 dpi") << 0 << 1.0 << "*{font-family:SimSun;}" << true;
    QTest::newRow("Traditional, 96 dpi") << 1 << 1.0 << "*{font-family:SimSun;}" << true;
    QTest::newRow("English, 96 dpi") << 2 << 1.0 << "*{font-family:Arial;}" << true;
    QTest::newRow("unknown language 7") << 7 << 1.0 << "*{font-family:SimSun;}" << true;
    QTest::newRow("English, 120 dpi") << 2 << 1.25 << "*{font-family:Arial;}" << true;
    // At factors below 1.0, here 0.75 and 0.85, the supplement is left out and the sheet ends with
    // the font rule.
    QTest::newRow("English, 72 dpi: no supplement") << 2 << 0.75 << "*{font-family:Arial;}" << false;
    QTest::newRow("Simplified, 91 dpi: no supplement") << 0 << 0.85 << "*{font-family:SimSun;}" << false;
}

void TestGlobalsStyle::styleSheetByLanguageAndDensity()
{
    QFETCH(int, language);
    QFETCH(double, factor);
    QFETCH(QString, fontRule);
    QFETCH(bool, withSupplement);
    Globals::languageIndex = language;
    Globals::setDPIFactorOverride(factor);

    const QString skin = resourceText(skinPath);
    QVERIFY(!skin.isEmpty());
    // The order is skin, font rule, supplement, and the skin text goes in unscaled. Between rules
    // of equal weight the later one wins, so swapping the parts could change which one takes
    // effect.
    QString expected = skin + fontRule;
    if (withSupplement)
        expected += Globals::getDPIStyleSheet();
    QCOMPARE(Globals::getStyleSheet(), expected);
}

void TestGlobalsStyle::sheetRulesKept_data()
{
    // Widgets present: a QDialog "Box" holding a QPushButton "ok" (classes with their bases).
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("kept");
    const QString a = QStringLiteral("QPushButton{color:red;}");
    const QString b = QStringLiteral("QTreeView{color:red;}");
    // Each kept rule is written with a line end after it, even where the input had none.
    QTest::newRow("listed type") << a << a + "\n";
    QTest::newRow("base class") << "QAbstractButton{x:1;}" << "QAbstractButton{x:1;}\n";
    QTest::newRow("absent type") << b << "";
    QTest::newRow("type without case") << "qpushbutton{x:1;}" << "qpushbutton{x:1;}\n";
    QTest::newRow("universal and empty type") << "*{x:1;} #ok{y:2;}" << "*{x:1;}\n#ok{y:2;}\n";
    QTest::newRow("absent object name") << "QPushButton#cancel{x:1;}" << "";
    QTest::newRow("present object name") << "QPushButton#ok:hover{x:1;}" << "QPushButton#ok:hover{x:1;}\n";
    QTest::newRow("ancestor absent") << "QWidget#Other QPushButton{x:1;}" << "";
    // The function is given sets of types and names, not the widget tree, so it can tell that Box
    // and QPushButton occur but not that one is the parent of the other.
    QTest::newRow("ancestor present") << "QDialog#Box > QPushButton{x:1;}" << "QDialog#Box > QPushButton{x:1;}\n";
    // A rule stays whole if a single selector of its list can apply; the absent QTreeView isn't
    // cut out.
    QTest::newRow("one selector of a list fits") << "QTreeView,QPushButton::menu-indicator{x:1;}"
                                                 << "QTreeView,QPushButton::menu-indicator{x:1;}\n";
    QTest::newRow("no selector of a list fits") << "QTreeView,QTabBar::tab:!selected{x:1;}" << "";
    QTest::newRow("exact class selector") << ".QPushButton{x:1;} .QSlider{y:2;}" << ".QPushButton{x:1;}\n";
    QTest::newRow("pseudo state not taken for a name") << "QPushButton:ok{x:1;}" << "QPushButton:ok{x:1;}\n";
    // Read as an object name, #x would be absent and the rule would be dropped.
    QTest::newRow("attribute value not taken for a name") << "QPushButton[name=\"#x\"]{x:1;}"
                                                          << "QPushButton[name=\"#x\"]{x:1;}\n";
    QTest::newRow("order kept, comments dropped") << "/* a */ QPushButton{x:1;} /*QTreeView{}*/ QDialog{y:2;}"
                                                  << "QPushButton{x:1;}\nQDialog{y:2;}\n";
    // The first closing brace is inside quotes; ending the rule there would break the value apart.
    QTest::newRow("brace inside a quoted value") << "QPushButton{qproperty-text:\"}\";} QTreeView{x:1;}"
                                                 << "QPushButton{qproperty-text:\"}\";}\n";
    // What does not split into rules is handed back as it came.
    QTest::newRow("open comment") << a + "/* QTreeView{}" << a + "/* QTreeView{}";
    // The QTreeView rule in b would be dropped if the sheet were filtered, so finding it in the
    // result shows that the input came back whole, with no line end added.
    QTest::newRow("unclosed rule") << b + "QTabBar{x:1;" << b + "QTabBar{x:1;";
    QTest::newRow("text after the last rule") << b + "QTabBar" << b + "QTabBar";
    QTest::newRow("nested braces") << "QTreeView{x{y:1;}}" << "QTreeView{x{y:1;}}";
    QTest::newRow("at-rule") << "@media print{QTreeView{x:1;}}" << "@media print{QTreeView{x:1;}}";
}

void TestGlobalsStyle::sheetRulesKept()
{
    QFETCH(QString, sheet);
    QFETCH(QString, kept);
    // Holds the base classes along with the widgets' own classes, since a type selector also
    // matches subclasses: a QAbstractButton rule applies to a QPushButton.
    const QSet<QString> types{QStringLiteral("QDialog"), QStringLiteral("QPushButton"),
                              QStringLiteral("QAbstractButton"), QStringLiteral("QWidget"),
                              QStringLiteral("QObject")};
    const QSet<QString> names{QStringLiteral("Box"), QStringLiteral("ok")};
    QCOMPARE(sheetRulesFor(sheet, types, names), kept);
}

// Creates a GUI application, which the screen test needs for primaryScreen().
QTEST_MAIN(TestGlobalsStyle)
#include "tst_globals_style.moc"

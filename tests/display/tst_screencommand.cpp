// Display-unit command texts and the units' serial frames.
#include <QTest>

#include "display/screencommand.h"
#include "model/screenctrlfile.h"

// Plain functions from text or numbers to a result, with no window, link or file behind them. That
// is why a main function without a GUI is enough.
class TestScreenCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
    void lines();
    void presetTextsEqualTheFile_data();
    void presetTextsEqualTheFile();
    void frames_data();
    void frames();
};

void TestScreenCommand::check_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hex");
    // The fault goes through the table as int, so the enum needs no metatype declaration.
    QTest::addColumn<int>("fault");
    const int none = int(ScreenCommand::Fault::None);
    const int notHex = int(ScreenCommand::Fault::NotHex);
    const int notPlain = int(ScreenCommand::Fault::NotPlain);
    QTest::newRow("hex pairs with blanks") << "ff ff 0A" << true << none;
    QTest::newRow("hex without blanks") << "e00a80800201011e2802" << true << none;
    QTest::newRow("empty hex") << "" << true << none;
    QTest::newRow("hex with g") << "ff gg" << true << notHex;
    QTest::newRow("hex with 0x") << "0xff" << true << notHex;
    QTest::newRow("hex with comma") << "ff,ff" << true << notHex;
    // These letters look like hex but lie outside ASCII. A test based on Unicode character classes
    // could let them through, while the check must not.
    QTest::newRow("hex with full-width digit") << QString::fromUtf8("ｆｆ") << true << notHex;
    QTest::newRow("text") << "PWR ON" << false << none;
    QTest::newRow("text with >") << "PWR>ON" << false << notPlain;
    QTest::newRow("text with <") << "<PWR" << false << notPlain;
    QTest::newRow("text with comma") << "PWR,1" << false << notPlain;
    QTest::newRow("text with tab") << "PWR\t1" << false << notPlain;
    // A carriage return inside a single text is refused, whereas lines() removes one that stands
    // at the end of a line.
    QTest::newRow("text with carriage return") << "PWR\r" << false << notPlain;
}

void TestScreenCommand::check()
{
    QFETCH(QString, text);
    QFETCH(bool, hex);
    QFETCH(int, fault);
    QCOMPARE(int(ScreenCommand::check(text, hex)), fault);
}

void TestScreenCommand::lines()
{
    // The empty line is dropped and the carriage return goes with its line break, leaving "aa" and
    // "bb". Empty text gives an empty list, not a list with one blank entry.
    QCOMPARE(ScreenCommand::lines("aa\n\nbb\r\n"), (QStringList{"aa", "bb"}));
    QCOMPARE(ScreenCommand::lines(""), QStringList());
}

void TestScreenCommand::presetTextsEqualTheFile_data()
{
    QTest::addColumn<int>("protocol");
    // Rows 0 to 16 are the presets. 17, the place of the custom protocol, and -1 lie outside on
    // either side and must yield empty text.
    for (int p = 0; p < 17; ++p)
        QTest::addRow("%d", p) << p;
    QTest::newRow("outside") << 17;
    QTest::newRow("negative") << -1;
}

void TestScreenCommand::presetTextsEqualTheFile()
{
    QFETCH(int, protocol);
    const QList<ScreenCtrlFile::Preset> &presets = ScreenCtrlFile::factoryPresets();
    // The range is checked before at(), which may not be called with an index outside the list.
    const QString open = protocol >= 0 && protocol < presets.size() ? presets.at(protocol).openCmd : QString();
    const QString close = protocol >= 0 && protocol < presets.size() ? presets.at(protocol).closeCmd : QString();
    QCOMPARE(ScreenCommand::presetText("open", protocol), open);
    QCOMPARE(ScreenCommand::presetText("close", protocol), close);
    // Only "close" selects the closing command; an unknown action word is treated like "open".
    QCOMPARE(ScreenCommand::presetText("anything", protocol), open);
}

void TestScreenCommand::frames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("hex");
    // The value takes a single byte, the fourth: 300 is cut to 300 - 256 = 44, which is 2c. The
    // frame is filled up with ff to eight bytes.
    QTest::newRow("select unit 300") << UnitFrame::function(UnitFrame::SelectUnit, quint8(300))
                                     << QByteArray("8074192cffffffff");
    QTest::newRow("strength 100") << UnitFrame::function(UnitFrame::FogStrength, 100) << QByteArray("80746464ffffffff");
    QTest::newRow("strength 0") << UnitFrame::function(UnitFrame::FogStrength, 0) << QByteArray("80746400ffffffff");
    // Without a value the fourth byte stays ff, which keeps it apart from an explicit 0 as in the
    // row above.
    QTest::newRow("screen off") << UnitFrame::function(UnitFrame::ScreenOff) << QByteArray("807440ffffffffff");
    QTest::newRow("exit key") << UnitFrame::key(0xB8, 0x33) << QByteArray("8089b83301ffffff");
}

void TestScreenCommand::frames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, hex);
    QCOMPARE(frame.toHex(), hex);
}

QTEST_GUILESS_MAIN(TestScreenCommand)
#include "tst_screencommand.moc"

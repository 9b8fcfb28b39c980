#include <QTest>

#include "model/globals.h"
#include "model/wallnames.h"
#include "resources/resources.h"
#include "tests/support/storesnapshot.h"

#include <QTranslator>

namespace {

// Simplified Chinese for the two words of the default names.
class SimplifiedChinese : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        if (qstrcmp(source, "Channel ") == 0)
            return QString::fromUtf8("输入通道 ");
        if (qstrcmp(source, "VideoWall") == 0)
            return QString::fromUtf8("拼接墙");
        if (qstrcmp(source, "Monitor") == 0)
            return QString::fromUtf8("监视器");
        if (qstrcmp(source, "Matrix") == 0)
            return QString::fromUtf8("矩阵");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestStoreServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void hexText_data();
    void hexText();
    void cbdAreas();
    void switchers();
    void channelNamesToEnglish();
    void wallNamesToChinese();
    void wallNamesStoredWithoutLanguage_data();
    void wallNamesStoredWithoutLanguage();
    void matrixInputNamesFollowTheCatalogue_data();
    void matrixInputNamesFollowTheCatalogue();
    void typedNamesStayInEveryLanguage_data();
    void typedNamesStayInEveryLanguage();
};

void TestStoreServices::init()
{
    StoreSnapshot::clearStore();
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
}

void TestStoreServices::hexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("pairs with blanks") << "ff 01 0a" << QByteArray::fromHex("ff010a");
    QTest::newRow("odd digit at the end") << "ff0" << QByteArray::fromHex("ff");
    QTest::newRow("blank inside the first pair") << "1 23" << QByteArray();
    QTest::newRow("lone digit after a blank") << "12 3" << QByteArray::fromHex("12");
    QTest::newRow("no hexadecimal letters") << "xy" << QByteArray();
    QTest::newRow("upper and lower case together") << "0A0b" << QByteArray::fromHex("0a0b");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("leading and double blanks") << " ff  01 " << QByteArray::fromHex("ff01");
    QTest::newRow("stops at the first bad pair") << "12zz34" << QByteArray::fromHex("12");
    QTest::newRow("power command") << "e00a80800201011e2802" << QByteArray::fromHex("e00a80800201011e2802");
}

void TestStoreServices::hexText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Globals::hexTextToBytes(text), bytes);
}

void TestStoreServices::cbdAreas()
{
    Globals::setCBDInfoInit(1, 2);
    QCOMPARE(Globals::getCBDInfoCount(1), 2);
    const CBDInfo a = Globals::getCBDInfo(1, 0);
    const CBDInfo b = Globals::getCBDInfo(1, 1);
    QCOMPARE(a.name, QString("Area 1"));
    QCOMPARE(b.name, QString("Area 2"));
    QCOMPARE((QList<int>{a.boardInput[0], a.boardInput[3], b.boardInput[0], b.boardInput[3]}),
             (QList<int>{1, 4, 5, 8}));
    QCOMPARE(a.ringIn[0], 32);
    QCOMPARE(b.ringIn[0], 31);
    QCOMPARE(b.boardId, 1);
    QCOMPARE(a.levelMask, 15);
    QVERIFY(!a.used);

    Globals::setCBDInfoUsed(1, 1, true);
    Globals::setCBDInfoWindow(1, 1, 7);
    QVERIFY(Globals::getCBDInfo(1, 1).used);
    QCOMPARE(Globals::getCBDInfo(1, 1).window, 7);
    CBDInfo c = a;
    c.name = "Desk";
    Globals::setCBDInfo(1, 0, c);
    QCOMPARE(Globals::getCBDInfo(1, 0).name, QString("Desk"));

    // Rebuilding replaces the areas; other walls keep theirs.
    Globals::setCBDInfoInit(1, 1);
    QCOMPARE(Globals::getCBDInfoCount(1), 1);
    QCOMPARE(Globals::getCBDInfo(1, 0).name, QString("Area 1"));
    QCOMPARE(Globals::getCBDInfoCount(0), 0);
}

void TestStoreServices::switchers()
{
    Globals::setSwitcherInfoInit(0, 3, 11, 12, 13, 14, 15, 16);
    QCOMPARE(Globals::getSwitcherInfoCount(0), 3);
    const SwitcherInfo s = Globals::getSwitcherInfo(0, 2);
    QCOMPARE(s.id, 2);
    QCOMPARE(s.name, QString("Switcher 3"));
    QCOMPARE(s.switcherOn, 1);
    QCOMPARE((QList<int>{s.ringIn, s.triggerInputCh, s.triggerOutputCh, s.prepareChannel, s.curDisplayCh,
                         s.switcherBoardId}),
             (QList<int>{11, 12, 13, 14, 15, 16}));
    Globals::setSwitcherUsed(0, 2, true);
    Globals::setSwitcherWindow(0, 2, 4);
    QVERIFY(Globals::getSwitcherInfo(0, 2).used);
    QCOMPARE(Globals::getSwitcherInfo(0, 2).window, 4);
    Globals::setSwitcherInfoInit(0, 0, 0, 0, 0, 0, 0, 0);
    QCOMPARE(Globals::getSwitcherInfoCount(0), 0);
}

void TestStoreServices::channelNamesToEnglish()
{
    currSWallIndex = 1;
    auto rename = [](int wall, int channel, const QString &name) {
        InputInfo in = Globals::getInputInfo(wall, channel);
        in.name = name;
        Globals::setInputInfoItem(wall, channel, in);
    };
    rename(1, 0, QString::fromUtf8("输入通道 3"));
    rename(1, 1, QString::fromUtf8("通道名稱 1"));
    rename(1, 2, "Channel");
    rename(1, 3, "Lobby 2");
    rename(1, 4, "Channel 9");
    rename(0, 0, QString::fromUtf8("输入通道 1"));

    Globals::setDefaultNameTranslate();
    QCOMPARE(Globals::getInputInfo(1, 0).name, QString("Channel 1"));
    QCOMPARE(Globals::getInputInfo(1, 1).name, QString("Channel 2"));
    QCOMPARE(Globals::getInputInfo(1, 2).name, QString("Channel"));
    QCOMPARE(Globals::getInputInfo(1, 3).name, QString("Lobby 2"));
    QCOMPARE(Globals::getInputInfo(1, 4).name, QString("Channel 9"));
    // Only the current wall's channels are renamed.
    QCOMPARE(Globals::getInputInfo(0, 0).name, QString::fromUtf8("输入通道 1"));
    currSWallIndex = 0;
}

void TestStoreServices::wallNamesToChinese()
{
    Globals::setWallName(0, "VideoWall 7");
    Globals::setWallName(1, "Lobby wall");
    // The page names an English start gave the monitor and matrix records.
    Globals::setWallName(2, "Monitor");
    Globals::setWallName(3, "Matrix");
    SimplifiedChinese translator;
    QCoreApplication::installTranslator(&translator);
    Globals::setDefaultNameTranslate();

    // Stored in the source language, shown in the chosen one.
    QCOMPARE(Globals::getWallInfo(0).name, QString("VideoWall 7"));
    QCOMPARE(Globals::getWallInfo(1).name, QString("Lobby wall"));
    QCOMPARE(Globals::getWallInfo(2).name, QString("Monitor"));
    QCOMPARE(Globals::getWallInfo(3).name, QString("Matrix"));
    QStringList shown;
    for (int i = 0; i < 4; ++i)
        shown << WallNames::shown(Globals::getWallInfo(i).name, i);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, (QStringList{QString::fromUtf8("拼接墙 1"), "Lobby wall", QString::fromUtf8("监视器"),
                                 QString::fromUtf8("矩阵")}));
    QCOMPARE(Globals::getInputInfo(0, 4).name, QString::fromUtf8("输入通道 5"));

    // A name the operator typed stays as typed.
    Globals::setWallName(2, "Monitor room");
    QCoreApplication::installTranslator(&translator);
    Globals::setDefaultNameTranslate();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(Globals::getWallInfo(2).name, QString("Monitor room"));
}

namespace {
bool loadCatalogue(QTranslator &t, const QString &catalogue)
{
    return t.load(QStringLiteral(":/Translation/Translation/%1.qm").arg(catalogue));
}

// The default names of two walls and the two pages as each catalogue words them.
QStringList defaultNames(const QString &catalogue)
{
    if (catalogue == QLatin1String("Simplified"))
        return {QString::fromUtf8("拼接墙 1"), QString::fromUtf8("拼接墙 2"), QString::fromUtf8("监视器"),
                QString::fromUtf8("矩阵")};
    if (catalogue == QLatin1String("Traditional"))
        return {QString::fromUtf8("拼接牆 1"), QString::fromUtf8("拼接牆 2"), QString::fromUtf8("監視器"),
                QString::fromUtf8("矩陣")};
    return {"VideoWall 1", "VideoWall 2", "Monitor", "Matrix"};
}
} // namespace

void TestStoreServices::wallNamesStoredWithoutLanguage_data()
{
    QTest::addColumn<QString>("madeIn");  // the catalogue of the run that built the names
    QTest::addColumn<QString>("shownIn"); // the catalogue of the next start
    QTest::addColumn<bool>("olderFile");  // the names as an older run stored them, in its language
    for (const bool older : {false, true}) {
        const char *kind = older ? ", older file" : "";
        for (const char *made : {"English", "Simplified", "Traditional"}) {
            for (const char *next : {"English", "Simplified", "Traditional"})
                QTest::addRow("%s, then %s%s", made, next, kind) << made << next << older;
        }
    }
}

// The default names of the walls and pages, built under one catalogue, read at the next start
// under another: the store holds the source names, and the names shown follow the catalogue
// of the start. A file of an older run holding the names in its language reads the same.
void TestStoreServices::wallNamesStoredWithoutLanguage()
{
    QFETCH(QString, madeIn);
    QFETCH(QString, shownIn);
    QFETCH(bool, olderFile);
    initResources();
    QTranslator made;
    QVERIFY(loadCatalogue(made, madeIn));
    QCoreApplication::installTranslator(&made);
    Globals::setGlobalsInfoInit(true, false);
    QCoreApplication::removeTranslator(&made);
    QCOMPARE(Globals::workinfo.size(), 4);
    if (olderFile) {
        for (int i = 0; i < 4; ++i)
            Globals::setWallName(i, defaultNames(madeIn).at(i));
    }

    QTranslator next;
    QVERIFY(loadCatalogue(next, shownIn));
    QCoreApplication::installTranslator(&next);
    Globals::setDefaultNameTranslate();
    QStringList stored;
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        stored << Globals::getWallInfo(i).name;
        shown << WallNames::shown(Globals::getWallInfo(i).name, i);
    }
    QCoreApplication::removeTranslator(&next);
    QCOMPARE(stored, defaultNames("English"));
    QCOMPARE(shown, defaultNames(shownIn));
}

void TestStoreServices::matrixInputNamesFollowTheCatalogue_data()
{
    QTest::addColumn<QString>("madeIn");
    QTest::addColumn<QString>("shownIn");
    QTest::addColumn<QString>("word");
    QTest::newRow("English to Traditional") << "English" << "Traditional" << QString::fromUtf8("通道 ");
    QTest::newRow("English to Simplified") << "English" << "Simplified" << QString::fromUtf8("通道 ");
    QTest::newRow("Traditional to English") << "Traditional" << "English" << "Channel ";
}

// The default names of the matrix's inputs, made under one catalogue, read in the language of
// the next start; a name the operator gave stays.
void TestStoreServices::matrixInputNamesFollowTheCatalogue()
{
    QFETCH(QString, madeIn);
    QFETCH(QString, shownIn);
    QFETCH(QString, word);
    initResources();
    QTranslator made;
    QVERIFY(loadCatalogue(made, madeIn));
    QCoreApplication::installTranslator(&made);
    Globals::setMatrixInputInit(4);
    QCoreApplication::removeTranslator(&made);
    InputInfo named = Globals::getMatrixInputInfo(2);
    named.name = QStringLiteral("Lobby camera");
    Globals::setMatrixInputInfo(2, named);

    QTranslator shown;
    QVERIFY(loadCatalogue(shown, shownIn));
    QCoreApplication::installTranslator(&shown);
    Globals::setDefaultNameTranslate();
    QCoreApplication::removeTranslator(&shown);
    QStringList names;
    for (int i = 0; i < Globals::getMatrixInputCount(); ++i)
        names << Globals::getMatrixInputInfo(i).name;
    QCOMPARE(names, (QStringList{word + "1", word + "2", "Lobby camera", word + "4"}));
}

void TestStoreServices::typedNamesStayInEveryLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    const QString typedChinese = QString::fromUtf8("拼接墙 大厅");
    QTest::newRow("a Chinese typed name under English") << typedChinese << "English" << typedChinese << typedChinese;
    QTest::newRow("an English typed name under Chinese")
        << "VideoWall Lobby" << "Simplified" << "VideoWall Lobby" << "VideoWall Lobby";
    QTest::newRow("a default under Chinese") << "VideoWall 1" << "Simplified" << "VideoWall 1"
                                             << QString::fromUtf8("拼接墙 1");
    QTest::newRow("a Chinese default under English") << QString::fromUtf8("拼接墙 5") << "English" << "VideoWall 1"
                                                     << "VideoWall 1";
}

// Wall 0's name as stored and as shown under a catalogue: a default name (a wall word and a number)
// follows the language and the wall's place; a name the operator typed stays as typed, also one
// that starts with a wall word.
void TestStoreServices::typedNamesStayInEveryLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, catalogue);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    initResources();
    QTranslator translator;
    QVERIFY(loadCatalogue(translator, catalogue));
    QCoreApplication::installTranslator(&translator);
    const QString storedNow = WallNames::source(name, 0);
    const QString shownNow = WallNames::shown(name, 0);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(storedNow, stored);
    QCOMPARE(shownNow, shown);
}

QTEST_GUILESS_MAIN(TestStoreServices)
#include "tst_storeservices.moc"

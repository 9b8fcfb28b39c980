/*
 * Pins the fixed tables behind Constants, so that an edit to a list, a preset or a command string
 * shows up as a failed comparison. Short lists are compared whole, while presets, screen entries
 * and chassis entries are checked row by row: a _data slot streams the expected values with their
 * index, and the slot of the same name reads the table at that index. Those slots also check the
 * table's size, so an appended entry fails too. Number lookups are tried outside their range, and
 * split names are read with and without a translator.
 */
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "model/constants.h"

class TestConstants : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shortLists();
    void splitModeNamesFollowLanguage();
    void virtualAdapters_data();
    void virtualAdapters();
    void windowColours();
    void presetRows_data();
    void presetRows();
    void presetLists();
    void screenFactories_data();
    void screenFactories();
    void builtinChassis_data();
    void builtinChassis();
};

void TestConstants::shortLists()
{
    QCOMPARE(Constants::baudRateList(), QStringList({"9600", "19200", "115200"}));
    QCOMPARE(Constants::baudRateListFull(),
             QStringList({"9600", "14400", "19200", "38400", "56000", "57600", "115200"}));
    QCOMPARE(Constants::refreshRateList(), QStringList({"60Hz", "120Hz"}));
    // Position matters here: the same icon may stand at several indexes, as source_hdmi.png does
    // at 4, 9 and 10, so the list can't be shortened by removing duplicates.
    QCOMPARE(Constants::sourceIconList(),
             QStringList({":/image/image/source_vga.png", ":/image/image/source_av.png",
                          ":/image/image/source_ypbpr.png", ":/image/image/source_dvi.png",
                          ":/image/image/source_hdmi.png", ":/image/image/source_sdi.png",
                          ":/image/image/source_svideo.png", ":/image/image/source_ipstream.png",
                          ":/image/image/source_dp.png", ":/image/image/source_hdmi.png",
                          ":/image/image/source_hdmi.png", ":/image/image/Connection.png",
                          ":/image/image/Disconnect.png", ":/image/image/Link.png"}));
    QCOMPARE(Constants::resolutionNameList(),
             QStringList({"1920*1080@60", "1280*720@60", "1024*768@60", "1280*800@60",
                          "1280*1024@60", "1360*768@60", "1400*1050@60", "1400*900@60",
                          "1600*900@60", "1600*1200@60", "1920*1200@60"}));
    // The mixed case is part of the expected value. 00:1c:14 is the one entry with a lower-case
    // letter, and the adapter rows below depend on it.
    QCOMPARE(Constants::virtualMacPrefixes(),
             QStringList({"00:05:69", "00:0C:29", "00:50:56", "00:1c:14", "00:1C:42", "00:03:FF",
                          "00:0F:4B", "00:16:3E", "08:00:27"}));
}

// Stands in for the English catalogue, which renders mode 3 differently.
class EnglishSplitNames : public QTranslator
{
public:
    // No catalogue file is loaded, so the base class would report an empty translator; false makes
    // installTranslator treat this one as having content.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Just this pair of context and source text is translated, so the test also fixes that the
        // mode names are looked up under the QObject context.
        if (qstrcmp(context, "QObject") == 0 && qstrcmp(source, "(Four Split)") == 0)
            return QStringLiteral("2X2 SPLIT");
        // A null string means that no translation was found. Qt then falls back to the source
        // text, which is why the other three names stay as they are.
        return QString();
    }
};

void TestConstants::splitModeNamesFollowLanguage()
{
    const QStringList source{"(Single)", "(H Split)", "(V Split)", "(Four Split)"};
    QCOMPARE(Constants::splitModeNames(), source);

    // A failed comparison below returns early and skips the removal; QTranslator's destructor then
    // takes the object out of the application.
    EnglishSplitNames english;
    QCoreApplication::installTranslator(&english);
    // Reading again after installing, and once more after removing, shows that the names aren't
    // fixed by the first call.
    QCOMPARE(Constants::splitModeNames(),
             QStringList({"(Single)", "(H Split)", "(V Split)", "2X2 SPLIT"}));
    QCOMPARE(Constants::splitModeName(3), QStringLiteral("2X2 SPLIT"));
    QCoreApplication::removeTranslator(&english);

    QCOMPARE(Constants::splitModeName(3), QStringLiteral("(Four Split)"));
    QCOMPARE(Constants::splitModeName(4), QString());
    QCOMPARE(Constants::splitModeName(-1), QString());
}

void TestConstants::virtualAdapters_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isVirtual");
    QTest::newRow("virtualbox") << "08:00:27:12:34:56" << true;
    QTest::newRow("vmware") << "00:50:56:C0:00:08" << true;
    QTest::newRow("lower-case prefix as listed") << "00:1c:14:00:00:01" << true;
    // Differs from the row above only in the case of one letter, which shows that the comparison
    // is case-sensitive.
    QTest::newRow("upper case of a lower-case prefix") << "00:1C:14:00:00:01" << false;
    QTest::newRow("lower case of an upper-case prefix") << "00:0c:29:00:00:01" << false;
    // 08:00:27 stands in this address from the fourth character on, so a search anywhere in the
    // text would report it as virtual.
    QTest::newRow("prefix past the first eight characters") << "AA:08:00:27:00:01" << false;
    QTest::newRow("ordinary card") << "3C:52:82:11:22:33" << false;
    QTest::newRow("empty") << "" << false;
}

void TestConstants::virtualAdapters()
{
    QFETCH(QString, address);
    QFETCH(bool, isVirtual);
    QCOMPARE(Constants::isVirtualAdapter(address), isVirtual);
}

void TestConstants::windowColours()
{
    const QStringList &plain = Constants::windowColorList();
    const QStringList &alpha = Constants::windowColorListAlpha();
    QCOMPARE(plain.size(), 159);
    QCOMPARE(alpha.size(), 159);

    const QList<QPair<int, QString>> plainRows{{0, "#A0BF7C"}, {1, "#DCCD85"}, {2, "#DCEEB4"},
                                               {3, "#DCCDB7"}, {4, "#dcf2ec"}, {156, "#DC8080"},
                                               {157, "#FFFFFF"}, {158, "#dcbdb6"}};
    for (const auto &row : plainRows)
        QCOMPARE(plain.at(row.first), row.second);
    const QList<QPair<int, QString>> alphaRows{
        {0, "#DCBDB66B"}, {1, "#DCEEC591"}, {2, "#DCEEB422"}, {3, "#DCD2F0F4"},
        {4, "#dcf2ecde"}, {156, "#DC808080"}, {157, "#DCFFFFFF"}, {158, "#dcbdb66b"}};
    for (const auto &row : alphaRows)
        QCOMPARE(alpha.at(row.first), row.second);

    const QRegularExpression plainForm(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    // Qt reads nine-character colours as #AARRGGBB, so the fixed DC at the front is the alpha
    // byte, 220 of 255, in either letter case.
    const QRegularExpression alphaForm(QStringLiteral("^#(DC|dc)[0-9A-Fa-f]{6}$"));
    int truncated = 0;
    for (int i = 0; i < 159; ++i) {
        QVERIFY2(plainForm.match(plain.at(i)).hasMatch(), qPrintable(plain.at(i)));
        QVERIFY2(alphaForm.match(alpha.at(i)).hasMatch(), qPrintable(alpha.at(i)));
        QVERIFY(QColor(plain.at(i)).isValid());
        QVERIFY(QColor(alpha.at(i)).isValid());
        // Counts the rows where the plain entry is the alpha entry without its last two digits.
        // Row 2 counts, since #DCEEB422 cut to seven characters is #DCEEB4; row 157 doesn't, as
        // #DCFFFF is not #FFFFFF.
        if (plain.at(i) == alpha.at(i).left(7))
            ++truncated;
    }
    // The other 23 rows hold plain values of their own, so the plain table can't be generated by
    // cutting the alpha one.
    QCOMPARE(truncated, 136);
    QCOMPARE(QSet<QString>(plain.begin(), plain.end()).size(), 159);

    QCOMPARE(Constants::windowColor(2), QStringLiteral("#DCEEB4"));
    QCOMPARE(Constants::windowColorAlpha(158), QStringLiteral("#dcbdb66b"));
    // Channels past the table get the neutral colour instead of a read past the end.
    QCOMPARE(Constants::windowColor(159), QStringLiteral("#FFFFFF"));
    // #FFFFFF is also the regular entry at 157, so the result alone doesn't tell a caller that the
    // index was out of range.
    QCOMPARE(Constants::windowColor(-1), QStringLiteral("#FFFFFF"));
    QCOMPARE(Constants::windowColorAlpha(500), QStringLiteral("#DCFFFFFF"));
}

void TestConstants::presetRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("numbers"); // code, then the ten timing numbers
    QTest::addColumn<double>("refresh");

    struct R { const char *name; QList<int> numbers; double refresh; };
    // Rows stand in table order, and that position, not the code, is the index for the lookup. For
    // the first twelve rows the code is the index plus one; after that they part ways, with code
    // 15 at index 12 and code 31 at index 13.
    const R rows[] = {
        {"1920x1080 60.00Hz", {1, 2200, 1920, 192, 44, 0, 1125, 1080, 42, 6, 0}, 60},
        {"1280x720 60.00Hz", {2, 1650, 1280, 260, 40, 1, 750, 720, 25, 5, 0}, 60},
        {"1024x768 60.00Hz", {3, 1344, 1024, 296, 136, 0, 806, 768, 35, 6, 1}, 60},
        {"1280x800 60.00Hz", {4, 1440, 1280, 112, 32, 0, 832, 800, 20, 6, 1}, 60},
        {"1280x1024 60.00Hz", {5, 1440, 1280, 112, 32, 0, 832, 800, 20, 6, 1}, 60},
        {"1360x768 60.00Hz", {6, 1792, 1360, 378, 113, 0, 795, 768, 24, 6, 1}, 60},
        {"1400x1050 60.00Hz", {7, 1792, 1360, 378, 113, 0, 795, 768, 24, 6, 1}, 60},
        {"1440x900 60.00Hz", {8, 1792, 1360, 378, 113, 0, 795, 768, 24, 6, 1}, 60},
        {"1600x900 60.00Hz", {9, 1792, 1360, 378, 113, 0, 795, 768, 24, 6, 1}, 60},
        {"1600x1200 60.00Hz", {10, 1792, 1360, 378, 113, 0, 795, 768, 24, 6, 1}, 60},
        {"1680x1050 60.00Hz", {11, 1792, 1360, 378, 113, 0, 795, 768, 24, 6, 1}, 60},
        {"1920x1200 60.00Hz", {12, 2080, 1920, 192, 44, 1, 1235, 1200, 42, 6, 1}, 60},
        {"2048x768 60.00Hz", {15, 2688, 2048, 352, 112, 0, 795, 768, 23, 3, 1}, 60},
        {"1536x1280 60.00Hz", {31, 1540, 1536, 80, 32, 0, 1275, 1280, 14, 10, 0}, 60},
        {"1920x768 60.00Hz", {32, 2200, 1920, 192, 44, 0, 795, 768, 23, 3, 1}, 60},
        {"2560x768 60.00Hz", {34, 2720, 2560, 112, 32, 0, 795, 768, 23, 3, 1}, 60},
        {"3072x768 60.00Hz", {35, 3200, 3072, 88, 32, 1, 795, 768, 23, 3, 0}, 60},
        {"2048x1080 60.00Hz", {36, 2208, 2048, 80, 32, 0, 1111, 1080, 18, 10, 0}, 60},
        {"2560x1080 30.00Hz", {37, 2720, 2560, 112, 32, 0, 1099, 1080, 16, 5, 0}, 30},
        {"3500x1080 30.00Hz", {38, 3664, 3500, 88, 32, 0, 1099, 1080, 16, 5, 0}, 30},
        {"4000x1080 30.00Hz", {39, 4094, 4000, 88, 32, 0, 1099, 1080, 16, 5, 0}, 30},
        {"1080x1920 60.00Hz", {40, 1240, 1080, 80, 32, 0, 1975, 1920, 14, 10, 0}, 60},
        {"1280x720 120.00Hz", {98, 1648, 1280, 264, 40, 0, 750, 720, 25, 5, 0}, 120},
        {"1024x768 120.00Hz", {99, 1408, 1024, 304, 112, 1, 823, 768, 52, 3, 0}, 120},
        {"1280x800 120.00Hz", {100, 1440, 1280, 48, 32, 1, 847, 800, 42, 6, 0}, 120},
    };
    int i = 0;
    for (const R &r : rows) {
        QTest::newRow(r.name) << i << QString::fromLatin1(r.name) << r.numbers << r.refresh;
        ++i;
    }
}

void TestConstants::presetRows()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QList<int>, numbers);
    QFETCH(double, refresh);
    QCOMPARE(Constants::panelPresets().size(), 25);
    const PanelInfo &p = Constants::panelPresets().at(row);
    QCOMPARE(p.name, name);
    // Collects the fields in the order of the numbers column, the code first, then five horizontal
    // and five vertical values, so that one comparison covers all eleven.
    const QList<int> got{p.resolutionCode, p.hTotal, p.hActive, p.hSyncBack, p.hSync, p.hFlag,
                         p.vTotal, p.vActive, p.vSyncBack, p.vSync, p.vFlag};
    QCOMPARE(got, numbers);
    QCOMPARE(double(p.refresh), refresh);
}

static QList<int> codesOf(const QList<PanelInfo> &list)
{
    QList<int> codes;
    for (const PanelInfo &p : list)
        codes << p.resolutionCode;
    return codes;
}

void TestConstants::presetLists()
{
    const QList<PanelInfo> full = Constants::pixelPresetsFull();
    // The extra parentheses keep the commas inside the braces from being taken as further macro
    // arguments. The list ends 98, 99, 100, 40, 31, so its order isn't that of the preset table,
    // where 31 and 40 come before 98.
    QCOMPARE(codesOf(full), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 98, 99, 100, 40, 31}));
    QCOMPARE(full.at(16).name, QStringLiteral("1536x1280 60.00Hz"));
    QCOMPARE(full.at(16).resolutionCode, 31);

    const QList<PanelInfo> standard = Constants::pixelPresetsStandard();
    QCOMPARE(codesOf(standard),
             (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 32, 15, 34, 35, 36, 37, 38, 39}));

    // Code 5 shows the 1280x1024 name with the timing numbers of 1280x800.
    const PanelInfo five = full.at(4);
    QCOMPARE(five.name, QStringLiteral("1280x1024 60.00Hz"));
    // A copy of the code 4 entry, given the name and code of the other one, so that equality then
    // rests on the remaining fields.
    PanelInfo eight = full.at(3);
    eight.name = five.name;
    eight.resolutionCode = five.resolutionCode;
    QVERIFY(five == eight);
}

void TestConstants::screenFactories_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("openCmd");
    QTest::addColumn<QString>("closeCmd");
    const char *const rows[][3] = {
        {"长虹", "e00a80800201011e2802", "e00a80800201011e2801"},
        {"中达", "02042a2a504f4603", "02042a2a504f4e03"},
        {"数字芯王牌", "d5eeb01001a8", "d5eeb01001a8"},
        {"三星460UX协议", "aa11fe010110", "aa11fe010111"},
        {"台达屏幕协议", "02042a2a504f4603", "02042a2a504f4e03"},
        {"三菱", "3030765020300d", "3030765020310d"},
        {"王牌", "d5119e1000aa", "d5119e1001aa"},
        {"DLP", "0214b0040034020100ff", "0214b0040034020000fe"},
        {"大道(DLP)",
         "4a203939203939393920323138343520323138343520323138343520353534333820300d",
         "4a203939203939393920343336393020343336393020343336393020353534333820310d"},
        {"嘉河", "", ""},
        {"晶日盛", "", ""},
        {"河南康威", "", ""},
        {"LCD", "", ""},
        {"康冠科技", "", ""},
        {"等离子", "", ""},
        {"绿能彩屏", "", ""},
        {"三星原装", "", ""},
    };
    for (int i = 0; i < int(sizeof rows / sizeof rows[0]); ++i) {
        // The names hold UTF-8 bytes, which fromLatin1 would turn into garbled text. The tag is
        // just the row number, the same as the table index.
        QTest::addRow("%d", i) << i << QString::fromUtf8(rows[i][0]) << QString::fromUtf8(rows[i][1])
                               << QString::fromUtf8(rows[i][2]);
    }
}

void TestConstants::screenFactories()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, openCmd);
    QFETCH(QString, closeCmd);
    QCOMPARE(Constants::screenFactoryList().size(), 17);
    const Constants::ScreenFactory &f = Constants::screenFactoryList().at(row);
    QCOMPARE(f.name, name);
    // From index 9 on both commands are empty. QString equality doesn't tell empty from null, so
    // either form in the table passes.
    QCOMPARE(f.openCmd, openCmd);
    QCOMPARE(f.closeCmd, closeCmd);
}

void TestConstants::builtinChassis_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("channels");
    // Channels alone don't identify an entry: indexes 4 and 9 share 49 to 52, and 5 and 10 share
    // 89 to 92. The two 2U entries fill two slots and leave the other two at 0.
    const QList<QPair<QString, QList<int>>> rows{
        {"2U 2Wins-1", {9, 10, 0, 0}},       {"2U 2Wins-2", {13, 14, 0, 0}},
        {"3U 2Wins", {25, 26, 27, 28}},      {"4U 2Wins", {17, 18, 19, 20}},
        {"6.5U 2Wins", {49, 50, 51, 52}},    {"11U 2Wins", {89, 90, 91, 92}},
        {"20U 2Wins", {165, 166, 167, 168}}, {"2.5U 4Wins", {21, 22, 23, 24}},
        {"4U 4Wins", {41, 42, 43, 44}},      {"6.5U 4Wins", {49, 50, 51, 52}},
        {"11U 4Wins", {89, 90, 91, 92}},
    };
    for (int i = 0; i < rows.size(); ++i)
        QTest::addRow("%d", i) << i << rows[i].first << rows[i].second;
}

void TestConstants::builtinChassis()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QList<int>, channels);
    QCOMPARE(Constants::builtinBackboards().size(), 11);
    const BackboardInfo &b = Constants::builtinBackboards().at(index);
    QCOMPARE(b.backboardName, name);
    QCOMPARE((QList<int>{b.backboardCh[0], b.backboardCh[1], b.backboardCh[2], b.backboardCh[3]}),
             channels);
}

// QColor is a value class and needs no GUI application; the core application this macro creates is
// what the translator is installed into. The .moc include is required because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestConstants)
#include "tst_constants.moc"

/*
 * Feeds literal reply texts and raw readings to the ReplyText functions and compares each result
 * with the value written beside it. Qt Test runs a _data slot before the slot of the same name,
 * then calls that slot once per row, so column names and types have to match the QFETCH lines.
 */
#include <QTest>

#include "link/replytext.h"

// Cutting reply texts into keyed frames and reading the temperature reply.
class tst_ReplyText : public QObject
{
    Q_OBJECT

private slots:
    void splitFrames_data();
    void splitFrames();
    void temperatureFields_data();
    void temperatureFields();
    void temperatureCelsius_data();
    void temperatureCelsius();
};

void tst_ReplyText::splitFrames_data()
{
    QTest::addColumn<QString>("text");
    // Each frame as "key|field0|field1..."
    QTest::addColumn<QStringList>("frames");

    QTest::newRow("one frame") << "<inputstate,3,1>" << QStringList{"inputstate|3|1"};
    QTest::newRow("two frames, text after the last > ignored")
        << "<winid,1><webcurrensplit,1,2>tail" << QStringList{"winid|1", "webcurrensplit|1|2"};
    QTest::newRow("empty fields kept") << "<webmode,1,,2,>" << QStringList{"webmode|1||2|"};
    // Each > closes a section, so the first two give frames with an empty key and no fields.
    QTest::newRow("empty sections count") << ">><winid>" << QStringList{"", "", "winid"};
    QTest::newRow("no > at all") << "<winid,1" << QStringList{};
    QTest::newRow("empty text") << "" << QStringList{};
    QTest::newRow("stray < inside removed") << "<a<b,1>" << QStringList{"ab|1"};
    QTest::newRow("key only") << "<winid>" << QStringList{"winid"};
}

void tst_ReplyText::splitFrames()
{
    QFETCH(QString, text);
    QFETCH(QStringList, frames);
    QStringList got;
    // A frame without fields joins to its bare key, while a single empty field leaves a trailing
    // bar, so the two stay distinct.
    for (const ReplyText::Frame &f : ReplyText::splitFrames(text))
        got.append((QStringList{f.key} + f.fields).join(QLatin1Char('|')));
    QCOMPARE(got, frames);
}

void tst_ReplyText::temperatureFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("reply") << "<temperature,0,550>" << true << QStringList{"0", "550"};
    QTest::newRow("only the first frame") << "<temperature,0,600><winid,1>" << true
                                          << QStringList{"0", "600"};
    QTest::newRow("inside another frame") << "<webmode,1,temperature>" << false << QStringList{};
    QTest::newRow("no < at all") << "temperature,0,550" << false << QStringList{};
    QTest::newRow("key only") << "<temperature>" << true << QStringList{};
}

void tst_ReplyText::temperatureFields()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(QStringList, fields);
    QVERIFY(ReplyText::mentionsTemperature(text));
    // The sentinel shows both outcomes: a refused text leaves the caller's list as it was, and a
    // taken one replaces the content, even with an empty list.
    QStringList got{"untouched"};
    QCOMPARE(ReplyText::temperatureFields(text, got), taken);
    QCOMPARE(got, taken ? fields : QStringList{"untouched"});
}

void tst_ReplyText::temperatureCelsius_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("shown");

    QTest::newRow("550") << 550 << "42.40";
    // 50 more in the raw value lowers the result by 3.85 degrees, so a higher reading means
    // cooler.
    QTest::newRow("600") << 600 << "38.55";
    QTest::newRow("200 computes 69.38, shown as 40.58") << 200 << "40.58";
    // Raw 0 gives the same 40.58 as raw 200: a result that is too hot is replaced by one fixed
    // value.
    QTest::newRow("0 is far too hot") << 0 << "40.58";
}

void tst_ReplyText::temperatureCelsius()
{
    QFETCH(int, raw);
    QFETCH(QString, shown);
    QCOMPARE(QString::number(double(ReplyText::temperatureCelsius(raw)), 'f', 2), shown);
}

QTEST_APPLESS_MAIN(tst_ReplyText)
#include "tst_replytext.moc"

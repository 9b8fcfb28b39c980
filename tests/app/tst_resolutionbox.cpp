#include <QTest>

#include "tests/app/writeorderkit.h"

#include <QComboBox>

// The main window's resolution box shows the output resolution the current wall's record holds,
// which is the one the processor was last told, whenever the operator chooses it: before a read
// of the wall, while the read's layout answer is on the way, after it came, during the next
// read, and when the processor reports a layout of its own, of this wall or another.
class tst_ResolutionBox : public QObject, private WriteOrderKit
{
    Q_OBJECT

public:
    enum Moment {
        BeforeTheRead,
        BetweenQueryAndAnswer,
        AfterTheAnswer,
        DuringASecondRead,
        ProcessorReportsAfterTheEdit,
        ProcessorReportsDuringTheRead,
        OtherWallReports,
    };
    Q_ENUM(Moment)

private slots:
    void initTestCase() { prepareApplication(); }
    void init() { QVERIFY(startWriteOrderWalls()); }
    void cleanup() { QVERIFY(stopWriteOrderWalls()); }

    void boxShowsTheStoredResolution_data();
    void boxShowsTheStoredResolution();

private:
    QComboBox *box() const { return w->findChild<QComboBox *>(QStringLiteral("cmbResolution")); }
    // The operator chooses the row named `name` in the box for wall 1; returns the row once the
    // processor took it (-1 if it did not).
    int choose(const QString &name);
    // Wall 1's read held from its layout answer on, after `passing` of its frames.
    bool holdLayout(int passing) { return readWallOneHeld("<webget,webscreennum,1,1>", passing); }
    // The processor's own layout report of `wall` as it holds the wall now.
    void processorReportsLayout(int wall);
    // The last output resolution sent for wall 1 (group 2); -1 when none was.
    int lastSentRow() const;
};

Q_DECLARE_METATYPE(tst_ResolutionBox::Moment)

int tst_ResolutionBox::choose(const QString &name)
{
    const int row = box()->findText(name);
    box()->setCurrentIndex(row);
    emit box()->activated(row);
    const bool taken = QTest::qWaitFor([&] { return device->config().walls.at(1).resolutionIndex == row; }, 20000);
    return taken ? row : -1;
}

void tst_ResolutionBox::processorReportsLayout(int wall)
{
    const QByteArray query = QStringLiteral("<webget,webscreennum,1,%1>").arg(wall).toLatin1();
    device->report(device->answer(query).value(0));
}

int tst_ResolutionBox::lastSentRow() const
{
    const QString prefix = QStringLiteral("<config,board,output,M_ID,groupID,resoindex,");
    const QStringList sent = device->commands().filter(prefix);
    for (int i = sent.size() - 1; i >= 0; --i) {
        const QStringList fields = sent.at(i).mid(prefix.size()).chopped(1).split(QLatin1Char(','));
        if (fields.value(1) == QLatin1String("2"))
            return fields.value(2).toInt();
    }
    return -1;
}

void tst_ResolutionBox::boxShowsTheStoredResolution_data()
{
    QTest::addColumn<Moment>("moment");
    const QMetaEnum moments = QMetaEnum::fromType<Moment>();
    for (int m = 0; m < moments.keyCount(); ++m)
        QTest::addRow("%s", moments.key(m)) << Moment(moments.value(m));
}

void tst_ResolutionBox::boxShowsTheStoredResolution()
{
    QFETCH(Moment, moment);
    const QString first = QStringLiteral("1280x720 60.00Hz");
    const QString second = QStringLiteral("1024x768 60.00Hz");
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(box()->findText(first) != device->config().walls.at(1).resolutionIndex);
    int chosen = -1;
    switch (moment) {
    case BeforeTheRead:
        QVERIFY(clickWall(1));
        chosen = choose(first);
        QVERIFY(clickWall(0));
        QVERIFY(clickWall(1));
        break;
    case BetweenQueryAndAnswer:
    case ProcessorReportsDuringTheRead:
        QVERIFY(holdLayout(0));
        chosen = choose(first);
        if (moment == ProcessorReportsDuringTheRead)
            processorReportsLayout(1);
        QVERIFY(waitForRepliesSoFar());
        QVERIFY(readRunning());
        device->releaseAnswers();
        break;
    case AfterTheAnswer:
        QVERIFY(holdLayout(1));
        chosen = choose(first);
        QVERIFY(waitForRepliesSoFar());
        QVERIFY(readRunning());
        device->releaseAnswers();
        break;
    case DuringASecondRead:
        QVERIFY(holdLayout(0));
        choose(first);
        device->releaseAnswers();
        QVERIFY(settle());
        QVERIFY(clickWall(0));
        QVERIFY(holdLayout(0));
        chosen = choose(second);
        QVERIFY(waitForRepliesSoFar());
        QVERIFY(readRunning());
        device->releaseAnswers();
        break;
    case ProcessorReportsAfterTheEdit:
        QVERIFY(clickWall(1));
        chosen = choose(first);
        processorReportsLayout(1);
        break;
    case OtherWallReports:
        QVERIFY(clickWall(1));
        chosen = choose(first);
        // Wall 0 runs at another resolution, and the processor says so.
        device->config().walls[0].resolutionIndex = box()->findText(second);
        processorReportsLayout(0);
        QVERIFY(QTest::qWaitFor([&] { return Globals::getWallInfo(0).resolutionIndex == box()->findText(second); },
                                20000));
        break;
    }
    QVERIFY(settle());
    QCOMPARE(w->getWorkState(), 1);
    QVERIFY(chosen >= 0);
    // The operator's choice is stored, sent, held by the processor and shown.
    const int stored = Globals::getWallInfo(1).resolutionIndex;
    QCOMPARE(stored, chosen);
    QCOMPARE(lastSentRow(), chosen);
    QCOMPARE(device->config().walls.at(1).resolutionIndex, chosen);
    QCOMPARE(box()->currentIndex(), stored);
    QCOMPARE(box()->currentText(), Globals::getPixelInfo(stored).name);
}

QTEST_MAIN(tst_ResolutionBox)
#include "tst_resolutionbox.moc"

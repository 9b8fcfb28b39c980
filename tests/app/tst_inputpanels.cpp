/*
 * Checks how InputPanels turns stored records into the rows of three trees: the inputs of the
 * current wall, the matrix inputs and the saved cameras. A test sets the records, fills a tree and
 * compares it as text through outline(), or looks at the columns behind the visible one, which
 * carry the channel number or the stream address. The splice tree can also be refreshed in place;
 * that result is held against a fresh fill and against counts of touched rows. While channel
 * sharing is on, filling or counting also queues commands, so several tests drain the queue as
 * part of the check.
 */
#include <QTest>

#include <QHeaderView>
#include <QTreeWidget>

#include "app/inputpanels.h"
#include "resources/resources.h"
#include "tests/support/buildertable.h"
#include "tests/support/inputwalls.h"
#include "tests/support/logcapture.h"

using namespace InputWalls;

namespace {

// The tree as a list of "group: item, item" texts, in order.
QStringList outline(const QTreeWidget &tree)
{
    // Reads two levels and column 0 only. A group without rows gives its name, a colon and a
    // space, as in "HDMI: ". The camera tree has a further level, so its test builds its own list.
    QStringList out;
    for (int g = 0; g < tree.topLevelItemCount(); ++g) {
        const QTreeWidgetItem *group = tree.topLevelItem(g);
        QStringList children;
        for (int c = 0; c < group->childCount(); ++c)
            children << group->child(c)->text(0);
        out << group->text(0) + QLatin1String(": ") + children.join(QLatin1String(", "));
    }
    return out;
}

// Empties the queue, so a check for "nothing sent" speaks of the steps since the last call.
QList<QByteArray> sent()
{
    return BuilderTable::takeOutgoing();
}

// Fields are separated by single blanks here and by tabs in cameraTree; the loader reads both
// forms.
const char kOneCamera[] = "describe=C1 url=rtsp://127.0.0.1/a user=u key=k rtspurl= mainStream= subStream= groupName=G";

// Lines of a camera list as the loader reads them (no default group).
QList<CameraList::Record> records(const QStringList &lines)
{
    QList<CameraList::Record> out;
    for (const QString &line : lines) {
        CameraList::Record r;
        // With an empty default group, a line without a group name stays without one, which leaves
        // the choice of group to fillIPCamera. A line that does not parse is a mistake in the
        // test's own data and ends the program, so that it cannot pass for a wrong tree.
        if (!CameraList::parseRecord(line, QString(), &r))
            qFatal("not a camera line: %s", qPrintable(line));
        out << r;
    }
    return out;
}

} // namespace

// A test that needs a tree makes its own, so what tests have in common is the state in Globals,
// which init() sets back.
class TestInputPanels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void groupsFollowEnabledInputs_data();
    void groupsFollowEnabledInputs();
    void inputItemColumns();
    void enablingShowsTheGroup();
    void treeListsTheCurrentWall();
    void refreshTouchesOnlyWhatChanged_data();
    void refreshTouchesOnlyWhatChanged();
    void cbdSharedChannel_data();
    void cbdSharedChannel();
    void cbdSharingWithholdsTheLastChannel();
    void matrixTree();
    void cameraTree();
    void cameraTreeHidden_data();
    void cameraTreeHidden();
    void cameraCredentialsStayOutOfSight();
    void cameraTreeHeight();
    void editToggle();
};

void TestInputPanels::initTestCase()
{
    // The icons come from the resources; inputItemColumns compares one with its image file.
    initResources();
}

void TestInputPanels::init()
{
    BuilderTable::openGate();
    // One wall that has no inputs, and it is the current one; a test that needs inputs sets its
    // own walls.
    setWalls({{}}, 0);
    Globals::matrixInputList.clear();
}

void TestInputPanels::groupsFollowEnabledInputs_data()
{
    QTest::addColumn<QList<InputInfo>>("inputs");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("only HDMI input disabled: no HDMI group")
        << QList<InputInfo>{input(VGA, 0), input(HDMI, 1, false)} << QStringList{"VGA: in 0"};
    // The groups come in a fixed order whatever the channel order: DP is channel 0 but stands
    // ninth. Inside a group the channels keep their order, so HDMI lists 4 and 12, and the
    // disabled 5 is left out.
    QTest::newRow("fixed order, disabled inputs left out")
        << QList<InputInfo>{input(DP, 0), input(IPStream, 1), input(SVideo, 2), input(VGA, 3), input(HDMI, 4),
                            input(HDMI, 5, false), input(12, 6), input(11, 7), input(YPbPr, 8), input(SDI, 9),
                            input(AV, 10), input(DVI, 11), input(HDMI, 12)}
        << QStringList{"VGA: in 3",          "AV: in 10",           "YPBRR: in 8",        "DVI: in 11",
                       "HDMI: in 4, in 12",  "SDI: in 9",           "SVideo: in 2",       "IP Streaming: in 1",
                       "DP/HDMI1.4: in 0",   "Ethernet: in 7",      "Fiber: in 6"};
    // Enabled inputs whose source belongs to no group are not listed at all, so the tree may be
    // empty although the wall has inputs.
    QTest::newRow("kinds without a group") << QList<InputInfo>{input(0, 0), input(9, 1), input(13, 2)}
                                           << QStringList{};
    QTest::newRow("no inputs") << QList<InputInfo>{} << QStringList{};
}

void TestInputPanels::groupsFollowEnabledInputs()
{
    QFETCH(QList<InputInfo>, inputs);
    QFETCH(QStringList, expected);
    setWalls({inputs});

    QTreeWidget tree;
    InputPanels::fillSpliceInput(&tree);
    QCOMPARE(outline(tree), expected);
    QVERIFY(sent().isEmpty()); // no sharing, nothing sent
}

void TestInputPanels::inputItemColumns()
{
    // The DP input is second in the list but numbered 5, so name and column 1 show whether the
    // record's own number or its position is used.
    setWalls({{input(VGA, 0), input(DP, 5)}});
    QTreeWidget tree;
    InputPanels::fillSpliceInput(&tree);

    // The view shows one column. Columns 1 to 3 of an item are data that travels with the row and
    // is not seen.
    QCOMPARE(tree.columnCount(), 1);
    QVERIFY(tree.header()->isHidden());
    QCOMPARE(tree.headerItem()->text(0), QStringLiteral("System Source"));
    QVERIFY(tree.dragEnabled());
    QCOMPARE(tree.font().pixelSize(), 16);

    const QTreeWidgetItem *group = tree.topLevelItem(1);
    QCOMPARE(group->text(0), QStringLiteral("DP/HDMI1.4"));
    // -1 marks a row that is no channel; the context menu reads the same column to learn which
    // input was clicked.
    QCOMPARE(group->text(1), QStringLiteral("-1"));
    QVERIFY(group->icon(0).isNull());
    QVERIFY(group->isExpanded());

    const QTreeWidgetItem *item = group->child(0);
    QCOMPARE(item->text(0), QStringLiteral("in 5"));
    QCOMPARE(item->text(1), QStringLiteral("5"));
    QCOMPARE(item->text(2), QStringLiteral("-1"));
    QCOMPARE(item->text(3), QString());
    const QImage dp(QStringLiteral(":/image/image/source_dp.png"));
    // Taken at the image's own size, so that nothing is scaled, and both sides are converted to
    // one format, because a pixmap may hand its image back in another format and QImage would then
    // compare unequal.
    QCOMPARE(item->icon(0).pixmap(dp.size()).toImage().convertToFormat(QImage::Format_ARGB32),
             dp.convertToFormat(QImage::Format_ARGB32));
}

void TestInputPanels::enablingShowsTheGroup()
{
    setWalls({{input(HDMI, 0, false)}});
    QTreeWidget tree;
    InputPanels::fillSpliceInput(&tree);
    QCOMPARE(tree.topLevelItemCount(), 0);

    // The enabled state counts at the time of the fill: after the record is changed, filling the
    // same tree again brings the group.
    InputInfo hdmi = Globals::getInputInfo(0, 0);
    hdmi.state = true;
    Globals::setInputInfoItem(0, 0, hdmi);
    InputPanels::fillSpliceInput(&tree);
    QCOMPARE(outline(tree), QStringList{"HDMI: in 0"});
}

void TestInputPanels::treeListsTheCurrentWall()
{
    // The items and the presence test both come from the current wall (whose inputs the
    // processor reported last), whatever page is shown: another wall's kinds make no group.
    setWalls({{input(VGA, 0), input(HDMI, 1)}, {input(VGA, 0), input(DVI, 1)}}, 1);
    QTreeWidget tree;
    InputPanels::fillSpliceInput(&tree);
    QCOMPARE(outline(tree), (QStringList{"VGA: in 0", "DVI: in 1"}));

    // Changing the index is enough; the next fill replaces the rows with those of wall 0.
    Globals::currSWallIndex = 0;
    InputPanels::fillSpliceInput(&tree);
    QCOMPARE(outline(tree), (QStringList{"VGA: in 0", "HDMI: in 1"}));
}

void TestInputPanels::refreshTouchesOnlyWhatChanged_data()
{
    // Before and after are lists of walls, and current picks the one shown. The three counts take
    // in group rows as well as input rows.
    QTest::addColumn<QList<QList<InputInfo>>>("before");
    QTest::addColumn<QList<QList<InputInfo>>>("after");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("made");
    QTest::addColumn<int>("renamed");
    QTest::addColumn<int>("removed");

    const QList<InputInfo> three{input(VGA, 0), input(HDMI, 1), input(HDMI, 2)};
    QList<InputInfo> renamed = three;
    // A new name changes the text of a row in place: one renamed, none made or removed.
    renamed[2].name = QStringLiteral("door");
    QList<InputInfo> moved = three;
    // Counts two made, the DVI group and its row, and one removed, the old HDMI row. The HDMI
    // group stays because input 2 is still in it.
    moved[1].source = DVI;
    QList<InputInfo> off = three;
    off[0].state = false;
    QTest::newRow("nothing changed") << QList<QList<InputInfo>>{three} << QList<QList<InputInfo>>{three} << 0 << 0
                                     << 0 << 0;
    QTest::newRow("one renamed") << QList<QList<InputInfo>>{three} << QList<QList<InputInfo>>{renamed} << 0 << 0 << 1
                                 << 0;
    // A new DVI group between VGA and HDMI, with the input that moved.
    QTest::newRow("one moved to a new group") << QList<QList<InputInfo>>{three} << QList<QList<InputInfo>>{moved}
                                              << 0 << 2 << 0 << 1;
    // The VGA group goes with its only input.
    QTest::newRow("a group's only input off") << QList<QList<InputInfo>>{three} << QList<QList<InputInfo>>{off} << 0
                                              << 0 << 0 << 2;
    // The HDMI group is already there, so only the one row is made.
    QTest::newRow("an input added") << QList<QList<InputInfo>>{three}
                                    << QList<QList<InputInfo>>{three + QList<InputInfo>{input(HDMI, 3)}} << 0 << 1
                                    << 0 << 0;
    // The rows are the current wall's: a change of another wall touches nothing.
    QTest::newRow("another wall changed")
        << QList<QList<InputInfo>>{three, three} << QList<QList<InputInfo>>{three, renamed} << 0 << 0 << 0 << 0;
    // The same change as in the row before, but now wall 1 is shown and the rename counts.
    QTest::newRow("current wall 1 changed")
        << QList<QList<InputInfo>>{three, three} << QList<QList<InputInfo>>{three, renamed} << 1 << 0 << 1 << 0;
}

void TestInputPanels::refreshTouchesOnlyWhatChanged()
{
    QFETCH(QList<QList<InputInfo>>, before);
    QFETCH(QList<QList<InputInfo>>, after);
    QFETCH(int, current);
    QFETCH(int, made);
    QFETCH(int, renamed);
    QFETCH(int, removed);

    setWalls(before, current);
    QTreeWidget tree;
    InputPanels::fillSpliceInput(&tree);
    // The item itself is kept, not its text, to find out later whether the refresh left it alone
    // or built it anew.
    const QTreeWidgetItem *firstRow = tree.topLevelItem(0)->child(0);
    setWalls(after, current);
    // The groups are worked out after the walls were replaced, so they describe the new state,
    // while the tree still shows the old one.
    const InputPanels::RowChanges changes =
        InputPanels::refreshSpliceInput(&tree, InputPanels::spliceInputGroups());

    QCOMPARE(changes.made, made);
    QCOMPARE(changes.renamed, renamed);
    QCOMPARE(changes.removed, removed);
    // The tree a fill would make now, with every group open.
    QTreeWidget fresh;
    // The yardstick is a full fill from the same records: a refresh must end in the same tree,
    // however few rows it touches.
    InputPanels::fillSpliceInput(&fresh);
    QCOMPARE(outline(tree), outline(fresh));
    for (int g = 0; g < tree.topLevelItemCount(); ++g) {
        QVERIFY(tree.topLevelItem(g)->isExpanded());
        // outline() sees the visible text only, so the channel numbers behind it are compared
        // separately.
        for (int c = 0; c < tree.topLevelItem(g)->childCount(); ++c)
            QCOMPARE(tree.topLevelItem(g)->child(c)->text(1), fresh.topLevelItem(g)->child(c)->text(1));
    }
    // Only then is the first row sure to have survived. When an input is switched off, as in the
    // VGA row of the table, the old item goes and the pointer says nothing.
    if (made + removed == 0)
        QCOMPARE(tree.topLevelItem(0)->child(0), firstRow);
    QVERIFY(sent().isEmpty());
}

// With a window the last of the 4 inputs is held back, so the count is 3; without one it stays 4.
// The source is 5 for a window with card 0 and for no window with card 1, and 1 in the other two
// cases.
void TestInputPanels::cbdSharedChannel_data()
{
    QTest::addColumn<bool>("hasCBDWindow");
    QTest::addColumn<int>("cbdSource");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("source");

    QTest::newRow("CBD window, DVI card") << true << 0 << 3 << 5;
    QTest::newRow("CBD window, VGA card") << true << 1 << 3 << 1;
    QTest::newRow("no CBD window, DVI card") << false << 0 << 4 << 1;
    QTest::newRow("no CBD window, VGA card") << false << 1 << 4 << 5;
}

void TestInputPanels::cbdSharedChannel()
{
    QFETCH(bool, hasCBDWindow);
    QFETCH(int, cbdSource);
    QFETCH(int, count);
    QFETCH(int, source);
    const InputPanels::SharedChannel shared = InputPanels::cbdSharedChannel(4, hasCBDWindow, cbdSource);
    QCOMPARE(shared.count, count);
    QCOMPARE(shared.source, source);
}

void TestInputPanels::cbdSharingWithholdsTheLastChannel()
{
    // The last input is the wall's only enabled HDMI input; another HDMI input is disabled.
    setWalls({{input(VGA, 0), input(HDMI, 1, false), input(HDMI, 2)}});
    // Window and card 0 give source 5 and one input fewer, as in the table above. Of the three
    // inputs here the last, number 2, is held back, and the commands name it.
    Globals::isCBDShareInCh = true;
    Globals::hasCBDWindow = true;
    Globals::cbdSource = 0;

    QTreeWidget tree;
    InputPanels::fillSpliceInput(&tree);
    // The HDMI group stands without rows: input 1 is disabled and input 2 is held back. The
    // two-input wall below differs in that its HDMI group is gone altogether.
    QCOMPARE(outline(tree), (QStringList{"VGA: in 0", "HDMI: "}));
    // Every count and every group sends the source of the shared channel.
    const QList<QByteArray> commands = sent();
    QVERIFY(commands.size() >= InputPanels::kGroupCount);
    for (const QByteArray &c : commands)
        QCOMPARE(c, QByteArray("<config,board,input,2,source,5>"));

    // The last input is the only HDMI input at all: no HDMI group.
    setWalls({{input(VGA, 0), input(HDMI, 1)}});
    Globals::isCBDShareInCh = true;
    Globals::hasCBDWindow = true;
    InputPanels::fillSpliceInput(&tree);
    QCOMPARE(outline(tree), QStringList{"VGA: in 0"});
    QVERIFY(sent().contains("<config,board,input,1,source,5>"));

    // A wall without inputs has no channel to share: nothing is sent for it.
    setWalls({{}});
    Globals::isCBDShareInCh = true;
    LogCapture log;
    // The shared channel is the last input, so its index is the count less one, which would be -1
    // on an empty wall. The count must be 0 and no command may be queued.
    QCOMPARE(InputPanels::getInputTypeCount(HDMI), 0);
    QVERIFY(sent().isEmpty());
}

// This tree reads the matrix list and not the walls. Its enabled inputs stand together under one
// machine row, whatever their source.
void TestInputPanels::matrixTree()
{
    InputInfo m0 = input(VGA, 0);
    m0.name = QStringLiteral("Matrix A");
    InputInfo m1 = input(HDMI, 1, false);
    InputInfo m2 = input(DP, 2);
    Globals::matrixInputList = {m0, m1, m2};

    QTreeWidget tree;
    InputPanels::fillMatrixInput(&tree);
    QCOMPARE(tree.objectName(), QStringLiteral("MatrixInput"));
    QCOMPARE(tree.headerItem()->text(0), QStringLiteral("Matrix Input"));
    QCOMPARE(outline(tree), QStringList{"Machine 1: Matrix A, in 2"});
    const QTreeWidgetItem *root = tree.topLevelItem(0);
    // Unlike a group in the splice tree, the machine row holds no -1 but an empty column 1.
    QCOMPARE(root->text(1), QString());
    // The disabled input in between is skipped, yet the row keeps its own number: second row,
    // number 2.
    QCOMPARE(root->child(1)->text(1), QStringLiteral("2"));
    QCOMPARE(root->child(1)->columnCount(), 2);
    QVERIFY(root->isExpanded());
}

void TestInputPanels::cameraTree()
{
    const QList<CameraList::Record> lines = records({
        "describe=C2\t\turl=rtsp://127.0.0.1/b\t\tuser=u\t\tkey=k\t\trtspurl=\t\tmainStream=\t\tsubStream=",
        "describe=C1\t\turl=rtsp://127.0.0.1/a\t\tuser=u\t\tkey=k\t\trtspurl=\t\tmainStream=\t\tsubStream=\t\t"
        "groupName=Hall\t\t",
        "describe=C3\t\turl=\t\tuser=\t\tkey=\t\trtspurl=\t\tmainStream=\t\tsubStream=\t\tgroupName=Empty\t\t",
        "describe=C4\t\turl=rtsp://127.0.0.1/d\t\tuser=u\t\tkey=k\t\trtspurl=\t\tmainStream=\t\tsubStream=\t\t"
        "groupName=Hall\t\t",
        "describe=C5 url=rtsp://127.0.0.1/e user= key= rtspurl= mainStream= subStream=",
    });
    // C2 has no group and comes first, so it opens "Camera Group-1". C1 opens "Hall", C3 opens
    // "Empty" but has no address and gets no row, C4 joins "Hall", and C5, again without a group,
    // goes back to the first one.
    QTreeWidget tree;
    InputPanels::fillIPCamera(&tree, lines, true);

    QVERIFY(!tree.isHidden());
    // Opened with its cameras in sight.
    QCOMPARE(tree.maximumHeight(), 300);
    QCOMPARE(tree.columnCount(), 1);
    QCOMPARE(tree.topLevelItemCount(), 1);
    const QTreeWidgetItem *root = tree.topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("Camera URL"));
    QVERIFY(root->isExpanded());
    QVERIFY(root->child(1)->isExpanded());

    // Groups in order of first use; a line without a group goes to the first group, which is
    // "Camera Group-1" when such a line comes first; a line without an address still makes
    // its group.
    QStringList groups;
    for (int g = 0; g < root->childCount(); ++g) {
        QStringList cams;
        for (int c = 0; c < root->child(g)->childCount(); ++c)
            cams << root->child(g)->child(c)->text(0);
        groups << root->child(g)->text(0) + QLatin1String(": ") + cams.join(QLatin1String(", "));
    }
    QCOMPARE(groups, (QStringList{"Camera Group-1: C2, C5", "Hall: C1, C4", "Empty: "}));

    const QTreeWidgetItem *c1 = root->child(1)->child(0);
    // User and key are put into the address that the row carries, while the tool tip shows *** in
    // their place.
    QCOMPARE(c1->text(1), QStringLiteral("rtsp://u:k@127.0.0.1/a"));
    QCOMPARE(c1->toolTip(0), QStringLiteral("rtsp://***@127.0.0.1/a"));
    QVERIFY(!c1->icon(0).isNull());
    // An empty user and key still leave ":@" before the host.
    QCOMPARE(root->child(0)->child(1)->text(1), QStringLiteral("rtsp://:@127.0.0.1/e"));

    // After a grouped line, a line without a group joins that first group.
    InputPanels::fillIPCamera(&tree, {lines.at(1), lines.at(0)}, true);
    // Refilled with C1 first, the tree has "Hall" as its first group, so C2 joins it and no
    // "Camera Group-1" is made.
    QCOMPARE(tree.topLevelItem(0)->childCount(), 1);
    QCOMPARE(tree.topLevelItem(0)->child(0)->childCount(), 2);
}

void TestInputPanels::cameraTreeHidden_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("hasIPStreamInputs");

    // Each row lacks just one of the two conditions: either there is no camera, or there is a
    // camera but no IP-stream input to play it on.
    const QStringList cameras{kOneCamera};
    QTest::newRow("no saved camera") << QStringList() << true;
    QTest::newRow("no IP-stream input") << cameras << false;
}

void TestInputPanels::cameraTreeHidden()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, hasIPStreamInputs);
    QTreeWidget tree;
    // A top-level widget counts as hidden until it is shown, so without this call the check would
    // pass whatever the fill does.
    tree.show();
    InputPanels::fillIPCamera(&tree, records(lines), hasIPStreamInputs);
    QVERIFY(tree.isHidden());
}

void TestInputPanels::cameraCredentialsStayOutOfSight()
{
    const QString user = QStringLiteral("operator7");
    // The "@" and the "/" would end the user part or the host early if they went into the address
    // unescaped, so this key also tests the escaping.
    const QString key = QStringLiteral("s3cr@t/pw");
    const QStringList lines{QStringLiteral("describe=Gate url=rtsp://127.0.0.1:8554/live user=%1 key=%2 "
                                           "rtspurl=rtsp://127.0.0.1:8554/live mainStream= subStream= groupName=G")
                                .arg(user, key),
                            QStringLiteral("describe=Odd url=no-host user=%1 key=%2 rtspurl= mainStream= "
                                           "subStream= groupName=G")
                                .arg(user, key)};
    // Made before the fill, so that messages written while the rows are built are caught.
    LogCapture log;
    QTreeWidget tree;
    InputPanels::fillIPCamera(&tree, records(lines), true);

    const QTreeWidgetItem *camera = tree.topLevelItem(0)->child(0)->child(0);
    // What the tree shows: column 0 and the tool tips.
    QList<const QTreeWidgetItem *> all{tree.topLevelItem(0)};
    // Collects all rows level by level. The list grows while it is walked, which works by index
    // but would invalidate an iterator.
    for (int i = 0; i < all.size(); ++i)
        for (int c = 0; c < all.at(i)->childCount(); ++c)
            all << all.at(i)->child(c);
    for (const QTreeWidgetItem *item : all) {
        // Goes through the shown columns only: column 1 has to contain the user and key, and is
        // checked on its own further down.
        for (int col = 0; col < tree.columnCount(); ++col) {
            QVERIFY(!item->text(col).contains(user));
            QVERIFY(!item->toolTip(col).contains(user));
            // Looks for the part of the key before the "@", so a key with its special characters
            // escaped would be found too.
            QVERIFY(!item->toolTip(col).contains(QStringLiteral("s3cr")));
        }
        QVERIFY(!item->toolTip(1).contains(user));
    }
    // The drag's column keeps the address the processor needs, with the host unmoved.
    const QUrl address(camera->text(1));
    // A key with an unescaped "@" or "/" would give another host here. Decoding the password must
    // give the key back character for character.
    QCOMPARE(address.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(address.password(QUrl::FullyDecoded), key);
    for (const QString &line : log.lines()) {
        QVERIFY2(!line.contains(user), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("s3cr")), qPrintable(line));
    }
}

void TestInputPanels::cameraTreeHeight()
{
    QTreeWidget tree;
    InputPanels::fillIPCamera(&tree, records({kOneCamera}), true);
    QTreeWidgetItem *root = tree.topLevelItem(0);

    // Only while the current item is a top-level item.
    InputPanels::setCameraTreeExpanded(&tree, false);
    QCOMPARE(tree.maximumHeight(), 300);
    // A group inside the tree is not a top-level item, so collapsing it must not shrink the tree
    // either.
    tree.setCurrentItem(root->child(0));
    InputPanels::setCameraTreeExpanded(&tree, false);
    QCOMPARE(tree.maximumHeight(), 300);

    tree.setCurrentItem(root);
    InputPanels::setCameraTreeExpanded(&tree, true);
    QCOMPARE(tree.maximumHeight(), 300);
    // The call with true kept 300, which was the height anyway; only this drop to 40 shows that
    // the call takes effect once the root is current.
    InputPanels::setCameraTreeExpanded(&tree, false);
    QCOMPARE(tree.maximumHeight(), 40);
}

void TestInputPanels::editToggle()
{
    setWalls({{input(VGA, 0), input(VGA, 1)}});
    QTreeWidget tree;
    InputPanels::fillSpliceInput(&tree);
    QTreeWidgetItem *group = tree.topLevelItem(0);
    QTreeWidgetItem *first = group->child(0);
    QTreeWidgetItem *second = group->child(1);
    // Kept to show that a group row is left as it is: only input rows can be renamed.
    const Qt::ItemFlags groupFlags = group->flags();

    InputPanels::toggleEditable(group);
    QCOMPARE(group->flags(), groupFlags);

    InputPanels::toggleEditable(first);
    QVERIFY(first->flags() & Qt::ItemIsEditable);
    // The second call undoes the first, so one method serves for both starting and ending the
    // editing.
    InputPanels::toggleEditable(first);
    QVERIFY(!(first->flags() & Qt::ItemIsEditable));

    // Leaving an item being edited gives it the flags of the new current item.
    InputPanels::toggleEditable(first);
    // The arguments come in the order of QTreeWidget's currentItemChanged signal, the new item
    // first and the old one second. Either can be null there, for instance when a tree gets its
    // first current item, which the last two calls cover.
    InputPanels::takeFlags(second, first);
    QCOMPARE(first->flags(), second->flags());
    QVERIFY(!(first->flags() & Qt::ItemIsEditable));
    InputPanels::takeFlags(nullptr, first); // no crash, nothing changes
    InputPanels::takeFlags(second, nullptr);
}

// This source has a main function of its own, so it is built as a program separate from the other
// tests.
QTEST_MAIN(TestInputPanels)
#include "tst_inputpanels.moc"

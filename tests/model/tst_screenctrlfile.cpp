// The display-unit protocol file: the default content, the protocol numbering of the reader,
// the custom protocol written back, and what happens to a file that cannot be read.
#include <QTest>

#include "model/globals.h"
#include "model/screenctrlfile.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempprogramroot.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFileInfo>

namespace {

// Relative to the program root: read() and write() of the root take it as it is, while code that
// needs an absolute path goes through filePath().
const QString kFile = QStringLiteral("Document/ScreenCtrlInfo.xml");

// Tags of the direct child elements in document order; text between them is skipped. A repeated
// tag stays repeated, so the size of the list also counts the children.
QStringList childTags(const QDomElement &e)
{
    QStringList tags;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        tags << c.tagName();
    return tags;
}

// One entry for each direct cmd child. An empty cmd gives an empty string, while an element
// without cmd, or a null element, gives an empty list.
QStringList cmdTexts(const QDomElement &e)
{
    QStringList texts;
    for (QDomElement c = e.firstChildElement("cmd"); !c.isNull(); c = c.nextSiblingElement("cmd"))
        texts << c.text();
    return texts;
}

// Ends the whole test program through qFatal when the bytes are not XML, so it is meant for files
// that must parse, not for the damaged ones.
QDomDocument parse(const QByteArray &bytes)
{
    QDomDocument doc;
    if (!doc.setContent(bytes))
        qFatal("the file is not XML");
    return doc;
}

// Indent 0 for every node, so two subtrees can be compared as plain text: equal strings mean equal
// tags, texts and order.
QString xmlOf(const QDomNode &node)
{
    QString text;
    QTextStream out(&text);
    node.save(out, 0);
    return text;
}

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Chooses a protocol in record 0, loads the file and gives back the record that results. QVERIFY
// cannot be used in a function that returns a value, so a failed load is only a warning here and
// the caller sees the record as the load left it.
ScreenCtrlInfo readAs(int protocol)
{
    ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    s.protocolIndex = protocol;
    Globals::setScreenCtrlInfo(s, 0);
    if (!Globals::loadScreenCtrlInfoFile())
        qWarning("the file was not read");
    return Globals::getScreenCtrlInfo(0);
}

} // namespace

// QTest runs init() and cleanup() around every test function and every data row, so each row
// starts with no protocol file. The tests work on record 0 of the store.
class TestScreenCtrlFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void defaultPresets_data();
    void defaultPresets();
    void defaultCustomBlock();
    void existingFileLeftAlone();
    void unreadableFileKeptAside_data();
    void unreadableFileKeptAside();
    void protocolIndex_data();
    void protocolIndex();
    void foreignRootChangesNothing();
    void readAgainOnlyWhenChanged();
    void customProtocolRoundTrip();
    void spareIndexOutsideRangeSkipped();
    void extraBlockFollowsCustom();
    void rewriteWithoutCustomBlockKeepsFile();

private:
    // Owns the temporary program folder of the current test.
    QScopedPointer<TempProgramRoot> root;
};

void TestScreenCtrlFile::init()
{
    // Destroyed first: reset(new ...) alone would build the new root while the old one still
    // exists.
    root.reset();
    root.reset(new TempProgramRoot);
    QDir().mkpath(root->filePath("Document"));
    Globals::spliceNumber = 1;
    Globals::setGlobalsInfoInit(true, false);
    // The list is static and outlives a test. Cleared here, its size and its last entry tell only
    // what the loads of this test put in.
    Globals::protocolNameList.clear();
}

// Also runs after a failed test, so the folder does not stay behind.
void TestScreenCtrlFile::cleanup()
{
    root.reset();
}

// The place in the table is the expected place in the file: row 3 belongs to the fourth factory
// element. The same numbers select a preset through protocolIndex, so reordering the rows means
// renumbering the protocols.
void TestScreenCtrlFile::defaultPresets_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    const struct
    {
        const char *name;
        const char *open;
        const char *close;
    } rows[] = {
        {"长虹", "e00a80800201011e2802", "e00a80800201011e2801"},
        {"中达", "02042a2a504f4603", "02042a2a504f4e03"},
        {"数字芯王牌", "d5eeb01001a8", "d5eeb01001a8"},
        {"三星460UX协议", "aa11fe010110", "aa11fe010111"},
        {"台达屏幕协议", "02042a2a504f4603", "02042a2a504f4e03"},
        {"三菱", "3030765020300d", "3030765020310d"},
        {"王牌", "d5119e1000aa", "d5119e1001aa"},
        {"DLP", "0214b0040034020100ff", "0214b0040034020000fe"},
        {"大道(DLP)", "4a203939203939393920323138343520323138343520323138343520353534333820300d",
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
    int n = 0;
    for (const auto &r : rows) {
        // The number doubles as the row's tag, so a failure reported for "8" points at the ninth
        // entry above.
        QTest::addRow("%d", n) << n << u(r.name) << QString(r.open) << QString(r.close);
        ++n;
    }
}

// Creates the default file anew for every row and compares one factory in it.
void TestScreenCtrlFile::defaultPresets()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QCOMPARE(Globals::createScreenCtrlInfoFile().state, ScreenCtrlFile::CreateResult::Written);
    const QByteArray bytes = root->read(kFile);
    // Checked on the raw bytes, because a parsed document would look the same with another
    // declaration.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    const QDomDocument doc = parse(bytes);
    const QDomElement rootElement = doc.documentElement();
    QCOMPARE(rootElement.tagName(), QString("file"));
    QCOMPARE(childTags(rootElement), (QStringList{"ScreenFactory", "ScreenCtrlDirect"}));
    const QDomElement factories = rootElement.firstChildElement("ScreenFactory");
    QCOMPARE(childTags(factories).size(), 17);

    QDomElement f = factories.firstChildElement("factory");
    // For number 0 the loop does not run and f stays on the first factory. Stepping past the last
    // one gives a null element, whose empty tag list fails the comparison below instead of
    // crashing.
    for (int i = 0; i < number; ++i)
        f = f.nextSiblingElement("factory");
    QCOMPARE(childTags(f), (QStringList{"name", "sendhex", "scctrldelay", "opencmd", "closecmd"}));
    QCOMPARE(f.firstChildElement("name").text(), name);
    QCOMPARE(f.firstChildElement("sendhex").text(), QString("1"));
    QCOMPARE(f.firstChildElement("scctrldelay").text(), QString("1"));
    QCOMPARE(f.firstChildElement("opencmd").text(), open);
    QCOMPARE(f.firstChildElement("closecmd").text(), close);
}

// The custom block differs in shape from a preset: its commands are lists of cmd elements under
// open and close, where a factory has one opencmd and one closecmd.
void TestScreenCtrlFile::defaultCustomBlock()
{
    Globals::createScreenCtrlInfoFile();
    const QDomDocument doc = parse(root->read(kFile));
    const QDomElement direct = doc.documentElement().firstChildElement("ScreenCtrlDirect");
    QCOMPARE(childTags(direct), (QStringList{"wallID", "screenCtrlSelf"}));
    QCOMPARE(direct.firstChildElement("wallID").text(), QString("0"));
    const QDomElement self = direct.firstChildElement("screenCtrlSelf");
    QCOMPARE(childTags(self), (QStringList{"name", "sendhex", "scctrldelay", "screenCtrl", "expand"}));
    QCOMPARE(self.firstChildElement("name").text(), u("自定义"));
    QCOMPARE(self.firstChildElement("sendhex").text(), QString("1"));
    QCOMPARE(self.firstChildElement("sendhex").attribute("desc"), u("1:发送HEX，0:发送文本"));
    QCOMPARE(self.firstChildElement("scctrldelay").text(), QString("1"));
    QCOMPARE(self.firstChildElement("scctrldelay").attribute("desc"), u("命令间隔"));
    const QDomElement ctrl = self.firstChildElement("screenCtrl");
    QCOMPARE(childTags(ctrl), (QStringList{"open", "close"}));
    QCOMPARE(cmdTexts(ctrl.firstChildElement("open")), QStringList{"ff ff"});
    QCOMPARE(cmdTexts(ctrl.firstChildElement("close")), QStringList{"ff ff"});
    // A missing expand element would have no children either, but the tag list above has already
    // shown that it is there.
    QVERIFY(!self.firstChildElement("expand").hasChildNodes());
}

// The edited file is still XML with the root the program expects, so a second create call must
// report Existed and keep the user's change byte for byte.
void TestScreenCtrlFile::existingFileLeftAlone()
{
    Globals::createScreenCtrlInfoFile();
    QByteArray edited = root->read(kFile);
    edited.replace("aa11fe010110", "aa11fe019999");
    QVERIFY(root->write(kFile, edited));
    QCOMPARE(Globals::createScreenCtrlInfoFile().state, ScreenCtrlFile::CreateResult::Existed);
    QCOMPARE(root->read(kFile), edited);
}

// Three ways to be unreadable: broken XML, sound XML with another root element, and no content at
// all.
void TestScreenCtrlFile::unreadableFileKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not XML") << QByteArray("<file><ScreenFactory>");
    QTest::newRow("foreign root") << QByteArray("<?xml version=\"1.0\"?><school><pupil/></school>");
    QTest::newRow("empty") << QByteArray();
}

// The plain ".damaged" name is taken beforehand. The new copy must go under a longer name that
// starts with ".damaged-", and the older copy must survive.
void TestScreenCtrlFile::unreadableFileKeptAside()
{
    QFETCH(QByteArray, content);
    QVERIFY(root->write(kFile, content));
    QVERIFY(root->write(kFile + ".damaged", "an older one"));
    const ScreenCtrlFile::CreateResult r = Globals::createScreenCtrlInfoFile();
    QCOMPARE(r.state, ScreenCtrlFile::CreateResult::Replaced);
    QVERIFY(r.keptPath.startsWith(root->filePath(kFile + ".damaged-")));
    // keptPath is already absolute, so it is opened directly and not through the root's read().
    QFile kept(r.keptPath);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
    QCOMPARE(root->read(kFile + ".damaged"), QByteArray("an older one"));
    // The default file now stands where the damaged one was.
    QCOMPARE(parse(root->read(kFile)).documentElement().tagName(), QString("file"));
}

// Expected values by number: 0 to 16 are presets and fill both pairs of lists, 17 is the custom
// block and fills only openCmd and closeCmd, a number past the end falls back to the custom block,
// and a negative one takes no commands.
void TestScreenCtrlFile::protocolIndex_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QStringList>("open");
    QTest::addColumn<QStringList>("close");
    QTest::addColumn<QStringList>("wallOpen");
    QTest::addColumn<QStringList>("wallClose");
    QTest::addColumn<bool>("preset");
    const QStringList ff{"ff ff"};
    QTest::newRow("preset 3") << 3 << QStringList{"aa11fe010110"} << QStringList{"aa11fe010111"}
                              << QStringList{"aa11fe010110"} << QStringList{"aa11fe010111"} << true;
    // An empty command in the file becomes a list with one empty string, not an empty list.
    QTest::newRow("preset 9, empty") << 9 << QStringList{""} << QStringList{""} << QStringList{""}
                                     << QStringList{""} << true;
    QTest::newRow("custom 17") << 17 << ff << ff << QStringList() << QStringList() << false;
    QTest::newRow("past the last, 30") << 30 << ff << ff << QStringList() << QStringList() << false;
    QTest::newRow("negative") << -1 << QStringList() << QStringList() << QStringList() << QStringList() << false;
}

// The record first gets values the file does not hold, so it shows which fields a load replaces
// and which it leaves.
void TestScreenCtrlFile::protocolIndex()
{
    QFETCH(int, protocol);
    Globals::createScreenCtrlInfoFile();
    ScreenCtrlInfo before = Globals::getScreenCtrlInfo(0);
    // The file says 1 for the delay and for sendhex. With 300 and false set here, protocol 3 must
    // end at 1 and true, while protocol -1 must keep 300 and false.
    before.ctrlDelay = 300;
    before.ctrlFlagB = false;
    before.COM = "ttyUSB4";
    Globals::setScreenCtrlInfo(before, 0);
    const ScreenCtrlInfo s = readAs(protocol);
    // QTEST fetches the expected value from the named column itself, which is why only protocol
    // needs a QFETCH.
    QTEST(s.openCmd, "open");
    QTEST(s.closeCmd, "close");
    QTEST(s.openCmdB, "wallOpen");
    QTEST(s.closeCmdB, "wallClose");
    QTEST(s.ctrlFlagA, "preset");
    QCOMPARE(s.protocolIndex, protocol);
    QCOMPARE(s.COM, QString("ttyUSB4"));
    // Presets and the custom block of the default file set hex mode and 1 ms.
    QCOMPARE(s.ctrlFlagB, protocol >= 0);
    QCOMPARE(s.ctrlDelay, protocol >= 0 ? 1 : 300);
    // The names are read whatever protocol is chosen, even -1: 17 presets and the custom block
    // make 18.
    QCOMPARE(Globals::protocolNameList.size(), 18);
    QCOMPARE(Globals::protocolNameList.first(), u("长虹"));
    QCOMPARE(Globals::protocolNameList.last(), u("自定义"));
}

// The root does contain a ScreenFactory element, so the refusal has to come from the root's tag
// and has to come before the names or the record are touched.
void TestScreenCtrlFile::foreignRootChangesNothing()
{
    QVERIFY(root->write(kFile, "<?xml version=\"1.0\"?><school><ScreenFactory/></school>"));
    // A marker value: a load that got as far as the names would replace it.
    Globals::protocolNameList = QStringList{"kept"};
    const ScreenCtrlInfo before = Globals::getScreenCtrlInfo(0);
    LogCapture log;
    QVERIFY(!Globals::loadScreenCtrlInfoFile());
    QVERIFY(log.contains("Error: Not a school file"));
    QCOMPARE(Globals::protocolNameList, QStringList{"kept"});
    QCOMPARE(Globals::getScreenCtrlInfo(0).openCmd, before.openCmd);
    QCOMPARE(Globals::getScreenCtrlInfo(0).ctrlFlagA, before.ctrlFlagA);
}

// The reader takes modification time and size together as the sign of a change. Choosing another
// protocol must still work when the file is not parsed again.
void TestScreenCtrlFile::readAgainOnlyWhenChanged()
{
    Globals::createScreenCtrlInfoFile();
    const ScreenCtrlInfo second = readAs(2);
    const ScreenCtrlInfo first = readAs(1);
    // The two presets must differ, or the later comparison with the second one would prove
    // nothing.
    QVERIFY(first.openCmd != second.openCmd);
    const QString path = root->filePath(kFile);
    const QDateTime stamp = QFileInfo(path).lastModified();
    const qint64 size = QFileInfo(path).size();
    // ReadWrite opens the file without truncating it, so only the time changes. Gives false when
    // either the open or the time change fails.
    const auto setTime = [&path](const QDateTime &t) {
        QFile f(path);
        return f.open(QIODevice::ReadWrite) && f.setFileTime(t, QFileDevice::FileModificationTime);
    };

    // Same size, same time: taken as unchanged, so not parsed again; the protocol still
    // takes its commands from what was read.
    QVERIFY(root->write(kFile, QByteArray(int(size), 'x')));
    // Writing the file has moved its time, so the old time is put back and only the content
    // differs.
    QVERIFY(setTime(stamp));
    QVERIFY(Globals::loadScreenCtrlInfoFile());
    QCOMPARE(readAs(2).openCmd, second.openCmd);

    // A newer time: read again, and now refused.
    QVERIFY(setTime(stamp.addSecs(5)));
    // The content is nothing but x characters, so an actual parse must fail.
    QVERIFY(!Globals::loadScreenCtrlInfoFile());
}

// Follows a custom protocol from the record into the XML, back through the reader, and through a
// second store over the first.
void TestScreenCtrlFile::customProtocolRoundTrip()
{
    Globals::createScreenCtrlInfoFile();
    const QDomDocument docBefore = parse(root->read(kFile));
    const QDomElement factoriesBefore = docBefore.documentElement().firstChildElement("ScreenFactory");
    // Kept as text, since storing the custom protocol must leave the presets as they were.
    const QString before = xmlOf(factoriesBefore);

    ScreenCtrlInfo info = ScreenCtrlInfo::makeDefault();
    info.openCmd = QStringList{"01 02", "03 04", "05 06"};
    info.closeCmd = QStringList{"0a"};
    // Only spare slots with a name are stored. Slot 1 has a command but no name, so it must vanish
    // on the way.
    info.expandName[0] = "A";
    info.expandName[1] = "";
    info.expandName[2] = "C";
    info.expandName[3] = "";
    info.expandCmd[0] = QStringList{"aa", "bb"};
    info.expandCmd[1] = QStringList{"never stored"};
    info.expandCmd[2] = QStringList{"cc"};
    // False and 250 both differ from the default file's 1, so a value that was not written would
    // show.
    info.ctrlFlagB = false;
    info.ctrlDelay = 250;
    QVERIFY(Globals::updateScreenCtrlInfoFile(info, "Mine"));

    const QDomDocument docAfter = parse(root->read(kFile));
    const QDomElement rootElement = docAfter.documentElement();
    QCOMPARE(xmlOf(rootElement.firstChildElement("ScreenFactory")), before);
    const QDomElement self = rootElement.firstChildElement("ScreenCtrlDirect").firstChildElement("screenCtrlSelf");
    QCOMPARE(self.firstChildElement("sendhex").text(), QString("0"));
    // Replacing a value must not lose the desc attribute that explains it in the file.
    QCOMPARE(self.firstChildElement("sendhex").attribute("desc"), u("1:发送HEX，0:发送文本"));
    QCOMPARE(self.firstChildElement("scctrldelay").attribute("desc"), u("命令间隔"));
    QCOMPARE(cmdTexts(self.firstChildElement("screenCtrl").firstChildElement("open")),
             (QStringList{"01 02", "03 04", "05 06"}));
    QStringList indexes;
    const QDomElement expand = self.firstChildElement("expand");
    for (QDomElement e = expand.firstChildElement("expandcmd"); !e.isNull(); e = e.nextSiblingElement("expandcmd"))
        indexes << e.firstChildElement("index").text();
    // The index is stored with the command, so the gap is not closed up: "C" comes back in slot 2
    // and not in slot 1.
    QCOMPARE(indexes, (QStringList{"0", "2"}));

    // The custom block follows presets 0 to 16, so its number is 17.
    const ScreenCtrlInfo s = readAs(17);
    QCOMPARE(s.openCmd, (QStringList{"01 02", "03 04", "05 06"}));
    QCOMPARE(s.closeCmd, QStringList{"0a"});
    QCOMPARE(s.expandCmd[0], (QStringList{"aa", "bb"}));
    QCOMPARE(s.expandName[0], QString("A"));
    QVERIFY(s.expandCmd[1].isEmpty());
    QCOMPARE(s.expandName[1], QString(""));
    QCOMPARE(s.expandCmd[2], QStringList{"cc"});
    QCOMPARE(s.expandName[2], QString("C"));
    QVERIFY(s.expandCmd[3].isEmpty());
    QVERIFY(!s.ctrlFlagB);
    QCOMPARE(s.ctrlDelay, 250);
    QCOMPARE(Globals::protocolNameList.last(), QString("Mine"));
    QCOMPARE(Globals::protocolNameList.size(), 18);

    // A second store replaces the commands instead of adding to them.
    info.openCmd = QStringList{"ff"};
    QVERIFY(Globals::updateScreenCtrlInfoFile(info, "Mine"));
    QCOMPARE(readAs(17).openCmd, QStringList{"ff"});
    QCOMPARE(readAs(17).expandName[2], QString("C"));
}

// A bad index costs only its own entry: 5 and -1 are logged and skipped, the entry after them is
// still read, and so are the main commands.
void TestScreenCtrlFile::spareIndexOutsideRangeSkipped()
{
    const QByteArray file =
        "<file><ScreenCtrlDirect><wallID>0</wallID><screenCtrlSelf><name>x</name>"
        "<screenCtrl><open><cmd>01</cmd></open><close><cmd>02</cmd></close></screenCtrl><expand>"
        "<expandcmd><index>5</index><name>far</name><cmd>05</cmd></expandcmd>"
        "<expandcmd><index>-1</index><name>neg</name><cmd>06</cmd></expandcmd>"
        "<expandcmd><index>1</index><name>one</name><cmd>07</cmd></expandcmd>"
        "</expand></screenCtrlSelf></ScreenCtrlDirect></file>";
    QVERIFY(root->write(kFile, file));
    LogCapture log;
    // Without a ScreenFactory there are no presets, so protocol 0 is already the custom block.
    const ScreenCtrlInfo s = readAs(0);
    QVERIFY(log.contains("outside 0-3"));
    QCOMPARE(s.expandCmd[1], QStringList{"07"});
    QCOMPARE(s.expandName[1], QString("one"));
    for (int i : {0, 2, 3})
        QVERIFY(s.expandCmd[i].isEmpty());
    QCOMPARE(s.openCmd, QStringList{"01"});
}

// A block after the custom one gets the next number: 17 presets, the custom block as 17, this one
// as 18, which makes 19 names.
void TestScreenCtrlFile::extraBlockFollowsCustom()
{
    Globals::createScreenCtrlInfoFile();
    QByteArray bytes = root->read(kFile);
    // Put in front of the closing root tag, so the new block becomes a sibling of
    // ScreenCtrlDirect.
    bytes.replace("</file>", "<yzkshowhall><name>hall</name><sendhex>0</sendhex><scctrldelay>40</scctrldelay>"
                             "<cmd><opencmd>on1</opencmd><closecmd>off1</closecmd><tohdml>h</tohdml>"
                             "<todvi>d</todvi></cmd></yzkshowhall></file>");
    QVERIFY(root->write(kFile, bytes));
    const ScreenCtrlInfo s = readAs(18);
    QCOMPARE(Globals::protocolNameList.size(), 19);
    QCOMPARE(Globals::protocolNameList.last(), QString("hall"));
    // True as for a preset, whereas the custom block leaves it false.
    QVERIFY(s.ctrlFlagA);
    QCOMPARE(s.openCmd, QStringList{"on1"});
    QCOMPARE(s.closeCmd, QStringList{"off1"});
    // The two switching commands land in spare slots 0 and 1. The block has no names for them, so
    // the names come from the reader.
    QCOMPARE(s.expandCmd[0], QStringList{"h"});
    QCOMPARE(s.expandName[0], u("到HTML"));
    QCOMPARE(s.expandCmd[1], QStringList{"d"});
    QCOMPARE(s.expandName[1], u("到DVI"));
    QVERIFY(!s.ctrlFlagB);
    QCOMPARE(s.ctrlDelay, 40);
}

// With no ScreenCtrlDirect there is nothing to store into: the update reports failure and must not
// rewrite the file, not even with another layout.
void TestScreenCtrlFile::rewriteWithoutCustomBlockKeepsFile()
{
    const QByteArray file = "<file><ScreenFactory><factory><name>only</name></factory></ScreenFactory></file>";
    QVERIFY(root->write(kFile, file));
    QVERIFY(!Globals::updateScreenCtrlInfoFile(ScreenCtrlInfo::makeDefault(), "x"));
    QCOMPARE(root->read(kFile), file);
}

// Needs no display. The moc include below has to follow the class, because a class with Q_OBJECT
// defined in a .cpp file needs its generated code in the same file.
QTEST_GUILESS_MAIN(TestScreenCtrlFile)
#include "tst_screenctrlfile.moc"

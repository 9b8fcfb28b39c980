#include <QTest>

#include "tests/link/familytable.h"
#include "tests/support/buildertable.h"
#include "tests/support/logcapture.h"

using BuilderTable::texts;

namespace {

InputInfo input(int index, int channel, int board, int machine, bool state, int type, int source,
                QRect win, QRect con, const QString &name)
{
    InputInfo r;
    r.index = index;
    r.channel = channel;
    r.boardID = board;
    r.machineID = machine;
    r.state = state;
    r.type = type;
    r.source = source;
    r.inputParam = 0;
    r.winSize = win;
    r.conSize = con;
    r.name = name;
    return r;
}

// Wall 0 holds two inputs; wall 1 has an empty channel list.
void fillStore()
{
    WallInputInfo wall0;
    wall0.inputs << input(0, 1, 1, 1, true, 3, 4, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080),
                          QStringLiteral("AB"))
                 // content from (10, 20) to (109, 219)
                 << input(2, 2, 2, 1, true, 0, 5, QRect(-8, 4, 1280, 720), QRect(10, 20, 100, 200),
                          QStringLiteral("Cam,1"));
    wall0.channelCount = wall0.inputs.size();
    Globals::wallInputList = {wall0, WallInputInfo{}};
}

// Every builder of the input board commands.
const QList<QByteArray> kFamily = {
    "sendInputADC",       "sendInputAuto",      "sendInputSource",       "sendInputResolution",
    "sendInputShowMode",  "sendInputUrl",       "sendInputColor",        "setInputNameInfo",
    "sendInputConSize",   "sendInputWinSize",   "sendInputProperty",     "sendGetBoardBasicInfo",
    "sendGetBoardDDCInfo", "sendSetInputBoardDDC", "setInputGroupNum",   "setInputGroupName",
    "setInputNum",
};

QVector<BuilderCase> validRows()
{
    return {
        {"adc input 3", BUILDER(sendInputADC, 3), texts({"<config,board,input,3,adc,0>"})},
        {"auto", BUILDER(sendInputAuto, 12), texts({"<config,board,input,12,auto,0>"})},
        {"source", BUILDER(sendInputSource, 3, 5), texts({"<config,board,input,3,source,5>"})},
        {"resolution", BUILDER(sendInputResolution, 1, 1920, 1080),
         texts({"<config,board,input,1,resolution,1920,1080>"})},
        {"split mode", BUILDER(sendInputShowMode, 6, 4), texts({"<config,board,input,6,split,4>"})},
        {"url", BUILDER(sendInputUrl, 6, 2, QStringLiteral("rtsp://127.0.0.8:554/h264/ch1/main")),
         texts({"<config,board,input,6,url,2,rtsp://127.0.0.8:554/h264/ch1/main>"})},
        {"colour first key", BUILDER(sendInputColor, 1, ColorBrightRed, 50),
         texts({"<config,board,input,1,color,br,50>"})},
        {"colour contrast", BUILDER(sendInputColor, 1, ColorContrast, 7),
         texts({"<config,board,input,1,color,bw,7>"})},
        {"colour last key", BUILDER(sendInputColor, 2, ColorSaturation, 100),
         texts({"<config,board,input,2,color,bs,100>"})},
        {"colour key 9 has no key text", BUILDER(sendInputColor, 2, NEWColorAdjust(9), 33),
         texts({"<config,board,input,2,color,33>"})},
        {"name as given", BUILDER(setInputNameInfo, 1, 1, 4, QStringLiteral("00410042")),
         texts({"<config,board,input,4,name,00410042>"})},
        {"content size", BUILDER(sendInputConSize, 0, 1),
         texts({"<config,board,input,2,property,2,2,1,1,0,5,0,consize,10,109,20,219>"})},
        {"window size", BUILDER(sendInputWinSize, 0, 1),
         texts({"<config,board,input,2,property,2,2,1,1,0,5,0,winsize,-8,1271,4,723>"})},
        {"channel past the end reads the last", BUILDER(sendInputConSize, 0, 9),
         texts({"<config,board,input,2,property,2,2,1,1,0,5,0,consize,10,109,20,219>"})},
        {"whole wall", BUILDER(sendInputProperty, 0),
         texts({"<config,board,input,0,property,1,1,1,1,3,4,0,winsize,0,1919,0,1079,"
                "consize,0,1919,0,1079>",
                "<config,board,input,0,name,00410042>",
                "<config,board,input,2,property,2,2,1,1,0,5,0,winsize,-8,1271,4,723,"
                "consize,10,109,20,219>",
                // the comma of the name is hex-encoded, so it cannot split the command
                "<config,board,input,2,name,00430061006d002c0031>"})},
        {"wall without inputs", BUILDER(sendInputProperty, 1), {}},
        {"board list", BUILDER(sendGetBoardBasicInfo, 0), texts({"<get,board,basic,0>"})},
        {"edid of output", BUILDER(sendGetBoardDDCInfo, 17), texts({"<get,board,ddc,17>"})},
        {"edid copy", BUILDER(sendSetInputBoardDDC, 3, 17), texts({"<set,board,ddc,3,17>"})},
        {"group count", BUILDER(setInputGroupNum, 1, 0, 2), texts({"<webset,webgroup,1,0,2>"})},
        {"group name", BUILDER(setInputGroupName, 1, 0, 1, QStringLiteral("Input Channel2")),
         texts({"<websave,webgroup,1,0,1,Input Channel2>"})},
        {"input count", BUILDER(setInputNum, 1, 0, 16), texts({"<webset,webinput,1,0,16>"})},
    };
}

QVector<BuilderCase> refusedRows()
{
    return {
        {"url with a comma", BUILDER(sendInputUrl, 6, 0, QStringLiteral("rtsp://cam/a,b")), {}},
        {"url closing the command", BUILDER(sendInputUrl, 6, 0, QStringLiteral("rtsp://cam/>")), {}},
        {"url with a line break", BUILDER(sendInputUrl, 6, 0, QStringLiteral("rtsp://cam/\n")), {}},
        {"name opening a command", BUILDER(setInputNameInfo, 1, 1, 4, QStringLiteral("<rset,0")), {}},
        {"group name with a comma", BUILDER(setInputGroupName, 1, 0, 0, QStringLiteral("A,B")), {}},
        {"content size of a wall without inputs", BUILDER(sendInputConSize, 1, 0), {}},
        {"window size of an unknown wall", BUILDER(sendInputWinSize, 5, 0), {}},
        {"negative channel", BUILDER(sendInputWinSize, 0, -1), {}},
        {"property of an unknown wall", BUILDER(sendInputProperty, -1), {}},
    };
}

} // namespace

class TestCommandInput : public RefusalTableTest
{
    Q_OBJECT
public:
    TestCommandInput() : RefusalTableTest(validRows, refusedRows, kFamily) {}

protected:
    void prepare() override { fillStore(); }

private Q_SLOTS:
    // The processor gets the whole stream address; no log line shows a camera password.
    void passwordsStayOutOfTheLog_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("logged");
        QTest::newRow("user and password") << "rtsp://admin:secret@127.0.0.8:554/ch1" << true
                                           << "rtsp://admin:***@127.0.0.8:554/ch1";
        QTest::newRow("\"@\" in the password") << "rtsp://admin:se@cret@127.0.0.8/ch1" << true
                                             << "rtsp://admin:***@127.0.0.8/ch1";
        QTest::newRow("refused address") << "rtsp://admin:secret@127.0.0.8/a,b" << false
                                         << "rtsp://admin:***@127.0.0.8/a%2Cb";
    }
    void passwordsStayOutOfTheLog()
    {
        QFETCH(QString, url);
        QFETCH(bool, sent);
        QFETCH(QString, logged);
        LogCapture log;
        const QList<QByteArray> expected =
            sent ? QList<QByteArray>{"<config,board,input,6,url,0," + url.toUtf8() + ">"} : QList<QByteArray>{};
        QCOMPARE(BuilderTable::onItsWall([&] { Commandlayer::sendInputUrl(6, 0, url); }), expected);
        QVERIFY(log.contains(logged));
        QVERIFY(!log.contains(QStringLiteral("secret")));
        QVERIFY(!log.contains(QStringLiteral("cret")));
    }
};

QTEST_GUILESS_MAIN(TestCommandInput)
#include "tst_commandinput.moc"

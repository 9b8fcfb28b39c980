#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include "resources/resources.h"
#include "tests/users/linkdialogfixture.h"
#include "users/cfgconnection.h"
#include "users/qlinksetting.h"

namespace {

// The text a widget shows: a label's, a button's, a group's title, or a tab page's title.
QString shownText(QWidget *dialog, const QString &object)
{
    if (object == QLatin1String("windowTitle"))
        return dialog->windowTitle();
    QWidget *w = dialog->findChild<QWidget *>(object);
    if (!w)
        return QStringLiteral("<no %1>").arg(object);
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group->title();
    auto *tabs = dialog->findChild<QTabWidget *>();
    const int page = tabs ? tabs->indexOf(w) : -1;
    return page >= 0 ? tabs->tabText(page) : QStringLiteral("<no text on %1>").arg(object);
}

} // namespace

// The dialogs' texts as the three catalogues show them.
class TestLinkDialogTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initResources(); }
    void texts_data();
    void texts();
};

void TestLinkDialogTexts::texts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("expected");

    QTest::newRow("connection title, English") << "English" << "CFGConnection" << "TitleName"
                                               << "Connect to Videowall controller";
    QTest::newRow("connection window, English") << "English" << "CFGConnection" << "windowTitle"
                                                << "Connect to Videowall controller";
    QTest::newRow("LAN group, English") << "English" << "CFGConnection" << "gbxSearch"
                                        << "Controller in the same LAN";
    QTest::newRow("card button, English") << "English" << "CFGConnection" << "btnlNetCardSelect"
                                          << "Modify";
    QTest::newRow("LAN group, Traditional") << "Traditional" << "CFGConnection" << "gbxSearch"
                                            << "區域網路內控制器";
    QTest::newRow("port, Simplified") << "Simplified" << "CFGConnection" << "lblNetworkPort"
                                      << "端口号：";
    QTest::newRow("link title, English") << "English" << "QLinkSetting" << "TitleName" << "Setting";
    QTest::newRow("LAN page, English") << "English" << "QLinkSetting" << "tabNetwork" << "LAN";
    QTest::newRow("COM page, Traditional") << "Traditional" << "QLinkSetting" << "tabSerial"
                                           << "串列埠";
    QTest::newRow("card button, English") << "English" << "QLinkSetting" << "btnxNetCardSet"
                                          << "Setting";
    QTest::newRow("mask button, English") << "English" << "QLinkSetting" << "btnSetSubnet"
                                          << "Modify";
    QTest::newRow("processor group, Traditional") << "Traditional" << "QLinkSetting"
                                                  << "gbxNetworkSetting" << "網路設定";
}

void TestLinkDialogTexts::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, dialog);
    QFETCH(QString, object);
    QFETCH(QString, expected);
    LinkDialogFixture f;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/%1.qm").arg(catalogue)));
    QCoreApplication::installTranslator(&translator);
    QScopedPointer<QWidget> w(dialog == QLatin1String("CFGConnection")
                                  ? static_cast<QWidget *>(new CFGConnection)
                                  : new QLinkSetting);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shownText(w.data(), object), expected);
}

QTEST_MAIN(TestLinkDialogTexts)
#include "tst_linkdialogtexts.moc"

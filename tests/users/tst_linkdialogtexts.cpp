/*
 * Checks the wording that CFGConnection and QLinkSetting show in English, Simplified Chinese and
 * Traditional Chinese. A translator is loaded from the resources and installed before the dialog
 * is built, so that the dialog picks up its texts in that language, and the texts are then read
 * back from the widgets by object name. A second test lets a LAN search go unanswered and follows
 * the result list from the notice to a late answer.
 */
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <utility>

#include "resources/resources.h"
#include "tests/users/linkdialogfixture.h"
#include "users/cfgconnection.h"
#include "users/qlinksetting.h"

namespace {

// The text a widget shows: a label's, a button's, a group's title, or a tab page's title.
QString shownText(QWidget *dialog, const QString &object)
{
    // windowTitle is no child widget but a reserved name in the test rows, so it is handled before
    // the search by object name.
    if (object == QLatin1String("windowTitle"))
        return dialog->windowTitle();
    QWidget *w = dialog->findChild<QWidget *>(object);
    // A missing widget yields a text that names it, so the row fails with a readable difference
    // instead of a null pointer access.
    if (!w)
        return QStringLiteral("<no %1>").arg(object);
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group->title();
    // A tab page has no title of its own; the tab widget holds it. indexOf() gives -1 for a widget
    // that is not a page, and that ends in the marker text.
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
    // Qt Test runs this once before the other slots, and the catalogues are loaded from resource
    // paths, so the resources have to be registered here.
    void initTestCase() { initResources(); }
    void texts_data();
    void texts();
    void nothingAnsweredIsSaid_data();
    void nothingAnsweredIsSaid();
};

// Rows name the dialog as well as the object, since similar buttons are worded differently: the
// card button reads "Modify" in CFGConnection and "Setting" in QLinkSetting.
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
    // The cast gives both branches of the conditional a common type, because pointers to two
    // unrelated dialog classes have none.
    QScopedPointer<QWidget> w(dialog == QLatin1String("CFGConnection")
                                  ? static_cast<QWidget *>(new CFGConnection)
                                  : new QLinkSetting);
    // The text compared below is the one set while the translator was installed; no event loop
    // runs in between that could let the dialog translate itself again.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shownText(w.data(), object), expected);
}

void TestLinkDialogTexts::nothingAnsweredIsSaid_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("expected");
    const QString english = QStringLiteral("No processor answered the search.");
    const QString simplified = QString::fromUtf8("没有处理器应答搜索。");
    const QString traditional = QString::fromUtf8("沒有處理器應答搜尋。");
    // Two dialogs in three languages make six rows. addRow() is used because it formats the row
    // name, while newRow() takes it as it is.
    for (const char *dialog : {"CFGConnection", "QLinkSetting"}) {
        QTest::addRow("%s, English", dialog) << "English" << dialog << english;
        QTest::addRow("%s, Simplified Chinese", dialog) << "Simplified" << dialog << simplified;
        QTest::addRow("%s, Traditional Chinese", dialog) << "Traditional" << dialog << traditional;
    }
}

// A LAN search that no processor answers says so where the answers would be listed, in the
// dialog's language; a late answer takes its place.
void TestLinkDialogTexts::nothingAnsweredIsSaid()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, dialog);
    QFETCH(QString, expected);
    LinkDialogFixture f;
    // The wait is static and shared, so the old value is kept to be put back. It has to be
    // shortened before the dialog is built, because CFGConnection starts its search in the
    // constructor.
    const int wait = std::exchange(ProcessorSearch::answerWaitMs, 100);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/%1.qm").arg(catalogue)));
    QCoreApplication::installTranslator(&translator);
    const bool lanDialog = dialog == QLatin1String("CFGConnection");
    QScopedPointer<QWidget> w(lanDialog ? static_cast<QWidget *>(new CFGConnection) : new QLinkSetting);
    // The connection dialog searches as it opens; the login's link dialog when asked.
    if (!lanDialog)
        w->findChild<QPushButton *>(QStringLiteral("btnSearchIP"))->click();
    // Reads the result list of either dialog, a table with cell widgets or a plain list, so the
    // checks below serve both. In the table the notice is a label and a found address a button,
    // and both are taken.
    const auto listed = [&] {
        QStringList rows;
        if (auto *table = w->findChild<QTableWidget *>(QStringLiteral("tableWidgetIPlist"))) {
            for (int r = 0; r < table->rowCount(); ++r) {
                QWidget *cell = table->cellWidget(r, 0);
                if (auto *label = qobject_cast<QLabel *>(cell))
                    rows << label->text();
                else if (auto *button = qobject_cast<QAbstractButton *>(cell))
                    rows << button->text();
            }
        } else if (auto *list = w->findChild<QListWidget *>(QStringLiteral("lisvRecvIPaddress"))) {
            for (int r = 0; r < list->count(); ++r)
                rows << list->item(r)->text();
        }
        return rows;
    };
    // Exactly one row is expected, the notice. Polling covers the shortened wait of 100 ms.
    QTRY_COMPARE(listed(), QStringList{expected});
    QCoreApplication::removeTranslator(&translator);
    ProcessorSearch::answerWaitMs = wait;
    // The notice is no address to link to.
    if (auto *list = w->findChild<QListWidget *>(QStringLiteral("lisvRecvIPaddress"))) {
        const QString before = w->findChild<QLineEdit *>(QStringLiteral("lineCurIPAddress"))->text();
        // Emitting the signal stands in for a mouse click on the notice; the current address must
        // stay what it was.
        emit list->itemClicked(list->item(0));
        QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("lineCurIPAddress"))->text(), before);
    }
    // This answer comes after the wait has run out. Comparing the whole list shows both that it is
    // still accepted and that the notice is gone.
    QVERIFY(f.deviceSends("127.0.0.3", LinkDialogFixture::answerOf("127.0.0.3")));
    QTRY_COMPARE(listed(), QStringList{"127.0.0.3"});
}

// Creates the QApplication that both dialogs need.
QTEST_MAIN(TestLinkDialogTexts)
#include "tst_linkdialogtexts.moc"

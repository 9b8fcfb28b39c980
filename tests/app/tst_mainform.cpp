/*
 * Builds the form through Ui_Appproject::setupUi() on a bare widget and checks the result: object
 * names and classes, tab order, button settings, layout spacing and cells, sizes, texts and
 * signals. Tables at the top hold the expected names, classes and texts; the _data slots turn them
 * into rows, and the matching test slots check one row at a time. Each test sets up its own
 * window, so what one test resizes or shows does not reach the next. Texts are fixed while
 * setupUi() runs, which is why a translator has to be installed before the form is built. The slot
 * test uses a widget with slots of its own in place of the bare one, because setupUi() connects
 * slots by name on the widget it is given.
 */
#include <QTest>

#include <algorithm>

#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>

#include "resources/resources.h"
#include "ui_appproject.h"

// The margins travel through a QMargins test column, and addColumn() and QFETCH need the type
// known to Qt's meta-type system. The macro has to stand outside any namespace and ahead of the
// first use.
Q_DECLARE_METATYPE(QMargins)

namespace {

// One expected object of the form. The rows mix widgets and layouts, so lookups over the whole
// table go through QObject and not QWidget.
struct NamedClass
{
    // Object name, which is also used as the row's name in the test output.
    const char *name;
    // Exact class as the meta-object reports it. A base class does not match: a row with
    // "QTabWidget" for "tabWidget" would fail, since the form puts a TabWidget there.
    const char *className;
};

// Every object of the form with its class, as the main window, its slots and the skin know them.
const NamedClass formObjects[] = {
    {"mainTitle", "QWidget"}, {"TitleIcon", "QLabel"}, {"TitleName", "QLabel"},
    {"btnExFullScreen", "BUTTON"}, {"btnMinimize", "BUTTON"}, {"btnMaximize", "BUTTON"}, {"btnExit", "BUTTON"},
    {"Background", "QWidget"}, {"MainMenuArea", "QWidget"}, {"tabWidget", "TabWidget"},
    {"tab", "QWidget"}, {"tab_2", "QWidget"}, {"tab_4", "QWidget"}, {"tab_3", "QWidget"},
    // Page "Settings"
    {"groupBoxConfig", "QGroupBox"}, {"btnCommunication", "QToolButton"}, {"btnFunction", "QToolButton"},
    {"btnSpliceConfig", "QToolButton"}, {"btnCFGInput", "QToolButton"}, {"btnPrevEchoConfig", "QToolButton"},
    {"btnCreateMode", "QToolButton"}, {"btnCBDConfig", "QToolButton"}, {"btnIPBOXsettings", "QToolButton"},
    {"btnOnvif", "QToolButton"}, {"btnLEDSyncLock", "QToolButton"}, {"btnFusion", "QToolButton"},
    {"btnFusion_RH", "QToolButton"}, {"groupBoxResolution", "QGroupBox"}, {"btnCusResolution", "QToolButton"},
    {"cmbResolution", "QComboBox"}, {"logo_1", "QLabel"},
    // Page "Operation"
    {"groupBoxConnect", "QGroupBox"}, {"btnSerialport", "QToolButton"}, {"btnNetwork", "QToolButton"},
    {"btnDisconnect", "QToolButton"}, {"groupBoxCommonFuntion", "QGroupBox"}, {"btnNewWindow", "QToolButton"},
    {"btnRefresh", "QToolButton"}, {"btnOpenWinModel", "QToolButton"}, {"btnStraightModel", "QToolButton"},
    {"btnAllWinLock", "QToolButton"}, {"btnAllWinUnlock", "QToolButton"}, {"groupBoxScreenWall", "QGroupBox"},
    {"scnWallBox", "QScrollArea"}, {"widgetScreenWall", "ScrollModeWidget"}, {"groupBoxSystemMode", "QGroupBox"},
    {"btnSaveMode", "QToolButton"}, {"btnLoadMode", "QToolButton"}, {"btnModePolling", "QToolButton"},
    {"btnModeShortcuts", "QToolButton"}, {"btnModifyMode", "QToolButton"},
    {"groupBoxBacpkicControl", "QGroupBox"}, {"btnBackpicOpen", "QToolButton"}, {"btnBackpicClose", "QToolButton"},
    {"groupBoxOsdSwitcher", "QGroupBox"}, {"btnOsdOpen", "QToolButton"}, {"btnOsdClose", "QToolButton"},
    {"groupBoxIPBOX", "QGroupBox"}, {"btnStreamCtrl", "QToolButton"}, {"btnStreamPreview", "QToolButton"},
    {"groupBoxEchoPreview", "QGroupBox"}, {"btnPreview", "QToolButton"}, {"btnEcho", "QToolButton"},
    {"groupBoxScreenControl", "QGroupBox"}, {"btnSpliceOpen", "QToolButton"}, {"btnSpliceClose", "QToolButton"},
    {"logo_2", "QLabel"},
    // Page "Tools"
    {"groupBoxNormalTool", "QGroupBox"}, {"btnBackPicture", "QToolButton"}, {"btnColorAdjust", "QToolButton"},
    {"btnColorAdjust_2", "QToolButton"}, {"btnBannerConfig", "QToolButton"}, {"btnScreenTagging", "QToolButton"},
    {"btnEDID", "QToolButton"}, {"btnShield", "QToolButton"}, {"btnReturnBoardInfo", "QToolButton"},
    {"btnSpliceSetting", "QToolButton"}, {"btnScnOpenClose", "QToolButton"}, {"btnThroughFog", "QToolButton"},
    {"groupBoxExPlatForm", "QGroupBox"}, {"btnSwitchStation", "QToolButton"}, {"btnExPlatForm", "QToolButton"},
    {"logo_3", "QLabel"},
    // Page "Management"
    {"groupBoxPermission", "QGroupBox"}, {"btnUserManagement", "QToolButton"}, {"groupBoxConfigFile", "QGroupBox"},
    {"btnFileImport", "QToolButton"}, {"btnExportFile", "QToolButton"}, {"groupBoxLanguage", "QGroupBox"},
    {"comboLanguage", "QComboBox"}, {"groupBoxAbout", "QGroupBox"}, {"btnAbout", "QToolButton"},
    {"logo", "QLabel"}, {"logo_4", "QLabel"},
    // Left dock
    {"Work", "QWidget"}, {"LeftTreeMenu", "QDockWidget"}, {"dockWidgetContents_4", "QWidget"},
    {"leftMenu", "QWidget"}, {"wdgSpliceManage", "QWidget"}, {"btnSpliceInput", "QPushButton"},
    {"btnSplicePreview", "QPushButton"}, {"btnSpliceMode", "QPushButton"}, {"MatrixInput", "TreeWidget"},
    {"SplicePreview", "QWidget"}, {"signalPreview", "QScrollArea"}, {"scrollAreaContents", "QWidget"},
    {"splitterSource", "QSplitter"}, {"SpliceInput", "TreeWidget"}, {"SpliceMode", "QTableWidget"},
    {"SpliceIPCamera", "CameraListDrag"},
    // Work area
    {"splitter", "QSplitter"}, {"MonitorSpace", "QWidget"}, {"monitorSpace", "QWidget"},
    {"MonitorControlStrip", "QDockWidget"}, {"dockWidgetContents_3", "QWidget"}, {"IPBOXControl", "QWidget"},
    {"scrollArea", "QScrollArea"}, {"scrollAreaWidgetContents", "QWidget"}, {"SpliceSpace", "QWidget"},
    {"workSpace", "QWidget"}, {"btnSmall", "QPushButton"}, {"btnLarge", "QPushButton"},
    {"btnFullScreen", "QPushButton"}, {"verticalScrollBar", "QScrollBar"}, {"btnShowMonitSpace", "QPushButton"},
    {"horizontalScrollBar", "QScrollBar"}, {"MatrixSpace", "QWidget"}, {"matrixSpace", "QWidget"},
    // Status strip
    {"widgetConnection", "QWidget"}, {"labelmod", "QLabel"}, {"labelstate2", "QLabel"}, {"labelstate", "QLabel"},
    {"pbtnUpdateWallInfo", "QPushButton"}, {"pbtnUpdateCh", "QPushButton"}, {"pbtnUpdateModel", "QPushButton"},
    {"pbtnUpdateWin", "QPushButton"}, {"widget", "QWidget"}, {"labDevTemp", "QLabel"},
    // Named layouts
    {"verticalLayout_6", "QVBoxLayout"}, {"horizontalLayout_2", "QHBoxLayout"}, {"horizontalLayout", "QHBoxLayout"},
    {"verticalLayout", "QVBoxLayout"}, {"horizontalLayout_7", "QHBoxLayout"}, {"gridLayout_22", "QGridLayout"},
    {"gridLayout_39", "QGridLayout"}, {"widgetAreaWork", "QGridLayout"}, {"horizontalLayout_10", "QHBoxLayout"},
    {"horizontalLayout_14", "QHBoxLayout"}, {"gridLayout_2", "QGridLayout"}, {"gridLayout_36", "QGridLayout"},
    {"gridLayout", "QGridLayout"}, {"verticalLayout_3", "QVBoxLayout"}, {"verticalLayout_4", "QVBoxLayout"},
    {"gridLayout_13", "QGridLayout"}, {"gridLayout_14", "QGridLayout"}, {"gridLayout_26", "QGridLayout"},
    {"gridLayout_23", "QGridLayout"}, {"gridLayout_38", "QGridLayout"}, {"gridLayout_3", "QGridLayout"},
    {"verticalLayout_5", "QVBoxLayout"}, {"gridLayout_32", "QGridLayout"}, {"horizontalLayout_5", "QHBoxLayout"},
    {"horizontalLayout_3", "QHBoxLayout"},
};


// Each text of the form: the object, its source text and the English catalogue's text.
struct FormText
{
    // Object name. "Appproject" is the window itself and not one of its children, so texts()
    // treats it apart.
    const char *object;
    // Text expected without a catalogue and also with the "Simplified" one, stored as UTF-8.
    const char *source;
    // Text expected with the "English" catalogue. It is compared character by character, so a
    // change of wording in the catalogue has to be made here too.
    const char *english;
};

// Each entry becomes three test rows in texts_data(). Two objects may share a source text, as
// "btnFusion" and "btnFusion_RH" do, and still need an entry each, because the check goes by
// object.
const FormText formTexts[] = {
    {"Appproject", "Appproject", "Splice Controler"},
    {"TitleName", "处理器控制软件", "Processor Controler Software"},
    {"tab", "配置", "Settings"},
    {"tab_2", "操作", "Operation"},
    {"tab_4", "工具", "Tools"},
    {"tab_3", "管理", "Management"},
    {"groupBoxConfig", "配置菜单", "Settings Menu"},
    {"btnCommunication", "通讯设置", "Connect"},
    {"btnFunction", "功能选择", "Function"},
    {"btnSpliceConfig", "拼接配置", "VideoWall"},
    {"btnCFGInput", "输入配置", "Input"},
    {"btnPrevEchoConfig", "预监回显", "Preview"},
    {"btnCreateMode", "初始式样", "Intial Mode"},
    {"btnCBDConfig", "CBD配置", "CBD"},
    {"btnIPBOXsettings", "预览配置", "Preview"},
    {"btnOnvif", "IPC 设置", "IP Streaming"},
    {"btnLEDSyncLock", "同步锁定", "Sync Lock"},
    {"btnFusion", "融合配置", "Fusion"},
    {"btnFusion_RH", "融合配置", "Fusion"},
    {"groupBoxResolution", "修改分辨率", "Output Resolution"},
    {"btnCusResolution", "添加屏参", "ScreenConfig"},
    {"groupBoxConnect", "连接菜单", "Connect"},
    {"btnSerialport", "串口", "COM"},
    {"btnNetwork", "网络", "LAN"},
    {"btnDisconnect", "断开", "Discon"},
    {"groupBoxCommonFuntion", "常用菜单", "Windows"},
    {"btnNewWindow", "新建屏幕", "New"},
    {"btnRefresh", "清空屏幕", "Clear"},
    {"btnOpenWinModel", "拼接模式", "VideoWall Scene"},
    {"btnStraightModel", "一一对应", "OneForOne"},
    {"btnAllWinLock", "锁定窗口", "Lock Win"},
    {"btnAllWinUnlock", "解锁窗口", "Unlock Win"},
    {"groupBoxScreenWall", "拼接墙选择", "Video Wall"},
    {"groupBoxSystemMode", "场景菜单", "Scene"},
    {"btnSaveMode", "场景保存", "Save"},
    {"btnLoadMode", "打开", "Load"},
    {"btnModePolling", "轮巡切换", "Cycle"},
    {"btnModeShortcuts", "快捷键", "Shortcut"},
    {"btnModifyMode", "场景管理", "Scene"},
    {"groupBoxBacpkicControl", "底图开关", "Wallpaper"},
    {"btnBackpicOpen", "打开底图", "Open"},
    {"btnBackpicClose", "关闭底图", "Close"},
    {"groupBoxOsdSwitcher", "横幅开关", "Text"},
    {"btnOsdOpen", "打开横幅", "On"},
    {"btnOsdClose", "关闭横幅", "Off"},
    {"groupBoxIPBOX", "流媒体", "IP Streaming"},
    {"btnStreamCtrl", "流媒体控制", "Control"},
    {"btnStreamPreview", "预览", "Preview"},
    {"groupBoxEchoPreview", "视频控制", "Video"},
    {"btnPreview", "预监", "Preview"},
    {"btnEcho", "回显", "Echo"},
    {"groupBoxScreenControl", "屏控功能", "Screen"},
    {"btnSpliceOpen", "打开屏幕", "Open"},
    {"btnSpliceClose", "关闭屏幕", "Shutdown"},
    {"groupBoxNormalTool", "常用工具", "Common Tools"},
    {"btnBackPicture", "底图烧写", "Background Picture"},
    {"btnColorAdjust", "颜色调整", "Color"},
    {"btnColorAdjust_2", "颜色调整", "Color"},
    {"btnBannerConfig", "字符拼接", "Text"},
    {"btnScreenTagging", "屏幕标注", "ScreenNote"},
    {"btnEDID", "DDC管理", "DDC Man"},
    {"btnShield", "边缘屏蔽", "Bezel Compensation"},
    {"btnReturnBoardInfo", "读取信息", "Information"},
    {"btnSpliceSetting", "屏控设置", "Screen Setting"},
    {"btnScnOpenClose", "屏幕开关", "Screen Control"},
    {"btnThroughFog", "透雾功能", "Throughfog"},
    {"groupBoxExPlatForm", "扩展应用", "Expand"},
    {"btnSwitchStation", "切换特效", "Switching Effects"},
    {"btnExPlatForm", "扩展平台", "Extend Platform"},
    {"groupBoxPermission", "软件管理", "Software"},
    {"btnUserManagement", "用户管理", "User Management"},
    {"groupBoxConfigFile", "配置文件", "Config File"},
    {"btnFileImport", "文件导入", "Import File"},
    {"btnExportFile", "文件导出", "Export File"},
    {"groupBoxLanguage", "语言", "Language"},
    {"groupBoxAbout", "关于", "About"},
    {"btnAbout", "关于", "About"},
    {"btnSpliceInput", "信源管理", "Source"},
    {"btnSplicePreview", "信源预监", "Preview"},
    {"btnSpliceMode", "场景管理", "Scene"},
    {"MonitorControlStrip", "值机选择", "Monitoring Selection"},
    {"pbtnUpdateWallInfo", "M", "M"},
    {"pbtnUpdateCh", "C", "C"},
    {"pbtnUpdateModel", "W", "W"},
    {"pbtnUpdateWin", "Win", "Win"},
};

// Objects whose text the form leaves empty.
const char *const emptyTexts[] = {
    "TitleIcon", "btnExFullScreen", "btnMinimize", "btnMaximize", "btnExit", "logo_1", "logo_2", "logo_3",
    "logo", "logo_4", "btnSmall", "btnLarge", "btnFullScreen", "btnShowMonitSpace", "labelmod", "labelstate2",
    "labelstate", "labDevTemp",
};

// The text a user reads on an object: a button's or label's text, a group box's title, a page's tab
// text, a window's or dock's title.
QString shownText(const Ui_Appproject &ui, QWidget *object)
{
    // The common base class covers QToolButton and QPushButton alike, so one branch serves the
    // ribbon, the left dock and the status strip.
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->text();
    // Labels come second; QLabel and QAbstractButton are unrelated classes, so the order of these
    // casts does not change the result.
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text();
    // A group box has no text(); its caption is the title.
    if (auto *group = qobject_cast<QGroupBox *>(object))
        return group->title();
    // The tab widget keeps a page's caption, not the page, so the page is first turned into its
    // index. indexOf() gives -1 for a widget that is not a page. "tab_4" is page 2, for example,
    // and its caption is tabText(2), "Tools" in English.
    const int page = ui.tabWidget->indexOf(object);
    if (page >= 0)
        return ui.tabWidget->tabText(page);
    // Whatever is left is read by its window title: the form's window itself and the dock
    // "MonitorControlStrip".
    return object->windowTitle();
}

// A freshly built form for one test. The window is the parent of what setupUi() creates, so the
// pointers in `ui` and those returned by find() are valid only as long as this object lives.
struct Form
{
    // A plain QWidget, so the form is checked on its own, without the behaviour of the
    // application's main window.
    QWidget window;
    // Only points to the widgets; the window owns them.
    Ui_Appproject ui;
    // The visible texts are translated in this call. A translator installed later leaves them as
    // they are, since a plain QWidget does not set its texts again on a language change.
    Form() { ui.setupUi(&window); }
    // Searches the whole tree below the window by name and type. The result is null when no child
    // has both, so asking for a QPushButton also checks that the named object is one.
    template <typename T = QObject>
    T *find(const char *name) const { return window.findChild<T *>(QLatin1String(name)); }
};

} // namespace

// Qt Test runs the private slots in the order declared, after initTestCase(). A slot ending in
// _data fills the table for the slot of the same name without the ending, which then runs once per
// row; the two names have to be changed together.
class TestMainForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, ahead of the tests. The catalogue paths used further down begin with ":/", which
    // means they are read from Qt resources and not from the disk.
    void initTestCase() { initResources(); }
    void objects_data();
    void objects();
    void namesAreUnique();
    void windowAndTabs();
    void toolButtons();
    void layouts_data();
    void layouts();
    void placement();
    void fixedSizes();
    void signalsOfBoundSlots_data();
    void signalsOfBoundSlots();
    void slotsBoundByName();
    void texts_data();
    void texts();
    void emptyTextsStayEmpty();
    void windowIcon();
};

// One row per table entry, so a failing object does not keep the others from being checked.
void TestMainForm::objects_data()
{
    // QFETCH finds a column by this name and expects the same type. A name or type changed here
    // without the QFETCH in objects() is reported only when the test runs.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    for (const NamedClass &row : formObjects)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.className);
}

// Checks that the object exists and then that its class is the expected one.
void TestMainForm::objects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    Form form;
    // Searching for QObject finds layouts as well as widgets, both of which are in the table.
    QObject *object = form.window.findChild<QObject *>(name);
    // Prints the missing name and leaves the test here, before the pointer is used.
    QVERIFY2(object, qPrintable(name));
    // className() names the object's real class, not the type of the pointer. "btnExit" has to be
    // a "BUTTON"; replacing it with a plain QToolButton in the form would fail here.
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
}

// findChild() returns a single match, so with two objects of one name a caller could get the wrong
// one without noticing.
void TestMainForm::namesAreUnique()
{
    Form form;
    // The count is 0 for a missing object and 2 or more for a repeated name; both fail.
    for (const NamedClass &row : formObjects)
        QCOMPARE(form.window.findChildren<QObject *>(QLatin1String(row.name)).size(), 1);
}

void TestMainForm::windowAndTabs()
{
    Form form;
    // The test gave the window no name, so this one comes from setupUi().
    QCOMPARE(form.window.objectName(), QStringLiteral("Appproject"));
    QCOMPARE(form.window.size(), QSize(1526, 853));
    QCOMPARE(form.window.minimumSize(), QSize(1, 0));
    QVERIFY(form.window.autoFillBackground());

    auto *tabs = form.find<QTabWidget>("tabWidget");
    QCOMPARE(tabs->count(), 4);
    // The pages do not stand in the order of their numbers: "tab_4" is at index 2 and "tab_3" at
    // index 3. Code that works with a tab index depends on this order.
    const char *pages[] = {"tab", "tab_2", "tab_4", "tab_3"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(tabs->widget(i)->objectName(), QString::fromLatin1(pages[i]));
    // Index 3 is "tab_3", so a form that nobody has switched yet shows the page "Management".
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(tabs->focusPolicy(), Qt::TabFocus);
    QVERIFY(tabs->hasMouseTracking());
    // A stretch of 1 lets the tab widget take spare width ahead of neighbours whose stretch is 0.
    QCOMPARE(tabs->sizePolicy().horizontalStretch(), 1);

    auto *name = form.find<QLabel>("TitleName");
    QCOMPARE(name->sizePolicy().horizontalStretch(), 1);
    // A palette keeps separate colours for active, inactive and disabled widgets. Checking one
    // group would miss a title whose background changes when the window loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            QCOMPARE(name->palette().color(group, role), QColor(255, 255, 255, 0));
    }
}

// Goes through all tool buttons of the form, so a new button is held to the same settings unless
// it is entered as an exception.
void TestMainForm::toolButtons()
{
    Form form;
    // The complete list of checkable tool buttons; the loop below also fails for a checkable
    // button that is not in it. "btnPreview" is absent, so the form itself does not make it
    // checkable.
    const QStringList checkable = {
        "btnSerialport", "btnNetwork", "btnDisconnect", "btnOpenWinModel", "btnBackpicOpen", "btnBackpicClose",
        "btnOsdOpen", "btnOsdClose", "btnSpliceOpen", "btnSpliceClose",
    };
    // The search covers the whole tree, including buttons that Qt's own widgets create inside
    // themselves, hence the filter that follows.
    QList<QToolButton *> buttons = form.window.findChildren<QToolButton *>();
    // The tab bar's own scroll buttons are not the form's.
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                 [](QToolButton *b) { return qobject_cast<QTabBar *>(b->parent()); }),
                  buttons.end());
    // Page by page the table of objects has 13 on "Settings", 24 on "Operation", 13 on "Tools" and
    // 4 on "Management", together 54. Adding a tool button to the form means changing this number
    // and the table.
    QCOMPARE(buttons.size(), 54);
    for (QToolButton *button : buttons) {
        // Compares in both directions: a listed button has to be checkable and an unlisted one
        // must not be.
        QCOMPARE(button->isCheckable(), checkable.contains(button->objectName()));
        QVERIFY(!button->isChecked());
        QVERIFY(button->icon().isNull());
        // Clicking a ribbon button leaves the keyboard focus where it was. "btnModifyMode" is the
        // exception and keeps Qt's default, which is read from a new QToolButton so that no value
        // is written down here.
        QCOMPARE(button->focusPolicy(),
                 button->objectName() == QLatin1String("btnModifyMode") ? QToolButton().focusPolicy()
                                                                         : Qt::NoFocus);
    }
    // The three switches at the top of the left dock are push buttons, so the loop over tool
    // buttons does not reach them.
    for (const char *name : {"btnSpliceInput", "btnSplicePreview", "btnSpliceMode"}) {
        auto *button = form.find<QPushButton>(name);
        QVERIFY(button->isCheckable());
        QCOMPARE(button->styleSheet(), QStringLiteral("border-radius:5px;"));
        QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
}

// Rows with a spacing of 0 or more are compared directly; the rows marked -2 take their two values
// from the map in layouts().
void TestMainForm::layouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spacing"); // -2: horizontal and vertical spacing given apart
    QTest::addColumn<QMargins>("margins");

    // The plain string literal is stored as a QString by the test data stream, so it fits the
    // column declared above.
    QTest::newRow("verticalLayout_6") << "verticalLayout_6" << 0 << QMargins(0, 0, 0, 0);
    QTest::newRow("horizontalLayout_2") << "horizontalLayout_2" << 4 << QMargins(4, 0, 0, 0);
    QTest::newRow("horizontalLayout") << "horizontalLayout" << 1 << QMargins(0, 0, 0, 0);
    QTest::newRow("verticalLayout") << "verticalLayout" << 0 << QMargins(0, 0, 0, 0);
    QTest::newRow("horizontalLayout_7") << "horizontalLayout_7" << 0 << QMargins(1, 0, 1, 1);
    QTest::newRow("gridLayout_22") << "gridLayout_22" << 0 << QMargins(0, 0, 0, 0);
    QTest::newRow("gridLayout_39") << "gridLayout_39" << 0 << QMargins(0, 0, 0, 0);
    // QMargins takes left, top, right, bottom: this layout leaves 1 pixel on three sides and 20
    // below.
    QTest::newRow("horizontalLayout_10") << "horizontalLayout_10" << 1 << QMargins(1, 1, 1, 20);
    QTest::newRow("horizontalLayout_14") << "horizontalLayout_14" << 1 << QMargins(1, 1, 1, 20);
    QTest::newRow("gridLayout_2") << "gridLayout_2" << 0 << QMargins(1, 0, 0, 0);
    QTest::newRow("verticalLayout_3") << "verticalLayout_3" << 0 << QMargins(0, 0, 0, 0);
    QTest::newRow("verticalLayout_4") << "verticalLayout_4" << 0 << QMargins(0, 0, 0, 0);
    QTest::newRow("gridLayout_13") << "gridLayout_13" << 1 << QMargins(1, 1, 1, 1);
    QTest::newRow("gridLayout_14") << "gridLayout_14" << 0 << QMargins(0, 0, 0, 1);
    QTest::newRow("gridLayout_26") << "gridLayout_26" << 0 << QMargins(0, 0, 0, 0);
    QTest::newRow("gridLayout_3") << "gridLayout_3" << 0 << QMargins(2, 2, 2, 2);
    QTest::newRow("verticalLayout_5") << "verticalLayout_5" << 0 << QMargins(0, 0, 0, 0);
    QTest::newRow("gridLayout_32") << "gridLayout_32" << 6 << QMargins(3, 3, 3, 3);
    QTest::newRow("horizontalLayout_5") << "horizontalLayout_5" << 0 << QMargins(0, 1, 0, 1);
    QTest::newRow("horizontalLayout_3") << "horizontalLayout_3" << 0 << QMargins(0, 0, 12, 0);
    // For a grid whose two spacings differ, spacing() returns -1 and says nothing about either, so
    // these three rows use the marker. A further -2 row needs an entry in the map of layouts(), or
    // it is compared with 0 and 0.
    QTest::newRow("gridLayout_36") << "gridLayout_36" << -2 << QMargins(0, 0, 0, 0);
    QTest::newRow("gridLayout") << "gridLayout" << -2 << QMargins(1, 0, 1, 0);
    QTest::newRow("gridLayout_38") << "gridLayout_38" << -2 << QMargins(0, 0, 0, 0);
}

void TestMainForm::layouts()
{
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);
    Form form;
    // QLayout is the common base of the box and grid layouts in the rows, and all of them have
    // spacing() and margins.
    auto *layout = form.window.findChild<QLayout *>(name);
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), margins);
    // The ordinary case ends here; what follows is for grids with two different spacings.
    if (spacing != -2) {
        QCOMPARE(layout->spacing(), spacing);
        return;
    }
    auto *grid = qobject_cast<QGridLayout *>(layout);
    // A row marked -2 that names a box layout stops here.
    QVERIFY(grid);
    // Horizontal spacing first, then vertical: the cells of "gridLayout" are 6 pixels apart
    // sideways and 0 from top to bottom.
    const QMap<QString, QPair<int, int>> spacings = {
        {"gridLayout_36", {0, 6}}, {"gridLayout", {6, 0}}, {"gridLayout_38", {0, 1}}};
    QCOMPARE(grid->horizontalSpacing(), spacings.value(name).first);
    QCOMPARE(grid->verticalSpacing(), spacings.value(name).second);
}

// Where the form puts the controls that other code finds by row, column or order.
void TestMainForm::placement()
{
    Form form;
    // Returns row, column, row span and column span in one list, so that a single comparison
    // checks all four. The lambda returns a value and therefore cannot use QVERIFY, which leaves
    // with a bare return.
    auto cell = [&](const char *gridName, const char *widgetName) {
        auto *grid = form.window.findChild<QGridLayout *>(QLatin1String(gridName));
        const int at = grid->indexOf(form.find<QWidget>(widgetName));
        // These values stay when the widget is not an item of that grid. The result {-1, -1, 0, 0}
        // equals none of the expected lists, so a misplaced widget fails in the comparison.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        if (at >= 0)
            grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        return QList<int>{row, column, rowSpan, columnSpan};
    };
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro.
    QCOMPARE(cell("gridLayout_36", "wdgSpliceManage"), (QList<int>{0, 0, 1, 1}));
    // Row 1, column 0, one row high and two columns wide.
    QCOMPARE(cell("gridLayout_36", "MatrixInput"), (QList<int>{1, 0, 1, 2}));
    QCOMPARE(cell("gridLayout_36", "SplicePreview"), (QList<int>{5, 0, 1, 1}));
    // The input tree and the camera tree under it share a splitter whose border the operator drags.
    QCOMPARE(cell("gridLayout_36", "splitterSource"), (QList<int>{7, 0, 1, 2}));
    // The order of the two panes counts as well: index 0 is the upper one in a vertical splitter.
    auto *source = form.find<QSplitter>("splitterSource");
    QCOMPARE(source->orientation(), Qt::Vertical);
    QCOMPARE(source->count(), 2);
    QCOMPARE(source->widget(0), form.find<QWidget>("SpliceInput"));
    QCOMPARE(source->widget(1), form.find<QWidget>("SpliceIPCamera"));
    // Neither tree can be dragged down to nothing, so the operator cannot lose one of them by
    // moving the border.
    QVERIFY(!source->childrenCollapsible());
    // The input tree takes what the camera tree leaves.
    QCOMPARE(source->widget(0)->sizePolicy().verticalStretch(), 1);
    QCOMPARE(source->widget(1)->sizePolicy().verticalStretch(), 0);
    QCOMPARE(cell("gridLayout_36", "SpliceMode"), (QList<int>{8, 0, 1, 2}));
    // The buttons stand in columns 0, 2 and 4; code that steps through this grid by column has to
    // allow for columns 1 and 3 between them.
    QCOMPARE(cell("gridLayout", "btnSpliceInput"), (QList<int>{0, 0, 1, 1}));
    QCOMPARE(cell("gridLayout", "btnSplicePreview"), (QList<int>{0, 2, 1, 1}));
    QCOMPARE(cell("gridLayout", "btnSpliceMode"), (QList<int>{0, 4, 1, 1}));
    QCOMPARE(cell("gridLayout_3", "btnSmall"), (QList<int>{0, 0, 1, 1}));
    QCOMPARE(cell("gridLayout_3", "btnLarge"), (QList<int>{0, 1, 1, 1}));
    QCOMPARE(cell("gridLayout_3", "btnFullScreen"), (QList<int>{0, 2, 1, 1}));
    // Column 3, from row 0 through row 3, so the bar runs down the whole height, past the row of
    // the horizontal bar.
    QCOMPARE(cell("gridLayout_3", "verticalScrollBar"), (QList<int>{0, 3, 4, 1}));
    QCOMPARE(cell("gridLayout_3", "btnShowMonitSpace"), (QList<int>{1, 0, 1, 1}));
    // Row 3, columns 0 and 1.
    QCOMPARE(cell("gridLayout_3", "horizontalScrollBar"), (QList<int>{3, 0, 1, 2}));
    QCOMPARE(cell("gridLayout_39", "LeftTreeMenu"), (QList<int>{0, 0, 1, 1}));
    QCOMPARE(cell("gridLayout_22", "Work"), (QList<int>{0, 0, 1, 1}));

    // Toolbar columns of each page.
    auto column = [&](const char *page, const char *widgetName) {
        // Takes the page's own layout, so only direct items of the page can be looked up, not a
        // button inside one of its group boxes.
        auto *grid = qobject_cast<QGridLayout *>(form.find<QWidget>(page)->layout());
        int row, col, rs, cs;
        grid->getItemPosition(grid->indexOf(form.find<QWidget>(widgetName)), &row, &col, &rs, &cs);
        return col;
    };
    // The group boxes do not use every column; on this page they stand in 1 and 3 and the logo in
    // 5.
    QCOMPARE(column("tab", "groupBoxConfig"), 1);
    QCOMPARE(column("tab", "groupBoxResolution"), 3);
    QCOMPARE(column("tab", "logo_1"), 5);
    QCOMPARE(column("tab_2", "groupBoxConnect"), 0);
    QCOMPARE(column("tab_2", "groupBoxScreenWall"), 2);
    QCOMPARE(column("tab_2", "groupBoxEchoPreview"), 7);
    QCOMPARE(column("tab_2", "groupBoxScreenControl"), 9);
    QCOMPARE(column("tab_2", "logo_2"), 12);
    QCOMPARE(column("tab_4", "groupBoxExPlatForm"), 1);
    QCOMPARE(column("tab_4", "logo_3"), 3);
    QCOMPARE(column("tab_3", "groupBoxAbout"), 4);
    QCOMPARE(column("tab_3", "logo"), 5);
    QCOMPARE(column("tab_3", "logo_4"), 7);

    auto *splitter = form.find<QSplitter>("splitter");
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    // A pane's index decides which size it gets from a splitter, so an added or moved pane would
    // shift the others.
    QCOMPARE(splitter->count(), 3);
    QCOMPARE(splitter->widget(0)->objectName(), QStringLiteral("MonitorSpace"));
    QCOMPARE(splitter->widget(1)->objectName(), QStringLiteral("SpliceSpace"));
    QCOMPARE(splitter->widget(2)->objectName(), QStringLiteral("MatrixSpace"));

    // Order inside the title bar's button row and the status strip.
    auto order = [&](const char *layoutName) {
        // Lists a layout's items in order. An item that is not a widget, such as a spacer or a
        // nested layout, appears as "-", so its position is checked too.
        auto *layout = form.window.findChild<QLayout *>(QLatin1String(layoutName));
        QStringList names;
        for (int i = 0; i < layout->count(); ++i)
            names << (layout->itemAt(i)->widget() ? layout->itemAt(i)->widget()->objectName() : QStringLiteral("-"));
        return names;
    };
    QCOMPARE(order("horizontalLayout"),
             (QStringList{"btnExFullScreen", "btnMinimize", "btnMaximize", "btnExit"}));
    // The fourth item, "-", separates the state labels from the update buttons.
    QCOMPARE(order("horizontalLayout_5"),
             (QStringList{"labelmod", "labelstate2", "labelstate", "-", "pbtnUpdateWallInfo", "pbtnUpdateCh",
                          "pbtnUpdateModel", "pbtnUpdateWin", "widget"}));
    QCOMPARE(order("verticalLayout"), (QStringList{"MainMenuArea", "-", "widgetConnection"}));
}

void TestMainForm::fixedSizes()
{
    Form form;
    auto *dock = form.find<QDockWidget>("LeftTreeMenu");
    // Without these features the operator cannot close, move or float the dock.
    QCOMPARE(dock->features(), QDockWidget::NoDockWidgetFeatures);
    // Compared as exact text, line break included. The selector names the object, which keeps the
    // background from spreading to other dock widgets.
    QCOMPARE(dock->styleSheet(),
             QStringLiteral("QDockWidget[objectName=\"LeftTreeMenu\"]\n{background-color: rgb(222, 226, 231);}"));
    auto *strip = form.find<QDockWidget>("MonitorControlStrip");
    QCOMPARE(strip->features(), QDockWidget::NoDockWidgetFeatures);

    auto *status = form.find<QWidget>("widgetConnection");
    // The dock keeps its width and the status strip its height whatever the window's size.
    for (const QSize &size : {QSize(1526, 853), QSize(1900, 1000), QSize(1000, 700)}) {
        form.window.resize(size);
        form.window.show();
        // The layouts hand out their sizes once the window is shown; widths read earlier could
        // still be those from before the layout ran.
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        // Checked at window widths of 1526, 1900 and 1000, so neither growing nor shrinking the
        // window may change it.
        QCOMPARE(dock->width(), 300);
        QCOMPARE(status->height(), 24);
    }

    for (const char *name : {"verticalScrollBar", "horizontalScrollBar"}) {
        auto *bar = form.find<QScrollBar>(name);
        // The bars start at 50 in a range of 0 to 99, close to the middle, which leaves room to
        // move either way before any code sets them.
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 99);
        QCOMPARE(bar->pageStep(), 50);
        QCOMPARE(bar->value(), 50);
    }
    QCOMPARE(form.find<QScrollBar>("verticalScrollBar")->orientation(), Qt::Vertical);

    auto *input = form.find<QTreeWidget>("SpliceInput");
    QCOMPARE(input->columnCount(), 1);
    QCOMPARE(input->headerItem()->text(0), QStringLiteral("1"));
    // With this policy a right click emits customContextMenuRequested(), the signal that
    // signalsOfBoundSlots_data() lists for this tree.
    QCOMPARE(input->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(input->autoScrollMargin(), 16);
    // The flags compared as a number: 1 + 2 + 4 + 8 + 16 = 31, all of Qt's edit triggers together.
    QCOMPARE(int(input->editTriggers()), 31);
    QCOMPARE(input->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(input->header()->minimumSectionSize(), 16);
    QCOMPARE(int(form.find<QTreeWidget>("MatrixInput")->editTriggers()), 31);

    auto *modes = form.find<QTableWidget>("SpliceMode");
    // Entries can be dragged out of the table, but nothing can be dropped into it.
    QCOMPARE(modes->dragDropMode(), QAbstractItemView::DragOnly);
    QCOMPARE(modes->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(modes->horizontalHeader()->isHidden());
    QVERIFY(modes->verticalHeader()->isHidden());
    // A bar that is always there keeps the width for the rows the same whether or not the list
    // overflows.
    QCOMPARE(modes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Each slot the main window binds by name meets a signal of that object with that signature.
void TestMainForm::signalsOfBoundSlots_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("signal");

    // Objects whose slot takes no argument. clicked() is found as a signature of its own because
    // moc also records the form without the default argument of clicked(bool).
    const char *clicked[] = {
        "btnExFullScreen", "btnMinimize", "btnMaximize", "btnExit", "btnCommunication", "btnFunction",
        "btnSpliceConfig", "btnCFGInput", "btnPrevEchoConfig", "btnCreateMode", "btnCBDConfig", "btnIPBOXsettings",
        "btnOnvif", "btnLEDSyncLock", "btnFusion", "btnFusion_RH", "btnCusResolution", "btnSerialport",
        "btnNetwork", "btnDisconnect", "btnNewWindow", "btnRefresh", "btnOpenWinModel", "btnStraightModel",
        "btnAllWinLock", "btnAllWinUnlock", "btnSaveMode", "btnLoadMode", "btnModePolling", "btnModeShortcuts",
        "btnModifyMode", "btnBackpicOpen", "btnBackpicClose", "btnOsdOpen", "btnOsdClose", "btnStreamCtrl",
        "btnStreamPreview", "btnSpliceOpen", "btnSpliceClose", "btnBackPicture", "btnColorAdjust",
        "btnColorAdjust_2", "btnBannerConfig", "btnScreenTagging", "btnEDID", "btnShield", "btnReturnBoardInfo",
        "btnSpliceSetting", "btnScnOpenClose", "btnThroughFog", "btnSwitchStation", "btnExPlatForm",
        "btnUserManagement", "btnFileImport", "btnExportFile", "btnAbout", "btnSpliceInput", "btnSplicePreview",
        "btnSpliceMode", "btnSmall", "btnLarge", "btnFullScreen", "btnShowMonitSpace", "pbtnUpdateWallInfo",
        "pbtnUpdateCh", "pbtnUpdateModel", "pbtnUpdateWin",
    };
    for (const char *name : clicked)
        QTest::newRow(name) << name << "clicked()";
    // These two pass on the checked state, so the signature with the bool is the one required.
    QTest::newRow("btnPreview") << "btnPreview" << "clicked(bool)";
    QTest::newRow("btnEcho") << "btnEcho" << "clicked(bool)";
    QTest::newRow("cmbResolution") << "cmbResolution" << "activated(int)";
    QTest::newRow("comboLanguage") << "comboLanguage" << "activated(int)";
    QTest::newRow("verticalScrollBar") << "verticalScrollBar" << "valueChanged(int)";
    QTest::newRow("horizontalScrollBar") << "horizontalScrollBar" << "valueChanged(int)";
    // Two trees with three signals each give six rows; the signals that only "SpliceInput" needs
    // follow one by one.
    for (const char *tree : {"SpliceInput", "MatrixInput"}) {
        for (const char *signal : {"itemDoubleClicked(QTreeWidgetItem*,int)",
                                   "currentItemChanged(QTreeWidgetItem*,QTreeWidgetItem*)",
                                   "itemChanged(QTreeWidgetItem*,int)"})
            QTest::newRow(qPrintable(QString("%1 %2").arg(tree, signal))) << tree << signal;
    }
    QTest::newRow("SpliceInput itemClicked") << "SpliceInput" << "itemClicked(QTreeWidgetItem*,int)";
    QTest::newRow("SpliceInput itemPressed") << "SpliceInput" << "itemPressed(QTreeWidgetItem*,int)";
    // Written without const and reference, the normalized form under which Qt stores the
    // signature.
    QTest::newRow("SpliceInput menu") << "SpliceInput" << "customContextMenuRequested(QPoint)";
    QTest::newRow("SpliceIPCamera expanded") << "SpliceIPCamera" << "expanded(QModelIndex)";
    QTest::newRow("SpliceIPCamera collapsed") << "SpliceIPCamera" << "collapsed(QModelIndex)";
}

// A slot bound by name whose signal does not exist is only reported as a warning at run time and
// then stays unconnected; here it becomes a failed test.
void TestMainForm::signalsOfBoundSlots()
{
    QFETCH(QString, object);
    QFETCH(QString, signal);
    Form form;
    QObject *target = form.window.findChild<QObject *>(object);
    QVERIFY2(target, qPrintable(object));
    // indexOfSignal() compares text and expects the normalized form.
    // "customContextMenuRequested(const QPoint &)" would become
    // "customContextMenuRequested(QPoint)".
    const QByteArray normalized = QMetaObject::normalizedSignature(signal.toLatin1().constData());
    // The search includes base classes, so signals inherited from QTreeWidget or QAbstractButton
    // are found; -1 means there is none.
    QVERIFY2(target->metaObject()->indexOfSignal(normalized.constData()) >= 0, normalized.constData());
}

namespace {

// Stands in for the main window: a few slots named after form objects and their signals.
class SlotProbe : public QWidget
{
    Q_OBJECT
public:
    // What the slots received, in the order of the calls.
    QStringList calls;
public slots:
    // The name has to be on_, the object's name, an underscore and the signal's name; connecting
    // by name relies on nothing else.
    void on_btnExit_clicked() { calls << QStringLiteral("btnExit"); }
    // The bool is written as a number, so true is logged as "btnPreview 1".
    void on_btnPreview_clicked(bool on) { calls << QStringLiteral("btnPreview %1").arg(on); }
    void on_cmbResolution_activated(int index) { calls << QStringLiteral("cmbResolution %1").arg(index); }
    void on_SpliceInput_itemDoubleClicked(QTreeWidgetItem *item, int)
    {
        // Logging the item's text shows that the item itself arrived and not just that the slot
        // ran.
        calls << QStringLiteral("SpliceInput ") + item->text(0);
    }
};

} // namespace

// There is no connect() call in this test, so every logged call shows a connection made by
// setupUi().
void TestMainForm::slotsBoundByName()
{
    SlotProbe probe;
    Ui_Appproject ui;
    // The probe itself is passed in, since the slots are looked up on this widget and the signals
    // on its children.
    ui.setupUi(&probe);

    ui.btnExit->click();
    // A button that is not checkable sends false with every click, which would log 0. Once
    // checkable, the first click checks it and sends true.
    ui.btnPreview->setCheckable(true);
    ui.btnPreview->click();
    ui.cmbResolution->addItems({"a", "b"});
    // Emitted by hand, because activated() stands for a choice by the user and setting the index
    // from code does not send it.
    emit ui.cmbResolution->activated(1);
    // The tree given as parent owns the item and deletes it.
    auto *item = new QTreeWidgetItem(ui.SpliceInput, {QStringLiteral("VGA")});
    emit ui.SpliceInput->itemDoubleClicked(item, 0);
    // The exact list also rules out a slot connected twice, which would add a second entry.
    QCOMPARE(probe.calls,
             (QStringList{"btnExit", "btnPreview 1", "cmbResolution 1", "SpliceInput VGA"}));
}

// For "btnNetwork" the three rows expect "网络" without a catalogue, "LAN" in English and "网络" again
// in Simplified.
void TestMainForm::texts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("expected");

    for (const FormText &row : formTexts) {
        // The table holds UTF-8 bytes; reading them as Latin-1 would garble the Chinese texts.
        const QString source = QString::fromUtf8(row.source);
        QTest::addRow("none %s", row.object) << QString() << row.object << source;
        QTest::addRow("English %s", row.object) << "English" << row.object << QString::fromUtf8(row.english);
        QTest::addRow("Simplified %s", row.object) << "Simplified" << row.object << source;
    }
}

void TestMainForm::texts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, object);
    QFETCH(QString, expected);

    // Declared outside the condition because the application keeps only a pointer to it, and it
    // has to live while the form is built.
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        // A missing or unreadable catalogue ends the test here, so it is not mistaken for a wrong
        // translation.
        QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/%1.qm").arg(catalogue)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    Form form;
    // The texts are already stored in the widgets and stay as they are. For rows without a
    // catalogue nothing was installed, and the call does nothing but return false.
    QCoreApplication::removeTranslator(&translator);
    // findChild() looks only below the window, so the window's own title needs this case.
    QWidget *target = object == QLatin1String("Appproject") ? &form.window
                                                             : form.window.findChild<QWidget *>(object);
    QVERIFY(target);
    QCOMPARE(shownText(form.ui, target), expected);
}

void TestMainForm::emptyTextsStayEmpty()
{
    // The check runs with a catalogue in place, as an empty text has to stay empty in a translated
    // form too.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/English.qm")));
    QCoreApplication::installTranslator(&translator);
    Form form;
    QCoreApplication::removeTranslator(&translator);
    for (const char *name : emptyTexts)
        QVERIFY2(shownText(form.ui, form.find<QWidget>(name)).isEmpty(), name);
    // The form gives neither combo box any entries, so the index in their activated(int) counts
    // only entries added by code.
    QVERIFY(form.find<QComboBox>("cmbResolution")->count() == 0);
    QVERIFY(form.find<QComboBox>("comboLanguage")->count() == 0);
}

void TestMainForm::windowIcon()
{
    Form form;
    QVERIFY(!form.window.windowIcon().isNull());
    // An icon made from a file name is not null even when the file cannot be read; only an
    // available size shows that a picture was loaded.
    QVERIFY(!form.window.windowIcon().availableSizes().isEmpty());
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because TestMainForm and SlotProbe are both declared with Q_OBJECT in a source file and not
// in a header.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"

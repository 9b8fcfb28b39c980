/*
 * Builds the program's windows, dialogs and pages one by one, filled with sample data, so that
 * their looks can be audited in each language. A Language object comes first: it installs the
 * translations and calls fillStore(), which writes sample walls, boards, scenes' wall count and a
 * current user into the shared Globals. Each entry then carries a function that creates one widget
 * and reads Globals at the moment it is called, so the store must be filled before that. The
 * widget goes through show(), context() describes the entry to the checker, and auditPages()
 * collects the findings over its tab pages. Because Globals is shared, an entry that changes it
 * also affects the entries created after it.
 */
#include "tools/looks/dialogshelf.h"
#include "tools/shootcommon/shootsession.h"

#include "app/appproject.h"
#include "app/appsettings.h"
#include "app/cfgsoftabout.h"
#include "app/cfgsoftfunction.h"
#include "app/testdrive.h"
#include "config/input/boardinfodialog.h"
#include "config/input/cfgconfigedid.h"
#include "config/input/cfgconfigosd.h"
#include "config/input/cfgdevicemap.h"
#include "config/input/cfginputchannel.h"
#include "config/input/cfgoutputchannel.h"
#include "config/input/cfgsourcecolor.h"
#include "config/input/cfgsouresize.h"
#include "config/output/backcolorrgb.h"
#include "config/output/cfgaddresolution.h"
#include "config/output/cfgcoloradjust.h"
#include "config/output/cfgfusionconfig.h"
#include "config/output/cfgfusionseq.h"
#include "config/output/cfgledsynclock.h"
#include "config/output/cfgoutputconfig.h"
#include "config/output/cfgresolution.h"
#include "config/output/cfgshield.h"
#include "display/cfgadvancedsettings.h"
#include "display/cfgcommonfunction.h"
#include "display/cfgscreencontrol.h"
#include "display/cfgthroughfog.h"
#include "link/commandlayer.h"
#include "matrix/cfgmatrixconfig.h"
#include "matrix/cfgmonitorcontext.h"
#include "matrix/matrixmodel.h"
#include "matrix/modifyname.h"
#include "matrix/monitormodel.h"
#include "model/constants.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "overlay/cfgbackpicture.h"
#include "overlay/cfgbannerconfig.h"
#include "overlay/cfgcbdconfig.h"
#include "overlay/cfgscncharset.h"
#include "overlay/cfgswitchstation.h"
#include "overlay/showpicture.h"
#include "resources/resources.h"
#include "users/cfgconnection.h"
#include "users/cfgusermanagement.h"
#include "users/cfguserpermissionadd.h"
#include "users/qlinksetting.h"
#include "users/qlogin.h"
#include "video/cfgipcaddress.h"
#include "video/cfgonvifconfig.h"
#include "video/cfgonvifwait.h"
#include "video/cfgvedeoplayer.h"
#include "video/yzk_prevechoconfig.h"
#include "wall/cfgcirculatingmodel.h"
#include "wall/cfgcreationmode.h"
#include "wall/cfgmodifymode.h"
#include "wall/cfgpreviewmodel.h"
#include "wall/cfgwinlocation.h"
#include "wall/savemodedialog.h"
#include "wall/yzkimportprev.h"
#include "widgets/yzk_msgbox.h"
#include "widgets/yzkwaiting.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace DialogShelf {

namespace {

// The widest sample texts: wall, input and scene names as long as the program makes them.
QString inputName(int i)
{
    // Adding 100 keeps the number at three digits for the sample inputs: input 0 becomes "Channel
    // 100" and input 15 "Channel 115", with the word itself taken from the installed catalogue.
    // The translator must therefore be in place before the names are made.
    return QObject::tr("Channel ") + QString::number(100 + i);
}

// Returns one list per wall, so the outer index is the wall number and the outer length follows
// Globals::spliceNumber. With 2 walls that makes two lists of 12 scenes. The scenes have a number
// and a name but no windows; an entry that needs windows adds them to its own copy.
QList<QList<ModeInfo>> sampleScenes()
{
    QList<QList<ModeInfo>> walls;
    for (int w = 0; w < Globals::spliceNumber; ++w) {
        QList<ModeInfo> scenes;
        for (int i = 0; i < 12; ++i) {
            ModeInfo m;
            // Numbers start at 1 while list positions start at 0: position 0 holds number 1,
            // "Scene_1", and position 11 holds number 12, "Scene_12".
            m.number = i + 1;
            m.name = QStringLiteral("Scene_%1").arg(i + 1);
            scenes << m;
        }
        walls << scenes;
    }
    return walls;
}

// Overwrites the input and output records in place, so the input records must already exist;
// fillStore() calls setInputInfoInit(16) earlier for that. The values vary with the index so that
// the dialogs show a mixture of boards instead of one repeated row.
void sampleBoards()
{
    Globals::setTotalInputChannels(16);
    Globals::setTotalOutputChannels(16);
    for (int i = 0; i < Globals::getInputInfoLenght(0); ++i) {
        // This is a local copy, and b and win below are references into it. Nothing reaches the
        // store until setInputInfoItem() at the end of the loop body, so further sample values
        // must be set before that call.
        InputInfo in = Globals::getInputInfo(0, i);
        in.index = i;
        in.name = inputName(i);
        BoardBasicInfo &b = in.boardInfo.basic;
        b.data[0] = i;
        // Four neighbouring channels share a value here: inputs 0 to 3 give 0, and inputs 12 to 15
        // give 3. The output loop groups its channels in the same way.
        b.data[3] = i / 4;
        b.data[5] = i < 8 ? 1 : 2;
        // The first eight inputs get 5, and the rest alternate by parity. Input 5 ends with 1 in
        // data[5] and 5 in data[6]; input 8 with 2 and 4; input 9 with 2 and 1.
        b.data[6] = i < 8 ? 5 : (i % 2 ? 1 : 4);
        b.data[7] = i % 3 ? 1 : 0;
        b.data[9] = 1920;
        b.data[10] = 1080;
        b.data[11] = 60;
        b.data[12] = 3840;
        b.data[13] = 2160;
        b.data[14] = 60;
        in.osdInfo.text = QStringLiteral("Lobby Camera 1");
        // The widest window and crop a board reports.
        BoardWindowInfo &win = in.boardInfo.window;
        const int window[] = {1920, 1080, 3840, 2160, 1920, 1080, 3840, 2160};
        // Fills data[14] to data[21], the eight values in order. The same numbers go into winSize
        // and conSize below as x, y, width and height, so the raw board record and the rectangles
        // agree.
        for (int k = 0; k < 8; ++k)
            win.data[14 + k] = window[k];
        in.winSize = QRect(1920, 1080, 3840, 2160);
        in.conSize = QRect(1920, 1080, 3840, 2160);
        Globals::setInputInfoItem(0, i, in);
    }
    // Outputs follow the same pattern as the inputs: read a copy, change it, store it. Output 9,
    // for example, gets 2 in data[3], 135 in data[5] and 5 in data[6]. The fixed bound of 16
    // matches the output total set at the top.
    for (int i = 0; i < 16; ++i) {
        BoardBasicInfo o = Globals::getOutputBoardBasicInfo(i);
        o.data[0] = i;
        o.data[2] = 1;
        o.data[3] = i / 4;
        o.data[5] = i < 8 ? 129 : 135;
        o.data[6] = i % 2 ? 5 : 4;
        o.data[7] = 1;
        o.data[8] = 1;
        o.data[12] = 1920;
        o.data[13] = 1080;
        o.data[14] = 60;
        Globals::setOutputBoardBasicInfo(o, i);
    }
}

// Reads record 0, changes only the first extra command's name and its codes, and writes the record
// back, so its other fields keep the values they had.
void sampleDisplayUnits()
{
    Globals::createScreenCtrlInfoFile();
    ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    // Index 2 is English, as languageIndex() returns it. English gets its label directly; the
    // other languages look up the Chinese source text, and tr() returns that text itself when the
    // catalogue has no entry.
    const bool en = Globals::languageIndex == 2;
    s.expandName[0] = en ? QStringLiteral("To HDMI") : QObject::tr("切换HDMI");
    s.expandCmd[0] = QStringList{"aa 01", "aa 02", "aa 03", "aa 04"};
    Globals::setScreenCtrlInfo(s, 0);
}

// Makes an entry for a widget that needs no setup after its default constructor. The name stays
// empty here and is filled in by named(). The function creates a new widget on each call, and the
// caller has to take charge of it.
template <typename T>
Entry plain(const QString &opener, QList<QPair<QString, QString>> stacks = {})
{
    return {QString(), opener, [] { return new T; }, stacks};
}

// Takes the entry by value and returns it with the name set, so that a plain() entry or a braced
// one can be named and appended in a single expression.
Entry named(const QString &name, Entry e)
{
    e.name = name;
    return e;
}

// The message box as the program shows a refusal: a long text, two buttons.
QWidget *messageBox()
{
    auto *box = new YZK_MsgBox;
    // Both texts are looked up under the context "Qlogin", not under this code's own. Context and
    // source text must match the catalogue entry exactly; otherwise translate() returns the
    // English source and the box appears untranslated.
    box->setMsgBoxInfo(QCoreApplication::translate("Qlogin", "Warning:"),
                       QCoreApplication::translate(
                           "Qlogin", "Connection failed, please check device status and network communication!"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return box;
}

// The main window, logged in as the built-in administrator.
QWidget *mainWindow()
{
    {
        // The inner block matters: QSettings writes its pending values to the file when it is
        // destroyed, so they are on disk before loadStartupSettings() runs. The wall count written
        // here is the same 2 that fillStore() sets; keep the two equal.
        QSettings s(ProgramRoot::filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("/config/Language"), Globals::languageIndex);
        s.setValue(QStringLiteral("/config/spliceNumber"), 2);
    }
    // Loading the startup settings may set the language index again, so the index chosen by the
    // Language object is kept and put back. The window's texts and the installed translators then
    // stay in the same language.
    const int language = Globals::languageIndex;
    AppSettings::loadStartupSettings();
    Globals::languageIndex = language;
    Commandlayer::setCommandLayerInit();
    // The drive is held until this function returns, so it is in place while the window is
    // constructed and gone by the time the caller gets the window. Creating the window before this
    // line would leave the constructor without it.
    std::unique_ptr<TestDrive> drive(TestDrive::install(QStringLiteral("login=admin:tulip")));
    auto *w = new Appproject;
    // Clears a maximized or full-screen state first, since in such a state the size set next would
    // not be the one shown. The audit then sees the same window size on every screen.
    w->setWindowState(Qt::WindowNoState);
    w->resize(1920, 1040);
    return w;
}

// Lists the entries in the order they are to be visited. Nothing is constructed here: each entry
// only stores a function. A class that appears more than once gets a suffix after a hyphen,
// because the name is what context() passes on as the dialog's identity and it has to stay
// distinct.
QList<Entry> makeEntries()
{
    QList<Entry> e;
    // The main window on each page of its tool area (Settings, Operation, Tools, Management).
    const QList<QPair<QString, QString>> switches = {{"btnOsdOpen", "btnOsdClose"},
                                                      {"btnBackpicOpen", "btnBackpicClose"}};
    // The order has to follow the tab order of the main window, because the position is used both
    // for the name and for setCurrentIndex(). Position 2 gives "Appproject-Tools" and opens the
    // third tab.
    const char *const pages[] = {"Settings", "Operation", "Tools", "Management"};
    for (int tab = 0; tab < 4; ++tab) {
        e << named(QStringLiteral("Appproject-") + QLatin1String(pages[tab]),
                   {QString(), "the program", [tab] {
                        // The tab number is captured by value, as this runs long after the loop
                        // has ended. Each call builds a fresh main window. If no tab widget has
                        // the expected object name, the window is returned on the page it opened
                        // with.
                        QWidget *w = mainWindow();
                        if (auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("tabWidget")))
                            tabs->setCurrentIndex(tab);
                        return w;
                    }, switches});
    }
    e << named("Qlogin", plain<Qlogin>("start-up"));
    e << named("QLinkSetting", plain<QLinkSetting>("login: link settings"));
    e << named("YZK_MsgBox", {QString(), "every notice", messageBox, {}});
    e << named("YZKWaiting", {QString(), "link check", [] {
                                  auto *d = new YZKWaiting;
                                  d->setWaitText(QCoreApplication::translate("Appproject", "Import to machine!!!"));
                                  return static_cast<QWidget *>(d);
                              }, {}});
    // Toolbar launchers, as the launcher table sets them up.
    e << named("CFGBackPicture", {QString(), "btnBackPicture", [] {
                                      auto *d = new CFGBackPicture;
                                      d->setScreenWall(0);
                                      return static_cast<QWidget *>(d);
                                  }, {}});
    e << named("CFGBannerConfig", {QString(), "btnBannerConfig", [] {
                                       auto *d = new CFGBannerConfig;
                                       d->setScreenWall(0);
                                       return static_cast<QWidget *>(d);
                                   }, {}});
    e << named("CFGcbdConfig", {QString(), "btnCBDConfig", [] {
                                    auto *d = new CFGcbdConfig;
                                    d->setScreenWall(0);
                                    return static_cast<QWidget *>(d);
                                }, {}});
    e << named("CFGInputChannel", plain<CFGInputChannel>("btnCFGInput"));
    e << named("CFGColorAdjust", {QString(), "btnColorAdjust", [] {
                                      auto *d = new CFGColorAdjust;
                                      d->setScreenWallInit(0);
                                      return static_cast<QWidget *>(d);
                                  }, {}});
    e << named("CFGColorAdjust_Seq", {QString(), "btnColorAdjust_2", [] {
                                          auto *d = new CFGColorAdjust_Seq;
                                          d->setScreenWallInit(0);
                                          return static_cast<QWidget *>(d);
                                      }, {}});
    // Its background widget lies under the whole absolute-placed form.
    e << named("CFGCreationMode", {QString(), "btnCreateMode", [] {
                                       auto *d = new CFGCreationMode;
                                       d->setScreenWall(0);
                                       return static_cast<QWidget *>(d);
                                   }, {{"BGCreationMode", "*"}}});
    e << named("CFGResolution", plain<CFGResolution>("btnCusResolution"));
    e << named("CFGAddResolution", {QString(), "btnCusResolution: add", [] {
                                        auto *d = new CFGAddResolution;
                                        d->setSPixelInit(0);
                                        return static_cast<QWidget *>(d);
                                    }, {}});
    e << named("CFGconfigEDID", {QString(), "btnEDID, input menu", [] {
                                     auto *d = new CFGconfigEDID;
                                     d->setInputInfoInit(1);
                                     return static_cast<QWidget *>(d);
                                 }, {}});
    e << named("CFGFusionSeq", {QString(), "btnFusion_RH", [] {
                                    auto *d = new CFGFusionSeq;
                                    d->setScreenWall(0);
                                    return static_cast<QWidget *>(d);
                                }, {}});
    e << named("CFGFusionConfig", plain<CFGFusionConfig>("btnFusion"));
    e << named("CFGLEDSyncLock", plain<CFGLEDSyncLock>("btnLEDSyncLock"));
    e << named("BoardInfoDialog", {QString(), "btnReturnBoardInfo", [] {
                                       auto *d = new BoardInfoDialog;
                                       d->setTotalChannels({"1", "0", "16", "16"});
                                       return static_cast<QWidget *>(d);
                                   }, {}});
    e << named("CFGOutputChannel", plain<CFGOutputChannel>("board information: outputs"));
    e << named("CFGDeviceMap", plain<CFGDeviceMap>("board information: chassis"));
    e << named("CFGScnCharSet", plain<CFGScnCharSet>("btnScreenTagging"));
    e << named("CFGShield", {QString(), "btnShield", [] {
                                 auto *d = new CFGShield;
                                 d->setScreenWall(0);
                                 return static_cast<QWidget *>(d);
                             }, {}});
    e << named("CFGOutputConfig", plain<CFGOutputConfig>("btnSpliceConfig"));
    e << named("CFGOutputConfig-1x25", {QString(), "btnSpliceConfig on a 1 x 25 wall", [] {
                                            // The wall must have its new shape before the dialog
                                            // is constructed, so that the constructor already
                                            // finds 1 column and 25 rows. Wall 0 keeps this shape
                                            // for later entries until shapeWall() or fillStore()
                                            // sets another.
                                            shapeWall(1, 25);
                                            return static_cast<QWidget *>(new CFGOutputConfig);
                                        }, {}});
    e << named("CFGOutputConfig-48x3", {QString(), "btnSpliceConfig on a 48 x 3 wall", [] {
                                            // The opposite extreme to the tall wall: 48 columns
                                            // and 3 rows, 144 screens in all.
                                            shapeWall(48, 3);
                                            return static_cast<QWidget *>(new CFGOutputConfig);
                                        }, {}});
    e << named("CFGMatrixConfig", plain<CFGMatrixConfig>("btnSpliceConfig: matrix"));
    e << named("CFGAdvancedSettings", plain<CFGAdvancedSettings>("btnSpliceSetting"));
    e << named("BackColorRGB", plain<BackColorRGB>("btnSpliceSetting: background"));
    e << named("CFGSwitchStation", {QString(), "btnSwitchStation", [] {
                                        auto *d = new CFGSwitchStation;
                                        d->setScreenWall(0);
                                        return static_cast<QWidget *>(d);
                                    }, {}});
    e << named("CFGThroughFog", plain<CFGThroughFog>("btnThroughFog"));
    e << named("CFGCommonFunction", plain<CFGCommonFunction>("btnThroughFog: keypad"));
    e << named("CFGScreenControl", plain<CFGScreenControl>("display-unit power"));
    e << named("CFGUserManagement", plain<CFGUserManagement>("btnUserManagement"));
    e << named("CFGUserPermissionAdd", plain<CFGUserPermissionAdd>("btnUserManagement: add"));
    e << named("CFGConnection", plain<CFGConnection>("btnCommunication"));
    e << named("CFGSoftAbout", plain<CFGSoftAbout>("btnAbout"));
    e << named("CFGSoftFunction", {QString(), "btnFunction", [] {
                                       auto *d = new CFGSoftFunction;
                                       d->setSoftTitle(Globals::appTitle);
                                       return static_cast<QWidget *>(d);
                                   }, {}});
    // Scenes.
    e << named("SaveModeDialog", {QString(), "Save", [] {
                                      auto *d = new SaveModeDialog;
                                      d->setModeIndex(12);
                                      return static_cast<QWidget *>(d);
                                  }, {}});
    e << named("CFGCirculatingModel", {QString(), "Cycle", [] {
                                           auto *d = new CFGCirculatingModel;
                                           d->setAllModeList(sampleScenes());
                                           d->setCurrentWall(0);
                                           return static_cast<QWidget *>(d);
                                       }, {}});
    e << named("CFGCirculatingModel-matrix", {QString(), "Cycle on the matrix page", [] {
                                                  auto *d = new CFGCirculatingModel;
                                                  QList<QList<ModeInfo>> lists = sampleScenes();
                                                  // With 2 walls the list grows from two to four:
                                                  // positions 0 and 1 are the walls, 2 is an empty
                                                  // list, and 3 is a copy of wall 0's scenes.
                                                  // setCurrentWall() below then selects spliceNumber +
                                                  // 1, which is 3, so the dialog opens on a list that
                                                  // has scenes.
                                                  lists << QList<ModeInfo>() << lists.value(0);
                                                  d->setAllModeList(lists);
                                                  d->setCurrentWall(Globals::spliceNumber + 1);
                                                  return static_cast<QWidget *>(d);
                                              }, {}});
    e << named("CFGModifyMode", {QString(), "Modify scenes", [] {
                                     auto *d = new CFGModifyMode;
                                     d->wallIndex = 0;
                                     return static_cast<QWidget *>(d);
                                 }, {}});
    e << named("CFGPreviewModel", {QString(), "matrix or monitor scene preview", [] {
                                       auto *d = new CFGPreviewModel;
                                       d->setPreviewPic(QString());
                                       return static_cast<QWidget *>(d);
                                   }, {}});
    e << named("yzkImportPrev", {QString(), "backup import", [] {
                                     auto *d = new yzkImportPrev;
                                     // The first scene shows three windows with the inputs' names.
                                     QList<QList<ModeInfo>> scenes = sampleScenes();
                                     // One large window on the left and two stacked on the right.
                                     // The right-hand pair covers y 40 to 499 and 580 to 1039, so
                                     // the three do not overlap and each has room for its own
                                     // name.
                                     const QRect rects[] = {QRect(40, 40, 1800, 1000), QRect(1960, 40, 1800, 460),
                                                            QRect(1960, 580, 1800, 460)};
                                     for (int i = 0; i < 3; ++i) {
                                         StoreWinInfo win;
                                         win.winInfo.winRect = rects[i];
                                         win.winInfo.inputINdex = i;
                                         // Only the first scene of wall 0 gets the windows; the
                                         // other scenes stay empty. The windows refer to inputs 0,
                                         // 1 and 2, which sampleBoards() has named "Channel 100"
                                         // to "Channel 102" in English.
                                         scenes[0][0].winList << win;
                                     }
                                     d->setWallModeList(scenes);
                                     d->setWalls(Globals::workinfo, Globals::spliceNumber, Globals::wallInputList, {0});
                                     return static_cast<QWidget *>(d);
                                 }, {}});
    e << named("yzkImportPrev-unread", {QString(), "backup import of a wall never read from a processor", [] {
                                            auto *d = new yzkImportPrev;
                                            d->setWallModeList(sampleScenes());
                                            // The last list is empty here, where the entry before
                                            // passes wall 0. That and the missing windows are the
                                            // only differences between the two entries.
                                            d->setWalls(Globals::workinfo, Globals::spliceNumber, Globals::wallInputList, {});
                                            return static_cast<QWidget *>(d);
                                        }, {}});
    // Canvas and input menus.
    e << named("CFGWinLocation", plain<CFGWinLocation>("window menu: position"));
    e << named("CFGMonitorContext", {QString(), "monitor tile menu", [] {
                                         auto *d = new CFGMonitorContext;
                                         d->setContextInit(0, 0, 1919, 1079);
                                         return static_cast<QWidget *>(d);
                                     }, {}});
    e << named("CFGConfigOSD", {QString(), "input menu: text overlay", [] {
                                    auto *d = new CFGConfigOSD;
                                    // Input 1 carries the overlay text that sampleBoards() stored,
                                    // so the dialog opens with a filled text field.
                                    d->setInputOsdInit(Globals::getInputInfo(0, 1));
                                    return static_cast<QWidget *>(d);
                                }, {}});
    e << named("CFGSoureSize", {QString(), "input menu: size", [] {
                                    auto *d = new CFGSoureSize;
                                    const InputInfo r = Globals::getInputInfo(0, 1);
                                    d->setWinSize(r.winSize);
                                    // This rectangle is given by its two corners, not by corner
                                    // and size. Qt counts both corner pixels, so it is 3740 wide
                                    // (3839 - 100 + 1) and 2110 high (2159 - 50 + 1). The window
                                    // size above comes from the sample input instead.
                                    d->setConSize(QRect(QPoint(100, 50), QPoint(3839, 2159)));
                                    return static_cast<QWidget *>(d);
                                }, {}});
    e << named("CFGSourceColor", {QString(), "input menu: colour", [] {
                                      auto *d = new CFGSourceColor;
                                      d->setInputIndex(1);
                                      return static_cast<QWidget *>(d);
                                  }, {}});
    e << named("cfgipcaddress", {QString(), "input menu: board network", [] {
                                     auto *d = new cfgipcaddress(nullptr, 1);
                                     d->setBoardNetInfo(cfgipcaddress::kPreviewBoard, QStringLiteral("127.0.0.1"),
                                                        QStringLiteral("255.255.255.0"), QStringLiteral("127.0.0.1"));
                                     return static_cast<QWidget *>(d);
                                 }, {}});
    e << named("Modifyname", {QString(), "matrix tile menu: name", [] {
                                  auto *d = new Modifyname;
                                  d->setName(Globals::getMatrixOutputInfo(0).name);
                                  return static_cast<QWidget *>(d);
                              }, {}});
    // Cameras and the preview boards.
    e << named("CFGOnvifConfig", {QString(), "btnOnvif", [] {
                                      auto *d = new CFGOnvifConfig(nullptr);
                                      // Passes the first four sample inputs, 0 to 3, read from the
                                      // store when the dialog is built.
                                      QList<InputInfo> inputs;
                                      for (int i = 0; i < 4; ++i)
                                          inputs << Globals::getInputInfo(0, i);
                                      d->setIPStreamInputChs(inputs);
                                      return static_cast<QWidget *>(d);
                                  }, {}});
    e << named("CFGOnvifWait", {QString(), "camera search", [] {
                                    auto *d = new CFGOnvifWait;
                                    d->setWaitText(CFGOnvifWait::verifyingText());
                                    return static_cast<QWidget *>(d);
                                }, {}});
    e << named("CFGVedeoPlayer", plain<CFGVedeoPlayer>("camera check"));
    e << named("YZK_PrevEchoConfig", plain<YZK_PrevEchoConfig>("preview boards"));
    // Pages of the main window.
    e << named("MatrixModel", {QString(), "Matrix page", [] {
                                   // A page created without a parent is a window of its own, so
                                   // show() places it like a dialog. No layout of the main window
                                   // gives it a size here, which is why it is set explicitly.
                                   auto *p = new MatrixModel;
                                   p->resize(899, 521);
                                   return static_cast<QWidget *>(p);
                               }, {}});
    e << named("MonitorModel", {QString(), "Monitor page", [] {
                                    auto *p = new MonitorModel;
                                    p->resize(715, 418);
                                    return static_cast<QWidget *>(p);
                                }, {}});
    return e;
}

} // namespace

// The list is built on the first call and then shared, so the reference stays valid for the rest
// of the run. A change of language does not need a new list, because the stored functions read
// Globals and the translations only when they are called.
const QList<Entry> &entries()
{
    static const QList<Entry> all = makeEntries();
    return all;
}

QStringList languages()
{
    return {QStringLiteral("en"), QStringLiteral("zh"), QStringLiteral("tw")};
}

// The result is the program's own language number, not a position in languages(): "en" is first in
// that list but gives 2. "zh" and any unknown code fall through to 0.
int languageIndex(const QString &language)
{
    if (language == QLatin1String("en"))
        return 2;
    if (language == QLatin1String("tw"))
        return 1;
    return 0;
}

// Prepares everything an entry relies on, in a fixed order: resources, language index,
// translators, then the sample data. Filling the store last lets names made with tr() come out in
// the chosen language. The object must stay alive while widgets are created and audited.
Language::Language(const QString &language)
{
    initResources();
    Globals::languageIndex = languageIndex(language);
    AppSettings::installCatalogues(Globals::languageIndex, program, qt);
    // A catalogue that could not be loaded leaves the translator empty, so ok is false then. The
    // store is filled in either case; the caller has to look at ok.
    ok = !program.isEmpty();
    fillStore();
}

// Takes both translators out of the application before the next language installs its own, so that
// two catalogues are not searched together. The sample data in Globals stays as it is until the
// next fillStore().
Language::~Language()
{
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
}

// Resets the shared store to the sample state: two walls of 2 x 2 screens, 16 inputs, 16 outputs
// and a current user. Calling it again also undoes a shape that shapeWall() gave to wall 0.
void fillStore()
{
    // mkpath() also creates missing parent folders and succeeds when the folder exists, so
    // repeated calls do no harm. mainWindow() later writes its config.ini under Document.
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("Document")));
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("AppInfo")));
    Globals::appFullFunction = true;
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    Globals::currSWallIndex = 0;
    Globals::setInputInfoInit(16);
    for (int w = 0; w < Globals::spliceNumber; ++w) {
        WallInfo wall = Globals::getWallInfo(w);
        wall.columns = 2;
        wall.rows = 2;
        // The three calls after this one receive only the wall number, so the new grid has to be
        // in the store before them. shapeWall() keeps the same order.
        Globals::setWallInfo(wall, w);
        Globals::setScreenInfoInit(w);
        Globals::setFusionInfoInit(w);
        Globals::setWallSize(w);
    }
    // Default names are set before the sample boards, so that the long sample input names are
    // written last and remain.
    Globals::setDefaultNameTranslate();
    sampleBoards();
    sampleDisplayUnits();
    ShootSession::sampleExternWalls();
    Globals::setUserPermissionInit();
    // The index and the user record must name the same user, so both use 1. The permission table
    // is initialised just before, since the record is read from it.
    Globals::userIndex = 1;
    Globals::setCurrentUser(Globals::getUserInfo(1));
}

// Changes the grid of wall 0 only and renews the data kept for its screens, fusion and size. Call
// it before creating the widget that is to show the wall. The shape stays in Globals afterwards.
void shapeWall(int columns, int rows)
{
    WallInfo wall = Globals::getWallInfo(0);
    wall.columns = columns;
    wall.rows = rows;
    Globals::setWallInfo(wall, 0);
    Globals::setScreenInfoInit(0);
    Globals::setFusionInfoInit(0);
    Globals::setWallSize(0);
}

// Describes one entry in one language for the checker. Catalogue files are read once per run and
// kept in a static table, so auditing many entries does not parse the same file again.
LooksCheck::Context context(const Entry &entry, const QString &language)
{
    static QHash<QString, LooksCheck::Catalogue> catalogues;
    const QString file = language == QLatin1String("tw") ? QStringLiteral("Traditional.ts")
                                                        : QStringLiteral("Simplified.ts");
    if (!catalogues.contains(file))
        catalogues.insert(file, LooksCheck::readCatalogue(QStringLiteral(LOOKS_TS_DIR "/") + file));
    LooksCheck::Context c;
    c.dialog = entry.name;
    c.language = language;
    c.english = language == QLatin1String("en");
    // English is checked without a catalogue, so the pointer is null and code using the context
    // must allow for that. For "tw" it refers to the Traditional catalogue and for "zh" to the
    // Simplified one; the context does not own it.
    c.catalogue = c.english ? nullptr : &catalogues[file];
    c.stacks = entry.stacks;
    // Language names are written in their own language; the display units' factory protocols
    // keep their makers' names.
    c.properNames = {QString::fromUtf8("简体中文"), QString::fromUtf8("繁體中文"), QString::fromUtf8("繁体中文"),
                     QStringLiteral("English"), QString::fromUtf8("中文(简体)"), QString::fromUtf8("中文(繁体)"),
                     QString::fromUtf8("中文(繁體)")};
    for (const Constants::ScreenFactory &f : Constants::screenFactoryList())
        c.properNames.insert(f.name);
    return c;
}

// Audits the widget as it stands, then once more for each other enabled page of its visible tab
// widgets. The widget must already be shown, because invisible tab widgets are skipped; this also
// leaves out one nested on a page that is not open at the start.
QStringList auditPages(QWidget *w, const LooksCheck::Context &context)
{
    QStringList findings = LooksCheck::audit(w, context);
    for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabEnabled(i))
                continue;
            // The short wait runs the event loop, so that layout and painting of the new page are
            // done before it is audited. With four enabled tabs and page 2 open, the pages visited
            // are 0, 1 and 3.
            tabs->setCurrentIndex(i);
            QTest::qWait(20);
            for (const QString &f : LooksCheck::audit(w, context)) {
                // Each audit covers the whole widget, so anything outside the tab pages is
                // reported again for every page. Only findings not yet in the list are added.
                if (!findings.contains(f))
                    findings << f;
            }
        }
        // Returns to the page that was open, so the next tab widget is tested for visibility
        // against the original state and the caller gets the widget back as it was.
        tabs->setCurrentIndex(shown);
    }
    return findings;
}

// Shows the widget and returns true once it is really on screen. A false result means it was not
// exposed within Qt's waiting time, and an audit would then have no dependable layout to look at.
bool show(QWidget *w)
{
    w->setStyleSheet(Globals::getStyleSheet());
    // Separate windows other than the main one get a fixed position, set before show() so that
    // they do not jump. A child widget is left alone, since move() would shift it inside its
    // parent.
    if (w->isWindow() && !qobject_cast<Appproject *>(w))
        w->move(40, 30);
    w->show();
    w->raise();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    // Exposure only means that the window has appeared. The extra 50 ms let pending layout, style
    // and timer events run before the caller looks at it.
    QTest::qWait(50);
    return true;
}

} // namespace DialogShelf

/*
 * Carries the main window's state between runs through one INI file and handles a change of
 * language. Loading fills the window's members, the link buttons and the geometry; saving writes
 * these back together with a batch of values held in Globals, which loading here does not touch.
 * The language combo shows the index kept in Globals, and a confirmed new choice closes the
 * program down, stores the index and leaves the event loop with a restart code.
 */
#include "app/appproject.h"

#include "app/appsettings.h"
#include "model/globals.h"
#include "model/safefile.h"
#include "widgets/yzk_msgbox.h"

#include "widgets/logcategory.h"
#include "ui_appproject.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QtDebug>

void Appproject::loadConfigInfo()
{
    QSettings s(AppSettings::filePath(), QSettings::IniFormat);
    auto b = [&s](const char *key, bool def) {
        return AppSettings::readBool(s.value(QLatin1String(key)), def);
    };
    auto i = [&s](const char *key, int def) {
        return AppSettings::readInt(s.value(QLatin1String(key)), def);
    };

    // Splice walls count from 0, then come the monitor page and the matrix page: with four splice
    // walls, 4 is the monitor page and 5 the matrix page. Only the member is set here; no page is
    // switched.
    workState = i("/config/WorkState", 0);
    // The stored page is not read back: every start opens on the input sources.
    leftWidgetState = SystemChannel;

    // One exclusive choice: the last key that is true wins.
    QAbstractButton *linkButton = nullptr;
    // With Disconnect and Network both true and Serialport false, Network ends up checked. If all
    // three read false the pointer stays null and each button is set unchecked.
    if (b("/config/btnDisconnect", true))
        linkButton = ui->btnDisconnect;
    if (b("/config/btnNetwork", false))
        linkButton = ui->btnNetwork;
    if (b("/config/btnSerialport", false))
        linkButton = ui->btnSerialport;
    for (QAbstractButton *button : {ui->btnDisconnect, ui->btnNetwork, ui->btnSerialport})
        button->setChecked(button == linkButton);

    curPlayerMID = i("/config/CurPlayerMID", 0);

    QRect rect = geometry();
    if (b("/config/WindowMaximized", true)) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        const QRect screen = screens.isEmpty() ? QRect(0, 0, 1280, 760) : screens.first()->geometry();
        // A 1920 x 1080 screen gives a 1280 x 760 window at (320, 160). It is set before
        // maximizing, so that the window has a normal size to return to.
        rect = QRect((screen.width() - 1280) / 2, (screen.height() - 760) / 2, 1280, 760);
        setGeometry(rect);
        setWindowState(Qt::WindowMaximized);
        qCDebug(lcApp) << "Qt::WindowMaximized";
    } else {
        // These four keys count only when WindowMaximized reads false.
        rect = QRect(i("/config/Left", 0), i("/config/Top", 0), i("/config/Width", 1024),
                     i("/config/Height", 675));
        setGeometry(rect);
    }
}

void Appproject::saveConfigInfo()
{
    {
        QSettings s(AppSettings::filePathToWrite(), QSettings::IniFormat);
        s.setValue(QStringLiteral("/config/WorkState"), workState);
        s.setValue(QStringLiteral("/config/TreeState"), int(leftWidgetState));
        s.setValue(QStringLiteral("/config/btnDisconnect"), ui->btnDisconnect->isChecked());
        s.setValue(QStringLiteral("/config/btnNetwork"), ui->btnNetwork->isChecked());
        s.setValue(QStringLiteral("/config/btnSerialport"), ui->btnSerialport->isChecked());
        s.setValue(QStringLiteral("/config/CurPlayerMID"), curPlayerMID);
        s.setValue(QStringLiteral("/config/currSWallIndex"), Globals::currSWallIndex);
        s.setValue(QStringLiteral("/config/WindowMaximized"), windowState() == Qt::WindowMaximized);
        // geometry() leaves out the window frame, as setGeometry() does on loading, so the
        // position does not creep by the frame's size from run to run.
        const QRect g = geometry();
        s.setValue(QStringLiteral("/config/Width"), g.width());
        s.setValue(QStringLiteral("/config/Height"), g.height());
        s.setValue(QStringLiteral("/config/Top"), g.top());
        s.setValue(QStringLiteral("/config/Left"), g.left());
    }
    // The block above ends the first QSettings, whose destructor writes its keys out before this
    // one is opened.
    QSettings s(AppSettings::filePathToWrite(), QSettings::IniFormat);
    s.setValue(QStringLiteral("/config/logoType"), Globals::logoType);
    s.setValue(QStringLiteral("/config/velThroughFog"), Globals::velThroughFog);
    s.setValue(QStringLiteral("/config/isScreenMark"), Globals::isScreenMark);
    s.setValue(QStringLiteral("/config/screenCtrl"), Globals::screenCtrl);
    s.setValue(QStringLiteral("/config/appTitle"), Globals::appTitle);
    s.setValue(QStringLiteral("/config/userIndex"), Globals::userIndex);
    s.setValue(QStringLiteral("/config/isSwitchEffect"), Globals::isSwitchEffect);
    s.setValue(QStringLiteral("/config/Language"), Globals::languageIndex);
    s.setValue(QStringLiteral("/config/appCtrlType"), Globals::appCtrlType);
    s.setValue(QStringLiteral("/config/mulitMachineSplice"), Globals::mulitMachineSplice);
    s.setValue(QStringLiteral("/config/isCBDShareInCh"), Globals::isCBDShareInCh);
    s.setValue(QStringLiteral("/config/spliceNumber"), Globals::spliceNumber);
    s.setValue(QStringLiteral("/config/netCard"), Globals::getNetCard());
    s.setValue(QStringLiteral("/config/NICNameStr"), Globals::getNICNameStr());
    s.setValue(QStringLiteral("/Preview/bPreview"), Globals::bPreview);
    s.setValue(QStringLiteral("/Preview/PreviewBoardNum"), Globals::PreviewBoardNum);
    s.setValue(QStringLiteral("/Preview/isPreview"), Globals::isPreview);
    // Written out now because s outlives the next call: otherwise its destructor would write the
    // file after the access rights were set.
    s.sync();
    // It holds the camera credentials and the built-in accounts' first passwords.
    SafeFile::ownerOnly(AppSettings::filePath(), "Appproject::saveConfigInfo");
}

void Appproject::setComboLanguageInit()
{
    // The combo index is the language index.
    const QStringList languages = {tr("Simplified Chinese"), tr("Traditional Chinese"), tr("English")};
    auto *completer = new QCompleter(this);
    // Emptied first, so that a repeated call does not list the languages twice.
    ui->comboLanguage->clear();
    ui->comboLanguage->insertItems(0, languages);
    // Qt takes a completer only on an editable combo.
    if (ui->comboLanguage->isEditable())
        ui->comboLanguage->setCompleter(completer);
    // Setting the index from code does not emit activated(), so no restart question appears.
    ui->comboLanguage->setCurrentIndex(AppSettings::languageOf(Globals::languageIndex));
}

void Appproject::on_comboLanguage_activated(int index)
{
    // activated() also comes when the entry already shown is picked again.
    if (index == AppSettings::languageOf(Globals::languageIndex))
        return;
    const int answer = YZK_MsgBox::ask(tr("Warning"), tr("Restart to complete the set! Now restart it?"),
                                       QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer != 1) {
        // The combo already shows the refused choice, so it is put back to the language in use.
        ui->comboLanguage->setCurrentIndex(AppSettings::languageOf(Globals::languageIndex));
        return;
    }
    thisSoftwareClose();
    // Globals::languageIndex still holds the old language, and saveConfigInfo writes that value.
    // The new index is therefore stored after the closing step; a save run later would write the
    // old one.
    AppSettings::writeLanguageChange(index);
    // exit() only ends the event loop with this return value; nothing is relaunched here.
    QCoreApplication::exit(kRestartCode);
}

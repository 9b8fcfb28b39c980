/*
 * Lets the operator tick screens and emits one signal per ticked screen for the command chosen.
 * The screen count is fixed at construction, and the table, the ticks and the sending all work
 * from it. The action buttons share screensToSend(), which collects the ticks and asks the gate.
 * Renaming a spare button runs separately: a mouse release starts it in startEdit(), and Enter or
 * another release ends it in changePushbuttonText().
 */
#include "display/cfgscreencontrol.h"

#include "display/keypadbuttons.h"
#include "display/screenticks.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/qpushbuttonedit.h"

#include "ui_cfgscreencontrol.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QtDebug>

CFGScreenControl::CFGScreenControl(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGScreenControl)
{
    ui->setupUi(this);
    // Set before the table is built, since screenCount() sizes both the names and the fill. A
    // negative count becomes an empty table.
    screens = qMax(0, Globals::getScreenInfoCount(Globals::currSWallIndex));
    KeypadButtons::noDefault(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (ui->BGScnCtrl->width() < width() || ui->BGScnCtrl->height() < height())
        ui->BGScnCtrl->setMinimumSize(width(), height());

    QStringList names;
    for (int i = 0; i < screenCount(); ++i)
        names << tr("screen") + QString::number(i + 1);
    QTableWidget *t = ui->tviewScreen;
    // The widths alternate between tick and name: columns 0 and 2 hold ticks, 1 and 3 names, so a
    // row has room for two screens. on_setCell_click() depends on this layout.
    ScreenTicks::fill(t, names, {25, 160, 25, 160});
    t->horizontalHeader()->hide();
    connect(t, &QTableWidget::cellClicked, this, &CFGScreenControl::on_setCell_click);

    // The spare names come from the first wall, whatever the current wall is.
    const ScreenCtrlInfo ctrl = Globals::getScreenCtrlInfo(0);
    const QList<QPushButtonEdit *> spares = spareButtons();
    for (int s = 0; s < ScreenCtrlInfo::kExpand; ++s) {
        // A spare button needs both a name and at least one command; with either missing it is
        // hidden.
        if (ctrl.expandName[s].isEmpty() || ctrl.expandCmd[s].isEmpty())
            spares[s]->hide();
        spares[s]->setText(ctrl.expandName[s]);
    }
}

CFGScreenControl::~CFGScreenControl()
{
    delete ui;
}

// The position in this list is the command number the matching slots emit, and the index into
// expandName and expandCmd.
QList<QPushButtonEdit *> CFGScreenControl::spareButtons() const
{
    return {ui->pbtnScnExpandOpen1, ui->pbtnScnExpandClose1, ui->pbtnScnExpandOpen2, ui->pbtnScnExpandClose2};
}

int CFGScreenControl::screenCount() const
{
    return screens;
}

QTableWidgetItem *CFGScreenControl::tickItem(int screen) const
{
    return ScreenTicks::tick(ui->tviewScreen, screen, screenCount());
}

QList<int> CFGScreenControl::tickedScreens() const
{
    QList<int> ticked;
    for (int i = 0; i < screenCount(); ++i) {
        const QTableWidgetItem *item = tickItem(i);
        if (item && item->checkState() != Qt::Unchecked)
            ticked << i;
    }
    return ticked;
}

QList<int> CFGScreenControl::screensToSend() const
{
    const QList<int> ticked = tickedScreens();
    // Ticks are checked first, so the gate, which may show a message, is not asked when there is
    // nothing to send.
    if (ticked.isEmpty() || (actionGate && !actionGate()))
        return {};
    return ticked;
}

void CFGScreenControl::setAllTicks(bool ticked)
{
    for (int i = 0; i < screenCount(); ++i) {
        if (QTableWidgetItem *item = tickItem(i))
            item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void CFGScreenControl::on_btnExit_clicked()
{
    close();
}

void CFGScreenControl::on_setCell_click(int row, int column)
{
    // A name cell flips its screen's tick; a tick cell flips itself.
    if (column % 2 == 0)
        return;
    QTableWidgetItem *item = tickItem(ScreenTicks::indexAt(row, column));
    if (!item)
        return;
    item->setCheckState(item->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

void CFGScreenControl::on_pbtnAllSelect_clicked() { setAllTicks(true); }
void CFGScreenControl::on_pbtnAllNoSelect_clicked() { setAllTicks(false); }

void CFGScreenControl::on_pbtnScnOpen_clicked()
{
    // The range is evaluated once, so the gate is asked once per click and the list stays fixed
    // while the signals go out. The slots below work the same way.
    for (int i : screensToSend())
        emit sendScreenOCCmd(i, true);
}

void CFGScreenControl::on_pbtnScnClose_clicked()
{
    for (int i : screensToSend())
        emit sendScreenOCCmd(i, false);
}

void CFGScreenControl::on_pbtnScnExpandOpen1_clicked()
{
    for (int i : screensToSend())
        emit sendScreenOCExpandCmd(i, 0);
}

void CFGScreenControl::on_pbtnScnExpandClose1_clicked()
{
    for (int i : screensToSend())
        emit sendScreenOCExpandCmd(i, 1);
}

void CFGScreenControl::on_pbtnScnExpandOpen2_clicked()
{
    for (int i : screensToSend())
        emit sendScreenOCExpandCmd(i, 2);
}

void CFGScreenControl::on_pbtnScnExpandClose2_clicked()
{
    for (int i : screensToSend())
        emit sendScreenOCExpandCmd(i, 3);
}

void CFGScreenControl::mouseReleaseEvent(QMouseEvent *)
{
    // The event is not passed to the base class, so the drag has to be ended here.
    drag.release();
    bool anyEditState = false;
    for (QPushButtonEdit *b : spareButtons())
        anyEditState = anyEditState || b->curExpandEditState();
    // A button's edit flag with no edit running starts one. If an edit is running, this release
    // only finishes it; the new button's flag stays set, so the next release opens that one. A
    // release without any flag also finishes a running edit.
    if (anyEditState) {
        if (editing)
            changePushbuttonText();
        else
            startEdit();
    } else if (editing) {
        changePushbuttonText();
    }
}

// Needs at least one button with its edit flag set, which mouseReleaseEvent() has checked. All
// flags are cleared; if several were set, the last in this list is edited.
void CFGScreenControl::startEdit()
{
    editing = true;
    editor = new QLineEdit(ui->expandComWidget);
    for (QPushButtonEdit *b : {ui->pbtnScnExpandOpen1, ui->pbtnScnExpandOpen2, ui->pbtnScnExpandClose1,
                               ui->pbtnScnExpandClose2}) {
        if (b->curExpandEditState()) {
            b->setExpandEditState(false);
            editedButton = b;
        }
    }
    connect(editor, &QLineEdit::returnPressed, this, &CFGScreenControl::changePushbuttonText);
    qDebug() << LOG_WHERE("CFGScreenControl::startEdit") << ui->expandComWidget->pos() << editedButton->pos();
    editor->setText(editedButton->text());
    // The editor's background is transparent, so the button's own text would show through if it
    // stayed.
    editedButton->setText(QString());
    const QRect r = editedButton->geometry();
    // Slightly larger than the button: one at 10,20 of size 100 x 30 gets an editor at 9,18 of
    // size 102 x 33. The geometry is relative to the button's parent, so the buttons must sit
    // directly in expandComWidget.
    editor->setGeometry(r.x() - 1, r.y() - 2, r.width() + 2, r.height() + 3);
    editor->setStyleSheet(QStringLiteral("QLineEdit{background-color:rgba(255,255,255,0);color:#fff;border:none;}"));
    editor->show();
    editor->setFocus();
}

void CFGScreenControl::changePushbuttonText()
{
    // Both Enter and a mouse release lead here; a call after the edit has ended finds `editing`
    // false and does nothing.
    if (!editing || !editor || !editedButton)
        return;
    editing = false;
    qDebug() << LOG_WHERE("CFGScreenControl::changePushbuttonText") << editedButton->text() << editor->text();
    // The new name goes onto the button only; no record is written.
    editedButton->setText(editor->text());
    editor->hide();
    // Enter calls this from the editor's own signal, so deleting it at once would destroy the
    // sender while it is still emitting.
    editor->deleteLater();
    editor = nullptr;
}

/*
 * Shows the resolution list as a table and lets the operator add, edit or delete custom entries.
 * The table is a plain copy of the list: row i is entry i, and after a change the whole table is
 * filled again. The selection decides whether Edit and Delete are enabled, and both work on custom
 * rows alone. While the table is being rebuilt m_guard is set, which makes the selection slot act
 * as if nothing were selected.
 */
#include "config/output/cfgresolution.h"

#include "config/output/cfgaddresolution.h"
#include "config/output/resolutionlist.h"
#include "model/globals.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cfgresolution.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QShowEvent>
#include <QTableWidgetItem>
#include <QtDebug>

CFGResolution::CFGResolution(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::CFGResolution)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_guard = false;
    ui->btnEditPixelList->setEnabled(false);
    ui->btnDelPixelList->setEnabled(false);
}

CFGResolution::~CFGResolution()
{
    delete ui;
}

// Filling on show, not in the constructor, picks up changes made to the list while the dialog was
// hidden.
void CFGResolution::showEvent(QShowEvent *event)
{
    FramelessDraggable<QDialog>::showEvent(event);
    setTabPixelListInit();
}

void CFGResolution::setTabPixelListInit()
{
    // Clearing the table can fire itemSelectionChanged midway. The guard keeps the slot from
    // looking up a row while rows and list may not match.
    m_guard = true;
    QTableWidget *t = ui->tabPixelList;
    t->clear();
    t->setColumnCount(4);
    // clear() removes the header texts along with the cells, so they are set on each refill.
    t->setHorizontalHeaderLabels({tr("Pixel"), tr("PixelType"), tr("PixelRef"), tr("PixelCMD")});
    t->setColumnWidth(0, 42);
    t->setColumnWidth(1, 150);
    t->setColumnWidth(2, 80);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setDragEnabled(false);
    t->setFocusPolicy(Qt::NoFocus);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    const int count = Globals::getPixelInfoCount();
    t->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const PanelInfo p = Globals::getPixelInfo(i);
        // The table takes ownership of the items, and the next clear() deletes them. The shown
        // number is the row plus one.
        t->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        t->setItem(i, 1, new QTableWidgetItem(p.name));
        t->setItem(i, 2, new QTableWidgetItem(QString::asprintf("%.2f", double(p.refresh))));
        // Two hex digits at least, so a code of 10 reads 0x0A.
        t->setItem(i, 3, new QTableWidgetItem(QString::asprintf("0x%02X", unsigned(p.resolutionCode))));
        qDebug() << "CFGResolution::setTabPixelListInit" << "i:" << i << p.name << " width:" << p.hActive
                 << " height:" << p.vActive;
    }
    t->clearSelection();
    m_guard = false;
    // The refill drops the selection, and the slot may not run for it, so the buttons are switched
    // off here.
    ui->btnEditPixelList->setEnabled(false);
    ui->btnDelPixelList->setEnabled(false);
}

// Rows are selected whole and singly, so the first selected cell is enough to tell the row. -1
// means no selection.
int CFGResolution::selectedRow() const
{
    const QList<QTableWidgetItem *> items = ui->tabPixelList->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

void CFGResolution::on_tabPixelList_itemSelectionChanged()
{
    int row = -1;
    if (!m_guard) {
        row = selectedRow();
        if (row >= 0)
            qDebug() << "CFGResolution::on_tabPixelList_itemSelectionChanged" << "rowIndex:" << row
                     << Globals::getPixelInfo(row).name;
    }
    // The row is tested first, so isCustom() is not asked about -1.
    const bool custom = row >= 0 && ResolutionList::isCustom(row);
    ui->btnEditPixelList->setEnabled(custom);
    ui->btnDelPixelList->setEnabled(custom);
}

// exec() returns when the dialog closes. The table is then refilled whatever the outcome, so a
// cancelled dialog merely costs the selection.
void CFGResolution::on_btnAddPixelList_clicked()
{
    auto *dialog = new CFGAddResolution;
    dialog->setModal(true);
    dialog->exec();
    delete dialog;
    setTabPixelListInit();
}

void CFGResolution::on_btnEditPixelList_clicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    qDebug() << "CFGResolution::on_btnEditPixelList_clicked" << "rowIndexxx:" << row;
    auto *dialog = new CFGAddResolution;
    // The row is handed over before exec(), which blocks until the dialog has closed.
    dialog->setSPixelInit(row);
    dialog->setModal(true);
    dialog->exec();
    delete dialog;
    setTabPixelListInit();
}

void CFGResolution::showRefusal(const QString &text)
{
    YZK_MsgBox::ask(tr("Primit"), text, QMessageBox::Yes, QMessageBox::Yes);
}

// Deletes the selected custom entry. Use is checked before removal because walls and outputs refer
// to entries by row, and an entry still in use is refused with a message.
void CFGResolution::on_btnDelPixelList_clicked()
{
    const int row = selectedRow();
    if (row < 0 || !ResolutionList::isCustom(row))
        return;
    qDebug() << "CFGResolution::on_btnDelPixelList_clicked" << ui->tabPixelList->item(row, 3)->text();
    if (ResolutionList::usedRows().contains(row)) {
        showRefusal(tr("A video wall or an output uses this resolution; choose another one for it first!"));
        return;
    }
    m_guard = true;
    // If the removal fails, the table and its selection stay as they were.
    const bool removed = ResolutionList::removeCustom(row);
    m_guard = false;
    // The numbers follow the list again.
    if (removed)
        setTabPixelListInit();
}

void CFGResolution::on_btnExit_clicked()
{
    close();
}

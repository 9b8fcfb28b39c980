// The output panel editor: the screen tiles of a wall and the card page of the selected screen.
#include "config/output/cfgoutputconfig.h"

#include "config/output/outputpanel.h"
#include "config/output/screenpanelbutton.h"
#include "model/globals.h"
#include "model/logwhere.h"

#include "ui_cfgoutputconfig.h"

#include <QButtonGroup>
#include <QEvent>
#include <QtDebug>

namespace {

// The tiles of a panel area, in screen order.
QList<ScreenPanelButton *> tilesOf(const QWidget *panel)
{
    // Direct children only, so widgets nested inside a tile are not searched. The list is built
    // afresh on each call, so no stale tile pointers are kept.
    return panel->findChildren<ScreenPanelButton *>(QString(), Qt::FindDirectChildrenOnly);
}

// Empty or non-numeric text gives 0, since toInt() reports failure that way.
int fieldNumber(const QLineEdit *edit)
{
    return edit->text().toInt();
}

} // namespace

// Lays the tiles of `panel` out on their grid: an area of 742 x 604 scaled pixels, or less when
// the panel is smaller.
static void placeTiles(QWidget *panel, int columns, int rows, double ratio)
{
    int width = Globals::getDPIScaleSize(742);
    int height = Globals::getDPIScaleSize(604);
    // A widget that was neither shown nor resized reports a default size that says nothing about
    // its real one. Its width and height count only after one of the two has happened.
    if (panel->testAttribute(Qt::WA_WState_Visible) || panel->testAttribute(Qt::WA_Resized)) {
        width = qMin(width, panel->width());
        height = qMin(height, panel->height());
    }
    const OutputPanel::Grid g = OutputPanel::grid(width, height, columns, rows, ratio);
    // The column count divides below, so a value under 1 must stop here.
    if (!g.valid || columns < 1)
        return;
    for (ScreenPanelButton *tile : tilesOf(panel)) {
        // Tile numbers start at 1 and the cell comes from the number, not from the list position.
        // With 4 columns tile 7 has n = 6, which gives column 2 and row 1, both counted from 0.
        const int n = tile->screenIndex() - 1;
        tile->setBaseSize(g.cellWidth, g.cellHeight);
        tile->setGeometry(g.x + (n % columns) * g.cellWidth, g.y + (n / columns) * g.cellHeight,
                          g.cellWidth, g.cellHeight);
    }
}

namespace {

// Keeps a panel's tiles on their grid when the panel area changes size.
class PanelResizeWatch : public QObject
{
public:
    // The panel owns the watch, so the two die together. The grid size is fixed at construction,
    // so a wall with another size needs a new watch.
    PanelResizeWatch(QWidget *panel, int columns, int rows, double ratio)
        : QObject(panel), m_columns(columns), m_rows(rows), m_ratio(ratio)
    {
        panel->installEventFilter(this);
    }

    // The filter is installed on the panel alone, so the cast to QWidget holds. Returning false
    // lets the panel handle the event as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            placeTiles(static_cast<QWidget *>(watched), m_columns, m_rows, m_ratio);
        return false;
    }

private:
    int m_columns;
    int m_rows;
    double m_ratio;
};

} // namespace

// Rebuilds a panel's tiles for a wall. Old tiles, watch, button group and selection go first, so a
// wall refused by the checks below leaves an empty panel with nothing selected. On success
// m_buffer holds this wall.
void CFGOutputConfig::setWdgtEditPanel(QWidget *panel, int wall)
{
    qDebug() << "CFGOutputConfig::setWdgtEditPanel" << " state:" << wall;
    // The list is copied because deleting a child also removes it from panel->children(), which
    // would upset a loop over the live list.
    const QObjectList children = panel->children();
    for (QObject *child : children) {
        // The old watch must go as well, or it would lay the new tiles out with the old column
        // count. It has no Q_OBJECT, hence dynamic_cast; other non-widget children, such as a
        // layout, stay.
        if (child->isWidgetType() || dynamic_cast<PanelResizeWatch *>(child))
            delete child;
    }
    // take() gives a null pointer for a panel that had no group yet, and deleting null does
    // nothing.
    delete m_panelGroups.take(panel);
    // The tiles are new: nothing is selected on them.
    if (panel == ui->WdgtSpliceEditPanel)
        m_selectedScreen = -1;
    else if (panel == ui->WdgtMonitorEditPanel)
        m_selectedMonitor = -1;
    else if (panel == ui->WdgtMatixEditPanel)
        m_selectedMatrix = -1;

    if (wall < 0 || wall >= Globals::workinfo.size()) {
        qWarning() << LOG_WHERE("CFGOutputConfig::setWdgtEditPanel") << "no wall" << wall;
        return;
    }
    m_buffer = Globals::getWallInfo(wall);
    const int c = m_buffer.columns;
    const int r = m_buffer.rows;
    // The product is taken in 64 bits so that large counts cannot overflow int and slip past the
    // test. More screens than cells are accepted, and the extra ones get no tile.
    if (c < 1 || r < 1 || m_buffer.screenList.size() < qint64(c) * r) {
        qWarning() << LOG_WHERE("CFGOutputConfig::setWdgtEditPanel") << "wall" << wall << "refused:" << c
                   << "columns," << r << "rows," << m_buffer.screenList.size() << "screens";
        return;
    }

    // The group belongs to the dialog, not to the panel, so clearing the panel does not free it.
    // m_panelGroups remembers it for the next rebuild.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    m_panelGroups.insert(panel, group);
    // Monitor and matrix tiles are told to use their own record lists; a tile on another panel
    // uses the wall's screens.
    const ScreenPanelButton::Records records = panel == ui->WdgtMonitorEditPanel
        ? ScreenPanelButton::Records::Monitors
        : panel == ui->WdgtMatixEditPanel ? ScreenPanelButton::Records::MatrixOutputs
                                          : ScreenPanelButton::Records::Screens;
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < c; ++j) {
            // Numbers run row by row from 1, the order placeTiles undoes: with 4 columns, row 1
            // and column 2 give 4 * 1 + 2 + 1 = 7.
            const int n = c * i + j + 1;
            auto *tile = new ScreenPanelButton(panel);
            tile->setWall(wall);
            tile->setRecords(records);
            tile->setScreenIndex(n, n);
            tile->setFocusPolicy(Qt::NoFocus);
            connect(tile, &ScreenPanelButton::panelPressEvent, this, &CFGOutputConfig::screenPanelClicked);
            connect(tile, &ScreenPanelButton::sigSetDragPanelInfo, this,
                    &CFGOutputConfig::slotSetDragPanelInfo);
            group->addButton(tile, n);
        }
    }
    placeTiles(panel, c, r, m_ratio);
    // A child added to a parent that is already visible stays hidden until show() is called.
    // Placing the tiles first avoids showing them at a wrong spot.
    for (ScreenPanelButton *tile : tilesOf(panel))
        tile->show();
    new PanelResizeWatch(panel, c, r, m_ratio);
    // New tiles know nothing of the drag mode in force, so it is applied again. The tiles must
    // have been shown by now, because setScreenDragEnable skips hidden ones.
    if (panel == ui->WdgtSpliceEditPanel)
        setScreenDragEnable(m_dragPanelMode);
}

// Works out from sender() which tile was pressed, so it does nothing when called directly. The
// parent's object name picks the page, and renaming a panel in the form would break that match.
void CFGOutputConfig::screenPanelClicked()
{
    auto *tile = qobject_cast<ScreenPanelButton *>(sender());
    if (!tile || !tile->parentWidget())
        return;
    const QString panel = tile->parentWidget()->objectName();
    const int n = tile->screenIndex();
    if (panel == QLatin1String("WdgtSpliceEditPanel")) {
        // Tiles count from 1 and records from 0, so tile 1 selects record 0.
        m_selectedScreen = n - 1;
        // With writing off, saveScreenPanelInfo returns at once, so filling the page cannot store
        // a mix of old and new values. Writing is on after the click whatever it was before.
        m_fieldWrite = false;
        setSpliceScreenUIinit();
        m_fieldWrite = true;
    } else if (panel == QLatin1String("WdgtMonitorEditPanel")) {
        m_selectedMonitor = n - 1;
        setMonitorInfoUIinit();
    } else if (panel == QLatin1String("WdgtMatixEditPanel")) {
        m_selectedMatrix = n - 1;
        setMatrixInfoUIinit();
    }
}

// Screen numbers repeat from panel to panel, so the search stays within the panel of the tile that
// sent the signal.
void CFGOutputConfig::slotSetDragPanelInfo(int screenIndex, int scePanelOrder)
{
    const QWidget *tile = qobject_cast<QWidget *>(sender());
    QWidget *panel = tile ? tile->parentWidget() : nullptr;
    if (!panel)
        return;
    qDebug() << "CFGOutputConfig::slotSetDragPanelInfo" << panel->objectName() << screenIndex << scePanelOrder;
    for (ScreenPanelButton *b : tilesOf(panel)) {
        if (b->screenIndex() == screenIndex)
            b->setPanelOrder(scePanelOrder);
    }
}

// Fills the card page from the stored wall m_wall. It does not touch m_fieldWrite itself;
// screenPanelClicked switches it off around the call.
void CFGOutputConfig::setSpliceScreenUIinit()
{
    reloadBuffer();
    const int s = m_selectedScreen;
    if (s < 0 || s >= m_buffer.screenList.size()) {
        qWarning() << LOG_WHERE("CFGOutputConfig::setSpliceScreenUIinit") << "wall" << m_wall << "has no screen" << s;
        return;
    }
    // A copy, not a reference: reloading m_buffer while the fields are being set would leave a
    // reference into its list dangling.
    const ScreenInfo screen = m_buffer.screenList.at(s);
    ui->sbBoardID->setValue(screen.cardIndex);
    ui->sbMachineID->setValue(screen.machineId);
    ui->cbAutoCalculate->setChecked(m_buffer.autoCalculate);

    QLineEdit *inputs[4] = {ui->Input1, ui->Input2, ui->Input3, ui->Input4};
    for (int k = 0; k < 4; ++k)
        inputs[k]->setText(QString::number(screen.channels[k].global));

    const OutputPanel::PortLevels p = OutputPanel::portLevels(screen);
    QCheckBox *levels[4] = {ui->Level1, ui->Level2, ui->Level3, ui->Level4};
    QCheckBox *outputs[4] = {ui->Output1, ui->Output2, ui->Output3, ui->Output4};
    for (int k = 0; k < 4; ++k) {
        levels[k]->setChecked(p.level[k]);
        outputs[k]->setChecked(p.output[k]);
    }

    ui->screenCoordinate->setEnabled(m_buffer.isLedWall() && !m_dragPanelMode);
    // Which coordinates can be edited depends on the screen's place in the grid and on automatic
    // calculation. The box was set from the wall a few lines up, so it already shows this wall's
    // choice.
    const OutputPanel::CoordinateFields f =
        OutputPanel::coordinateFields(s, m_buffer.columns, ui->cbAutoCalculate->isChecked());
    ui->screenLeft->setEnabled(f.left);
    ui->screenTop->setEnabled(f.top);
    ui->screenWidth->setEnabled(f.width);
    ui->screenHeight->setEnabled(f.height);
    const QRect &r = screen.gridRect;
    ui->screenLeft->setText(QString::number(r.x()));
    ui->screenTop->setText(QString::number(r.y()));
    ui->screenWidth->setText(QString::number(r.width()));
    ui->screenHeight->setText(QString::number(r.height()));
}

// This slot and the two below ignore their argument, since the save reads the whole page again.
void CFGOutputConfig::setValueChange(const QString &)
{
    saveScreenPanelInfo();
}

void CFGOutputConfig::setOutputCheckedChange(bool)
{
    saveScreenPanelInfo();
}

void CFGOutputConfig::setLineEditFinished(const QString &)
{
    saveScreenPanelInfo();
}

// Stores the card page. In manual mode one screen's record is replaced; in automatic mode
// autoConfigure works on the wall's whole screen list, so the whole wall is written back.
void CFGOutputConfig::saveScreenPanelInfo()
{
    if (m_selectedScreen < 0 || !m_fieldWrite)
        return;
    const int s = m_selectedScreen;
    // Both branches build on the stored wall, so the buffer is refreshed first. It may still hold
    // the wall last shown on another tab.
    reloadBuffer();
    if (s >= m_buffer.screenList.size()) {
        qWarning() << LOG_WHERE("CFGOutputConfig::saveScreenPanelInfo") << "wall" << m_wall << "has no screen" << s;
        return;
    }
    if (!m_autoConfig) {
        OutputPanel::CardValues card;
        card.board = ui->sbBoardID->value();
        card.machine = ui->sbMachineID->value();
        card.rect = QRect(fieldNumber(ui->screenLeft), fieldNumber(ui->screenTop),
                          fieldNumber(ui->screenWidth), fieldNumber(ui->screenHeight));
        const QCheckBox *levels[4] = {ui->Level1, ui->Level2, ui->Level3, ui->Level4};
        const QCheckBox *outputs[4] = {ui->Output1, ui->Output2, ui->Output3, ui->Output4};
        const QLineEdit *inputs[4] = {ui->Input1, ui->Input2, ui->Input3, ui->Input4};
        for (int k = 0; k < 4; ++k) {
            card.ports.level[k] = levels[k]->isChecked();
            card.ports.output[k] = outputs[k]->isChecked();
            card.inputs[k] = fieldNumber(inputs[k]);
        }
        ScreenInfo screen = m_buffer.screenList.at(s);
        OutputPanel::applyCard(screen, card);
        Globals::setScreenInfoItem(m_wall, s, screen);
    } else {
        OutputPanel::autoConfigure(m_buffer.screenList, s, m_buffer.windowsPerScreen, ui->sbBoardID->value(),
                                   ui->sbMachineID->value(), fieldNumber(ui->Input1));
        Globals::setWallInfo(m_buffer, m_wall);
    }
    // alignScreenPanels reads the wall back from Globals, so it has to come after the stores above
    // or the edit would be lost.
    if (ui->cbAutoCalculate->isChecked())
        alignScreenPanels();
    // The tiles show the outputs as they now are.
    for (ScreenPanelButton *tile : tilesOf(ui->WdgtSpliceEditPanel))
        tile->setScreenIndex(tile->screenIndex(), tile->panelOrder());
}

// Recomputes the screens' places and stores the wall. If alignScreens refuses the list, nothing is
// stored.
void CFGOutputConfig::alignScreenPanels()
{
    reloadBuffer();
    if (!OutputPanel::alignScreens(m_buffer.screenList, m_buffer.columns, m_buffer.rows)) {
        qWarning() << LOG_WHERE("CFGOutputConfig::alignScreenPanels") << "wall" << m_wall << "refused:"
                   << m_buffer.columns << "columns," << m_buffer.rows << "rows,"
                   << m_buffer.screenList.size() << "screens";
        return;
    }
    Globals::setWallInfo(m_buffer, m_wall);
}

// Changes the mode for later saves; the records stay as they are at this point.
void CFGOutputConfig::on_checkBoxAuto_clicked(bool checked)
{
    m_autoConfig = checked;
}

// Stores the wall's flag and aligns nothing itself. saveScreenPanelInfo reads the checkbox and
// aligns on the next save.
void CFGOutputConfig::on_cbAutoCalculate_clicked(bool checked)
{
    reloadBuffer();
    m_buffer.autoCalculate = ui->cbAutoCalculate->isChecked();
    Globals::setWallInfo(m_buffer, m_wall);
    qDebug() << "CFGOutputConfig::on_cbAutoCalculate_clicked" << checked;
}

void CFGOutputConfig::on_checkBoxDragPanel_clicked()
{
    m_dragPanelMode = ui->checkBoxDragPanel->isChecked();
    setScreenDragEnable(m_dragPanelMode);
}

// Dragging and editing exclude each other: the card groups are disabled while tiles can be moved.
// It is also called after a rebuild, to give new tiles the current mode.
void CFGOutputConfig::setScreenDragEnable(bool on)
{
    ui->groupBox_39->setEnabled(!on);
    ui->groupBox_41->setEnabled(!on);
    ui->groupBoxInputChannel->setEnabled(!on);
    // The coordinates are edited on LED walls only.
    ui->screenCoordinate->setEnabled(!on && Globals::getWallInfo(m_wall).isLedWall());
    for (ScreenPanelButton *tile : tilesOf(ui->WdgtSpliceEditPanel)) {
        // isVisibleTo() asks whether the tile would show if the panel did, so this also works
        // while the panel's tab is in the background.
        if (tile->isVisibleTo(ui->WdgtSpliceEditPanel))
            tile->setDragEnabled(on);
    }
}

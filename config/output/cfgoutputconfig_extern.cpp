// The monitor wall and external-matrix tabs: their walls, their outputs' fields, and Modify.
#include "config/output/cfgoutputconfig.h"

#include "config/output/externoutput.h"
#include "config/output/wallbuild.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/sendgate.h"

#include "ui_cfgoutputconfig.h"

#include <QtDebug>

namespace {

// One tab's output fields.
struct ExternForm
{
    // These point at widgets of the dialog's ui form. The struct owns none of them and deletes
    // nothing, so it can be built, copied and dropped freely while the form exists.
    QLineEdit *name;
    QComboBox *boardType;
    QComboBox *sourceType;
    QComboBox *resolution;
    QComboBox *splitModel;
    QSpinBox *board;
    QSpinBox *machine;
    // The three arrays run in step: index k in channels, windows and ports is copied to and from
    // the same index k of ExternOutput::Fields.
    QSpinBox *channels[4];
    QCheckBox *windows[4];
    QCheckBox *ports[4];
};

// The braces fill ExternForm by position, so their order must follow the member order above.
// Neighbouring members share a widget type, so a swapped pair would still compile and quietly
// cross two fields.
ExternForm monitorForm(Ui::CFGOutputConfig *ui)
{
    return {ui->MonitorName,
            ui->cmbMonitorBoardType,
            ui->cmbMonitorSourceType,
            ui->cmbMonitorResIndex,
            ui->cmbMonitorSplitModel,
            ui->MonitorBoardID,
            ui->MonitorMachineID,
            {ui->spMonitorMatrix_0, ui->spMonitorMatrix_1, ui->spMonitorMatrix_2, ui->spMonitorMatrix_3},
            {ui->MonitorInput_0, ui->MonitorInput_1, ui->MonitorInput_2, ui->MonitorInput_3},
            {ui->MonitorOutput_0, ui->MonitorOutput_1, ui->MonitorOutput_2, ui->MonitorOutput_3}};
}

ExternForm matrixForm(Ui::CFGOutputConfig *ui)
{
    return {ui->MatrixName,
            ui->cmbMatrixBoardType,
            ui->cmbMatrixSourceType,
            ui->cmbMatrixResIndex,
            ui->cmbMatrixSplitModel,
            ui->MatrixBoardID,
            ui->MatrixMachineID,
            {ui->spMatrixMatrix_0, ui->spMatrixMatrix_1, ui->spMatrixMatrix_2, ui->spMatrixMatrix_3},
            {ui->MatrixInput_0, ui->MatrixInput_1, ui->MatrixInput_2, ui->MatrixInput_3},
            {ui->MatrixOutput_0, ui->MatrixOutput_1, ui->MatrixOutput_2, ui->MatrixOutput_3}};
}

// Fills one tab from a record. The setters fire the change signals that connectExternFields hooks
// up, so callers switch m_fieldWrite off first. Otherwise the first setter would read a
// half-filled form and store it over the record.
void showFields(const ExternForm &form, const ExternInfo &e)
{
    const ExternOutput::Fields f = ExternOutput::fieldsOf(e);
    form.name->setText(f.name);
    form.splitModel->setCurrentIndex(f.splitModel);
    form.boardType->setCurrentIndex(f.boardTypeRow);
    // The record keeps a source kind while the box works in rows, so the kind is converted here
    // and read() converts back.
    form.sourceType->setCurrentIndex(Globals::getSourceToIndex(f.sourceKind));
    form.resolution->setCurrentIndex(f.resolutionIndex);
    for (int k = 0; k < 4; ++k) {
        form.channels[k]->setValue(f.channels[k]);
        form.windows[k]->setChecked(f.windows[k]);
        form.ports[k]->setChecked(f.ports[k]);
    }
    form.board->setValue(f.board);
    form.machine->setValue(f.machine);
}

// Takes the whole tab at once, whichever field was edited. A combo box with no current row gives
// -1 for its index.
ExternOutput::Fields read(const ExternForm &form)
{
    ExternOutput::Fields f;
    f.name = form.name->text();
    f.boardTypeRow = form.boardType->currentIndex();
    f.resolutionIndex = form.resolution->currentIndex();
    f.splitModel = form.splitModel->currentIndex();
    // The kind is looked up from the shown text, not from the row number, so the texts that
    // initSourceTypeCombo puts in must be names this lookup knows.
    f.sourceKind = Globals::getSourceTypeByName(form.sourceType->currentText());
    f.board = form.board->value();
    f.machine = form.machine->value();
    for (int k = 0; k < 4; ++k) {
        f.channels[k] = form.channels[k]->value();
        f.windows[k] = form.windows[k]->isChecked();
        f.ports[k] = form.ports[k]->isChecked();
    }
    return f;
}

} // namespace

// Row i stands for board code kFirstBoardCode + i. showFields and read pass the bare row number,
// so adding, dropping or sorting rows here would change which code a row means.
void CFGOutputConfig::initBoardTypeCombo()
{
    for (QComboBox *box : {ui->cmbMonitorBoardType, ui->cmbMatrixBoardType}) {
        // Emptying first keeps a second call from doubling the rows. Both clear() and the first
        // addItem() move the current index, which counts as a field change once the signals are
        // connected.
        box->clear();
        for (int i = 0; i < ExternOutput::kBoardCodes; ++i)
            box->addItem(Globals::getOutputTypeName(ExternOutput::kFirstBoardCode + i));
        box->setFocusPolicy(Qt::NoFocus);
    }
}

// Lists kinds 1 to 6 in order, so row 0 is kind 1 and row 5 is kind 6.
void CFGOutputConfig::initSourceTypeCombo()
{
    for (QComboBox *box : {ui->cmbMonitorSourceType, ui->cmbMatrixSourceType}) {
        box->clear();
        for (int kind = 1; kind <= 6; ++kind)
            box->addItem(Globals::getSourceTypeName(kind));
        box->setFocusPolicy(Qt::NoFocus);
    }
}

// The row number itself is the split model that showFields and read exchange with the record: 0
// single, 1 horizontal, 2 vertical, 3 four. The order of the names is therefore part of the data.
void CFGOutputConfig::initSplitModelCombo()
{
    const QStringList names{QObject::tr("(Single)"), QObject::tr("(H Split)"), QObject::tr("(V Split)"),
                            QObject::tr("(Four Split)")};
    for (QComboBox *box : {ui->cmbMonitorSplitModel, ui->cmbMatrixSplitModel}) {
        box->clear();
        // Not editable (and disabled): nothing to complete.
        box->addItems(names);
        box->setFocusPolicy(Qt::NoFocus);
    }
}

// Loads the wall-size controls of the monitor tab. The matrix wall sits at index spliceNumber and
// the monitor wall right after it, so a spliceNumber of 4 puts them at 4 and 5.
void CFGOutputConfig::setMonitorConfigInit()
{
    const int wall = Globals::spliceNumber + 1;
    qDebug() << "set monitor config init.......1" << "weorkkk:" << m_wall;
    // m_buffer is shared with the splice page. After this call it holds the monitor wall, and code
    // that wants wall m_wall has to call reloadBuffer() first.
    m_buffer = Globals::getWallInfo(wall);
    ui->spMonitorLine->setValue(m_buffer.rows);
    ui->spMonitorColumn->setValue(m_buffer.columns);
    ui->checkBoxAutoSaveMod_2->setChecked(m_buffer.autoSaveMode);
    // The start channel is taken back from the first monitor's record. With no monitors the box
    // keeps its present value.
    if (Globals::getMonitorCount() > 0)
        ui->spStartChannel->setValue(Globals::getMonitorInfo(0).extValue);
    qDebug() << "set monitor config init.......2";
}

void CFGOutputConfig::setMatrixConfigInit()
{
    m_buffer = Globals::getWallInfo(Globals::spliceNumber);
    ui->spMatixLines->setValue(m_buffer.rows);
    ui->spMatixColumns->setValue(m_buffer.columns);
    ui->spMatrixInput->setValue(Globals::getMatrixInputCount());
}

// Shows the selected monitor's record. The index counts from 0, and -1 means no selection, which
// is refused here with a warning.
void CFGOutputConfig::setMonitorInfoUIinit()
{
    if (m_selectedMonitor < 0 || m_selectedMonitor >= Globals::getMonitorCount()) {
        qWarning() << LOG_WHERE("CFGOutputConfig::setMonitorInfoUIinit") << "no monitor" << m_selectedMonitor;
        return;
    }
    // The old state is put back afterwards instead of plain true, so a caller that had already
    // switched writing off finds it still off.
    const bool write = m_fieldWrite;
    m_fieldWrite = false;
    showFields(monitorForm(ui), Globals::getMonitorInfo(m_selectedMonitor));
    m_fieldWrite = write;
}

void CFGOutputConfig::setMatrixInfoUIinit()
{
    if (m_selectedMatrix < 0 || m_selectedMatrix >= Globals::getMatrixOutputCount()) {
        qWarning() << LOG_WHERE("CFGOutputConfig::setMatrixInfoUIinit") << "no matrix output" << m_selectedMatrix;
        return;
    }
    const bool write = m_fieldWrite;
    m_fieldWrite = false;
    showFields(matrixForm(ui), Globals::getMatrixOutputInfo(m_selectedMatrix));
    m_fieldWrite = write;
}

// Runs on each edit of a monitor field and stores the result at once. Nothing is sent here;
// on_btnMonitorChange_clicked does that later.
void CFGOutputConfig::monitorInfoChanged()
{
    if (!m_fieldWrite || m_selectedMonitor < 0 || m_selectedMonitor >= Globals::getMonitorCount())
        return;
    // The edit is laid over a copy of the stored record, so whatever apply() does not set keeps
    // its value.
    ExternInfo e = Globals::getMonitorInfo(m_selectedMonitor);
    ExternOutput::apply(e, read(monitorForm(ui)));
    Globals::setMonitorInfo(m_selectedMonitor, e);
}

void CFGOutputConfig::matrixInfoChanged()
{
    if (!m_fieldWrite || m_selectedMatrix < 0 || m_selectedMatrix >= Globals::getMatrixOutputCount())
        return;
    ExternInfo e = Globals::getMatrixOutputInfo(m_selectedMatrix);
    ExternOutput::apply(e, read(matrixForm(ui)));
    Globals::setMatrixOutputInfo(m_selectedMatrix, e);
}

// Rebuilds the monitor wall after a confirmation. The product of the two boxes sets the number of
// monitors: 3 columns by 2 rows give 6, starting from the chosen channel.
void CFGOutputConfig::on_btnCreateInput_clicked()
{
    if (!ask(tr("Are you sure you want to re create the Monitor configuration? After the completion of the "
                "original creation of configuration information will be lost!!!")))
        return;
    const int wall = Globals::spliceNumber + 1;
    // Starting from the stored wall keeps the settings that this tab does not show.
    m_buffer = Globals::getWallInfo(wall);
    m_buffer.rows = ui->spMonitorLine->value();
    m_buffer.columns = ui->spMonitorColumn->value();
    m_buffer.autoSaveMode = ui->checkBoxAutoSaveMod_2->isChecked();
    // The new size must be stored and the screens set up before the panel is built:
    // setWdgtEditPanel reads the wall back and refuses one with fewer screens than grid cells.
    Globals::setWallInfo(m_buffer, wall);
    Globals::setScreenInfoInit(wall);
    // The records first: the tiles are labelled from them, and no field of an old monitor stays.
    Globals::setMonitorInit(m_buffer.columns * m_buffer.rows, ui->spStartChannel->value());
    setWdgtEditPanel(ui->WdgtMonitorEditPanel, wall);
    // This has to follow setWdgtEditPanel, which sets m_selectedMonitor to -1. Before that call
    // the old selection would keep the old values on show.
    clearExternFields();
}

// The matrix counterpart of on_btnCreateInput_clicked, with the same order of steps, and it also
// sets up the input records from their own box.
void CFGOutputConfig::on_btnMatixCreate_clicked()
{
    if (!ask(tr("Are you sure you want to re create the matrix configuration? After the completion of the "
                "original creation of configuration information will be lost!!!")))
        return;
    const int wall = Globals::spliceNumber;
    m_buffer = Globals::getWallInfo(wall);
    // A grid of 0 would give no outputs and divide by nothing: at least one of each.
    m_buffer.columns = qMax(1, ui->spMatixColumns->value());
    // A grid entered as 0 columns by 3 rows becomes 1 by 3 and gives 3 outputs.
    m_buffer.rows = qMax(1, ui->spMatixLines->value());
    Globals::setWallInfo(m_buffer, wall);
    Globals::setScreenInfoInit(wall);
    Globals::setMatrixOutputInit(m_buffer.rows * m_buffer.columns);
    Globals::setMatrixInputInit(ui->spMatrixInput->value());
    setWdgtEditPanel(ui->WdgtMatixEditPanel, wall);
    clearExternFields();
}

void CFGOutputConfig::clearExternFields()
{
    // Nothing is selected after a rebuild: the fields show a blank record and write nowhere.
    const bool write = m_fieldWrite;
    // Blanking the fields fires their change signals too, so writing stays off until both tabs are
    // done.
    m_fieldWrite = false;
    // Each tab is tested on its own. Rebuilding the matrix while monitor 2 is selected leaves that
    // monitor's fields as they are.
    if (m_selectedMonitor < 0)
        showFields(monitorForm(ui), ExternInfo{});
    if (m_selectedMatrix < 0)
        showFields(matrixForm(ui), ExternInfo{});
    m_fieldWrite = write;
}

// Reloads both tabs from the stored walls, sizes first and then tiles. Building the tiles drops
// both selections, which is why the fields are cleared after it.
void CFGOutputConfig::reloadExternTabs()
{
    const int n = Globals::spliceNumber;
    setMonitorConfigInit();
    setMatrixConfigInit();
    setWdgtEditPanel(ui->WdgtMatixEditPanel, n);
    setWdgtEditPanel(ui->WdgtMonitorEditPanel, n + 1);
    clearExternFields();
    // The steps above leave the monitor wall in m_buffer. The splice page stores m_buffer under
    // index m_wall, so the buffer is loaded afresh before returning.
    reloadBuffer();
}

// Sends the monitor setup from the stored records, which monitorInfoChanged keeps up to date, so
// no field is read here. The gate comes before the question, so the operator is not asked to
// confirm something that cannot be sent.
void CFGOutputConfig::on_btnMonitorChange_clicked()
{
    if (!SendGate::allows())
        return;
    if (!ask(tr("Are you sure you want to modify the Monitor of the configuration? After editing the "
                "original configuration information will be lost!!!")))
        return;
    Commandlayer::sendMonitorInfo();
    Commandlayer::sendMonitorProperty();
    Commandlayer::sendMonitorGrouping(Globals::spliceNumber + 1);
}

// Sends one frame per matrix output, built from its stored record. With no outputs the loop sends
// nothing.
void CFGOutputConfig::on_btnMatrixChange_clicked()
{
    if (!SendGate::allows())
        return;
    if (!ask(tr("Are you sure you want to modify the matrix configuration? After editing the original "
                "configuration information will be lost!!!")))
        return;
    const int count = Globals::getMatrixOutputCount();
    qDebug() << "..............inputCount:" << count;
    for (int i = 0; i < count; ++i)
        Commandlayer::sendForwardCommand(1, ExternOutput::matrixFrameItems(Globals::getMatrixOutputInfo(i)));
}

void CFGOutputConfig::on_btnMatrixConfig_clicked()
{
    // The external-matrix settings dialog is the main window's to open.
    emit sgn_openMatrixConfig();
}

// The limit of one direction depends on the other. QSpinBox lowers a value that lies above its new
// maximum, and that fires the other box's slot in turn.
void CFGOutputConfig::on_spMonitorColumn_valueChanged(int value)
{
    ui->spMonitorLine->setMaximum(WallBuild::otherDirectionMaximum(value));
}

void CFGOutputConfig::on_spMonitorLine_valueChanged(int value)
{
    ui->spMonitorColumn->setMaximum(WallBuild::otherDirectionMaximum(value));
}

void CFGOutputConfig::on_spMatixColumns_valueChanged(int value)
{
    ui->spMatixLines->setMaximum(WallBuild::otherDirectionMaximum(value));
}

void CFGOutputConfig::on_spMatixLines_valueChanged(int value)
{
    ui->spMatixColumns->setMaximum(WallBuild::otherDirectionMaximum(value));
}

// Ties both tabs' fields to their save slots. Call it once: Qt does not merge repeated connections
// to a lambda, so a second call would run each save twice per edit.
void CFGOutputConfig::connectExternFields()
{
    const struct
    {
        ExternForm form;
        void (CFGOutputConfig::*changed)();
    } tabs[] = {{monitorForm(ui), &CFGOutputConfig::monitorInfoChanged},
                {matrixForm(ui), &CFGOutputConfig::matrixInfoChanged}};
    for (const auto &tab : tabs) {
        // The member pointer is copied so that the lambda holds its own value. The tabs array is
        // gone when this function returns, while the connections live on.
        const auto changed = tab.changed;
        auto run = [this, changed] { (this->*changed)(); };
        connect(tab.form.name, &QLineEdit::textChanged, this, run);
        // QOverload picks the int form of the signal, needed where the class also has a QString
        // form of the same name.
        for (QComboBox *box : {tab.form.boardType, tab.form.sourceType, tab.form.resolution, tab.form.splitModel})
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, run);
        for (QSpinBox *box : {tab.form.board, tab.form.machine})
            connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, run);
        for (int k = 0; k < 4; ++k) {
            // The lambda takes no arguments, so Qt drops the signal's value. The slot reads the
            // whole form again instead.
            connect(tab.form.channels[k], QOverload<int>::of(&QSpinBox::valueChanged), this, run);
            connect(tab.form.windows[k], &QAbstractButton::toggled, this, run);
            connect(tab.form.ports[k], &QAbstractButton::toggled, this, run);
        }
    }
}

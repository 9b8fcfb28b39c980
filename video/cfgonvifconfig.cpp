/*
 * Runs the camera dialog around two tables, one of search finds and one of known cameras, plus the
 * wiring to the search thread, the wait box and the verifier. Addresses reported by a search
 * become search rows; those rows, or a batch range, become camera rows, which are loaded from the
 * list file at the start and written back when the dialog ends. A camera row is tied to its stream
 * record by its mask, and the buttons in a row carry the row number. Both go stale when rows are
 * removed, so each removal of cameras must be followed by renumberCameras, and each partial
 * removal of search rows by a new set of buttons.
 */
#include "video/cfgonvifconfig.h"

#include "ui_cfgonvifconfig.h"

#include "link/commandlayer.h"
#include "model/cameralist.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/statefiles.h"
#include "model/streamaddress.h"
#include "video/cameraverification.h"
#include "video/cfgonvifwait.h"
#include "video/cfgvedeoplayer.h"
#include "video/convifsearch.h"
#include "video/ipclog.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// The order is shared with the header labels and with the item list that slot_getIPC_IP appends,
// so a new column has to be added in all three.
enum SearchColumn { SearchNumber = 0, SearchCheck, SearchAddress, SearchAdd, SearchColumnCount };
constexpr int kIpAddrRole = CameraTable::StoredUrlRole;   // on the search row's address item

// Camera cells hold one file field each: whitespace would shift the fields of the list file.
class FieldDelegate : public QStyledItemDelegate
{
public:
    FieldDelegate(bool password, QObject *parent)
        : QStyledItemDelegate(parent)
        , password(password)
    {
    }

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        // One dot is drawn per character. Only the drawing changes: the model still holds the real
        // text, which saving and verifying read.
        if (password)
            return QString(value.toString().size(), QChar(0x25CF));
        return QStyledItemDelegate::displayText(value, locale);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *edit = new QLineEdit(parent);
        // The pattern also accepts an empty text, so a cell can be cleared. It binds only what is
        // entered in this editor; values put into the model by code don't pass through it.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\S*")), edit));
        if (password)
            edit->setEchoMode(QLineEdit::Password);
        return edit;
    }

private:
    bool password;
};

// The check boxes of a column: 1 checks, 0 unchecks, -1 inverts (a partly checked box stays).
void setChecks(QStandardItemModel *model, int column, int how)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        // Each row must have an item in this column, as the pointer is used untested.
        QStandardItem *check = model->item(row, column);
        if (how >= 0)
            check->setCheckState(how ? Qt::Checked : Qt::Unchecked);
        else if (check->checkState() != Qt::PartiallyChecked)
            check->setCheckState(check->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

} // namespace

// The order of the steps matters: the form comes first, then the wait box, then the verifier that
// the connections name, and the list file is read only after the camera view has its model. The
// models, the timer and the helpers are children of the dialog, so only the form needs an explicit
// delete.
CFGOnvifConfig::CFGOnvifConfig(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::CFGOnvifConfig)
    , search(new COnvifSearch(this))
    , wait(nullptr)
    , searchModelIPC(new QStandardItemModel(0, SearchColumnCount, this))
    , tableModelExisted(new QStandardItemModel(this))
    , placeholderModel(new QStandardItemModel(1, 7, this))
    , inputModel(new QStandardItemModel(this))
    , splitTimer(new QTimer(this))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // Made after the form: the form connects its slots by object name, and the wait box has a
    // "btnExit" of its own that would otherwise take the exit button's slot.
    wait = new CFGOnvifWait(this);
    ui->pbtnSetSubCh->hide();
    ui->btnExistedAddItem->hide();
    if (Globals::getDPIScaleSize(1) < 1)
        setWindowState(Qt::WindowMaximized);
    verifier = new CameraVerification(tableModelExisted, this);

    search->startThread();
    // A discovery goes round between two objects: the wait box asks for the start, the thread
    // reports the end back to the box, and a cancel in the box goes straight to the thread.
    connect(wait, &CFGOnvifWait::sgn_startSearchIPC, this, &CFGOnvifConfig::slot_startSearchIPC);
    connect(search, &COnvifSearch::sgn_stopSearchIPC, wait, &CFGOnvifWait::slot_stopSearchIPC);
    connect(wait, &CFGOnvifWait::cancelRequested, search, &COnvifSearch::cancelDiscovery);
    connect(search, &COnvifSearch::sgn_sendIPC_IP, this, &CFGOnvifConfig::slot_getIPC_IP);
    connect(search, &COnvifSearch::sgn_mediaQueryFailed, verifier, &CameraVerification::mediaQueryFailed);
    connect(search, &COnvifSearch::sgn_sendMediaStreamURI, verifier, &CameraVerification::getMediaStreamURI);
    // The verifier's stream requests reach the search through the dialog's own signal of the same
    // name, and the answers return to the verifier by sgn_sendVideoStreamURI.
    connect(this, &CFGOnvifConfig::sgn_sendMediaAddr, search, &COnvifSearch::slot_getMediaAddr);
    connect(verifier, &CameraVerification::sgn_sendMediaAddr, this, &CFGOnvifConfig::sgn_sendMediaAddr);
    connect(search, &COnvifSearch::sgn_sendVideoStreamURI, verifier, &CameraVerification::getVideoStreamURI);
    // With the default presenter this slot returns only when the wait box has closed, which the
    // verifier brings about by waitDone.
    connect(verifier, &CameraVerification::waitRequested, this, [this](const QString &text) {
        wait->setWaitText(text);
        runModal(wait);
    });
    connect(verifier, &CameraVerification::waitDone, wait, &QDialog::close);
    connect(verifier, &CameraVerification::playRequested, this, &CFGOnvifConfig::play);
    connect(verifier, &CameraVerification::warningRequested, this,
            [this](const QString &title, const QString &text) { warning(title, text); });
    connect(splitTimer, &QTimer::timeout, this, &CFGOnvifConfig::slotSwitchIPCSplit);
    splitTimer->setSingleShot(true);
    splitTimer->setInterval(1800);

    // The player window lives on the stack for one showing. The stream has to be started before
    // exec(), which returns only when the window is closed.
    player = [](const QString &address) {
        CFGVedeoPlayer box(nullptr);
        box.setModal(true);
        box.setStyleSheet(Globals::getStyleSheet());
        box.play(address);
        box.exec();
    };
    warning = [this](const QString &title, const QString &text) { QMessageBox::warning(this, title, text); };
    modal = [](QDialog *box) { box->exec(); };

    inputModel->setHorizontalHeaderLabels({tr("IP Streaming Inputs")});
    ui->treeViewOnvif->setModel(inputModel);
    ui->treeViewOnvif->setDragEnabled(true);
    ui->tableView_ExistedIPC->setDragEnabled(true);
    ui->tableView_ExistedIPC->setAcceptDrops(false);
    ui->splitModeParent->setAcceptDrops(true);
    ui->splitModeParent->setStyleSheet(QStringLiteral("#splitModeParent{border:1px solid #87CEEB;}"));
    ui->btn_showSplitModel->setStyleSheet(QStringLiteral("QToolButton:focus{background-color:#87CEFA;}"));

    searchModelIPC->setHorizontalHeaderLabels(
        {tr("NO."), tr("Check"), tr("IP Streaming Address"), tr("Add")});
    QTableView *searchView = ui->tableView_SearchIPC;
    searchView->setModel(searchModelIPC);
    // This bars text editing only; the check boxes still toggle on a click.
    searchView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    searchView->setSelectionBehavior(QAbstractItemView::SelectRows);
    searchView->setSelectionMode(QAbstractItemView::SingleSelection);
    // A disabled header takes no mouse input, so the user can't drag the column widths set by the
    // code.
    searchView->horizontalHeader()->setEnabled(false);
    searchView->verticalHeader()->hide();
    searchView->horizontalHeader()->setSectionResizeMode(SearchAddress, QHeaderView::Stretch);

    CameraTable::setHeaders(tableModelExisted);
    QTableView *cameraView = ui->tableView_ExistedIPC;
    cameraView->setModel(tableModelExisted);
    cameraView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    cameraView->setSelectionBehavior(QAbstractItemView::SelectRows);
    cameraView->setSelectionMode(QAbstractItemView::SingleSelection);
    cameraView->horizontalHeader()->setEnabled(false);
    cameraView->verticalHeader()->hide();
    cameraView->horizontalHeader()->setSectionResizeMode(CameraTable::Group, QHeaderView::Stretch);
    // Added to the sheet the view already has, since setStyleSheet replaces the whole text.
    cameraView->setStyleSheet(cameraView->styleSheet() + QStringLiteral("QTableView{selection-color:#696969;}"));
    // A view doesn't take ownership of its delegates, so they get the view as their parent.
    auto *fields = new FieldDelegate(false, cameraView);
    for (int c : {CameraTable::Name, CameraTable::Group, CameraTable::Url, CameraTable::User})
        cameraView->setItemDelegateForColumn(c, fields);
    cameraView->setItemDelegateForColumn(CameraTable::Password, new FieldDelegate(true, cameraView));

    // The Batch Add texts become fields of the list file: no blanks in them.
    for (QLineEdit *edit : {ui->editName, ui->editPW, ui->editPostfix})
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\S*")), edit));

    SplitModeSelectInit();
    // Needs the verifier and the view's model in place: it hands the streams to the one, and the
    // other ignores a cell widget whose index belongs to a model it doesn't show.
    initModelFromFile();
    ui->wdgSaveOnvifConfig->hide();
}

CFGOnvifConfig::~CFGOnvifConfig()
{
    // Stopped first, while the form and the models that its signals lead to still exist.
    search->stopThread();
    delete ui;
}

// Replaces all three at once. They are called without a test, and an empty std::function throws
// std::bad_function_call, so each argument must be callable.
void CFGOnvifConfig::setPresenters(Player p, Warning w, ModalRun m)
{
    player = std::move(p);
    warning = std::move(w);
    modal = std::move(m);
}

void CFGOnvifConfig::setSplitPause(int milliseconds)
{
    // On a running timer a new interval starts the wait over.
    splitTimer->setInterval(milliseconds);
}

QString CFGOnvifConfig::defaultCameraUser()
{
    // The file is opened anew for each call. The key stands in the section "config" of the INI
    // file, and the fallback is used only when the key is missing, not when its value is empty.
    QSettings settings(ProgramRoot::settingsFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("/config/cameraUser"), QStringLiteral("admin")).toString();
}

QString CFGOnvifConfig::defaultCameraPassword()
{
    QSettings settings(ProgramRoot::settingsFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("/config/cameraPassword"), QStringLiteral("tulip")).toString();
}

void CFGOnvifConfig::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!damagedNotice.isEmpty()) {
        // Put off to the event loop, because a modal box opened right here would block before the
        // dialog is on the screen. The text is cleared before the warning, and tested again, so
        // two show events in a row give one message.
        QTimer::singleShot(0, this, [this] {
            const QString text = damagedNotice;
            damagedNotice.clear();
            if (!text.isEmpty())
                warning(CameraVerification::warningTitle(), text);
        });
    }
    // Text already entered survives hiding and showing the dialog; only an empty field gets the
    // default, so a field the user emptied is filled again at the next show.
    ui->editName->setText(ui->editName->text().isEmpty() ? defaultCameraUser() : ui->editName->text());
    if (ui->editPW->text().isEmpty())
        ui->editPW->setText(defaultCameraPassword());
    QTableView *searchView = ui->tableView_SearchIPC;
    // Each narrow column is at least as wide as its header text.
    const QHeaderView *searchHeader = searchView->horizontalHeader();
    searchView->setColumnWidth(SearchNumber, qMax(40, searchHeader->sectionSizeHint(SearchNumber)));
    searchView->setColumnWidth(SearchCheck, qMax(40, searchHeader->sectionSizeHint(SearchCheck)));
    fitSearchAddColumn();
    fitCameraColumns();
}

// The skin's buttons may be wider than the header: the column takes its header and whole buttons.
void CFGOnvifConfig::fitSearchAddColumn()
{
    QTableView *view = ui->tableView_SearchIPC;
    int width = qMax(60, view->horizontalHeader()->sectionSizeHint(SearchAdd));
    for (int row = 0; row < searchModelIPC->rowCount(); ++row) {
        // Cells without a button give null here and don't count. For example, a header hint of 50
        // and a button 71 wide give 60 from the minimum, then 73 with the margin.
        if (QWidget *button = view->indexWidget(searchModelIPC->index(row, SearchAdd))) {
            // Applies the style sheet now; before that the size hint could be that of an unstyled
            // button.
            button->ensurePolished();
            width = qMax(width, button->sizeHint().width() + 2);
        }
    }
    view->setColumnWidth(SearchAdd, width);
}

void CFGOnvifConfig::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitCameraColumns();
}

// Every header is read whole in either language, and the placeholder row's cells sit under the
// camera table's columns, its button within the table.
void CFGOnvifConfig::fitCameraColumns()
{
    QTableView *cameraView = ui->tableView_ExistedIPC;
    QHeaderView *header = cameraView->horizontalHeader();
    // Indexed by column number, so it must keep the order of the CameraTable columns. The entries
    // of Group and Url are not read, as the loop passes those two by.
    const int minimum[CameraTable::ColumnCount] = {100, 40, 0, 0, 70, 80, 70, 70};
    int fixed = 0;
    for (int c = 0; c < CameraTable::ColumnCount; ++c) {
        if (c == CameraTable::Group || c == CameraTable::Url)
            continue;
        const int width = qMax(minimum[c], header->sectionSizeHint(c));
        cameraView->setColumnWidth(c, width);
        fixed += width;
    }
    const int room = cameraView->viewport()->width() - fixed;
    // Url takes what the fixed columns leave, less a share for Group, which stretches over the
    // rest. With a room of 300 and a Group header of 60, Group keeps 80 and Url gets 220; with a
    // room of 150 the result would be 70, so Url stays at 120 and Group has to shrink.
    cameraView->setColumnWidth(CameraTable::Url, qMax(120, room - qMax(80, header->sectionSizeHint(CameraTable::Group))));
    QTableView *placeholder = ui->tableView_ExistedIPC_NULL;
    for (int c = 0; c < placeholderModel->columnCount(); ++c)
        placeholder->setColumnWidth(c, cameraView->columnWidth(c));
}

void CFGOnvifConfig::runModal(QDialog *box)
{
    box->setModal(true);
    box->setStyleSheet(Globals::getStyleSheet());
    modal(box);
}

void CFGOnvifConfig::play(const QString &address)
{
    // The log gets the address without its credentials, the player the full one.
    qCDebug(lcCamera) << "CFGOnvifConfig::play" << CommandText::redactCredentials(address);
    player(address);
}

// ---- Camera rows ----

void CFGOnvifConfig::appendCamera(const CameraTable::Camera &camera)
{
    // The row has to exist before its buttons, which are placed by index and filled from the row's
    // data.
    CameraTable::appendRow(tableModelExisted, camera);
    attachCameraButtons(tableModelExisted->rowCount() - 1);
}

// Also used on rows that have buttons already: setIndexWidget deletes the widget it replaces. The
// row number is kept as a property and read at the click, so it is right only until a row above is
// removed.
void CFGOnvifConfig::attachCameraButtons(int row)
{
    const CameraTable::Camera c = CameraTable::camera(tableModelExisted, row);
    auto *verify = new QPushButton(tr("Verify"));
    verify->setProperty("row", row);
    // Redacted because the property is readable from outside the button; verifying goes by the row
    // number instead.
    verify->setProperty("url", CommandText::redactCredentials(c.storedUrl));
    verify->setProperty("mask", c.mask);
    connect(verify, &QPushButton::clicked, this, [this, verify] { verifyCamera(verify->property("row").toInt()); });
    ui->tableView_ExistedIPC->setIndexWidget(tableModelExisted->index(row, CameraTable::Preview), verify);
    auto *remove = new QPushButton(tr("Del"));
    remove->setProperty("row", row);
    connect(remove, &QPushButton::clicked, this, [this, remove] { deleteCamera(remove->property("row").toInt()); });
    ui->tableView_ExistedIPC->setIndexWidget(tableModelExisted->index(row, CameraTable::Delete), remove);
}

void CFGOnvifConfig::verifyCamera(int row)
{
    verifier->VerifyExited_clicked(row);
}

// Appends without clearing the table, so it expects an empty one.
void CFGOnvifConfig::initModelFromFile()
{
    const QList<CameraList::Record> records = CameraList::load(StateFiles::exitedIPCPath(), tr("Group-1"));
    QMap<int, StreamUriInfo> streams;
    for (const CameraList::Record &r : records) {
        CameraTable::Camera c{r.name, r.url, r.user, r.key, r.rtspUrl, r.group, 0};
        // Masks are not part of the file: each load draws new ones, and the stream record below
        // gets the same value as its row.
        c.mask = CameraTable::drawMask(tableModelExisted);
        appendCamera(c);
        if (!r.mainStream.isEmpty() || !r.subStream.isEmpty()) {
            StreamUriInfo info;
            info.streamuri[0] = r.mainStream;
            info.streamuri[1] = r.subStream;
            info.mask = c.mask;
            // Keyed by the row just appended. A camera with neither stream gets no entry.
            streams.insert(tableModelExisted->rowCount() - 1, info);
        }
    }
    verifier->setStreams(streams);
    // Lines that could not be read: the file was kept beside itself; told when the dialog shows,
    // unless the main window told it already.
    for (const SafeFile::DamagedFile &f : SafeFile::takeDamagedFiles(StateFiles::exitedIPCPath()))
        damagedNotice = tr("Some lines of the camera list %1 cannot be read and are left out; the file is kept as %2.")
                            .arg(QDir::toNativeSeparators(f.path), QDir::toNativeSeparators(f.copy));
}

void CFGOnvifConfig::saveModelToFile()
{
    QList<CameraList::Record> records;
    for (int row = 0; row < tableModelExisted->rowCount(); ++row) {
        const CameraTable::Camera c = CameraTable::camera(tableModelExisted, row);
        StreamUriInfo info = verifier->record(row);
        // A record whose mask differs from the row's belongs to another camera or to none. For a
        // row with mask 17 and a record with mask 40, both streams are saved empty instead of
        // under the wrong camera.
        if (info.mask != c.mask)
            info = StreamUriInfo();
        // Place 0 is the main stream and 1 the sub stream, as initModelFromFile fills them.
        records << CameraList::Record{c.name, c.url, c.user, c.password, c.storedUrl, info.streamuri[0],
                                      info.streamuri[1], c.group};
    }
    CameraList::save(StateFiles::exitedIPCPath(), records);
}

void CFGOnvifConfig::deleteCamera(int row)
{
    // The number comes from a button property or an outside caller, so it is checked against the
    // table as it is now.
    if (row < 0 || row >= tableModelExisted->rowCount())
        return;
    tableModelExisted->removeRow(row);
    renumberCameras();
}

void CFGOnvifConfig::on_pushButton_11_clicked()
{
    // From the bottom up, so a removal shifts only rows already visited. Going down with rows 1
    // and 2 checked, removing 1 would move 2 into its place and the loop would step over it.
    for (int row = tableModelExisted->rowCount() - 1; row >= 0; --row) {
        if (CameraTable::isChecked(tableModelExisted, row))
            tableModelExisted->removeRow(row);
    }
    // Once after the loop, not per row, since it goes over the whole table.
    renumberCameras();
}

// After rows went away: every row gets a new mask, its stream record follows it, the buttons
// carry the new row numbers and the checks are cleared.
void CFGOnvifConfig::renumberCameras()
{
    QList<int> oldMasks;
    QList<int> newMasks;
    // All old masks are collected before the first new one is drawn, so that the draw below can
    // avoid every one of them.
    for (int row = 0; row < tableModelExisted->rowCount(); ++row)
        oldMasks << CameraTable::mask(tableModelExisted, row);
    for (int row = 0; row < tableModelExisted->rowCount(); ++row) {
        int m;
        // A new mask may equal neither an old nor a new one. With old masks 5 and 9, a first row
        // that drew 9 could no longer be told from the second row's old record.
        do {
            m = CameraTable::drawMask(tableModelExisted);
        } while (newMasks.contains(m) || oldMasks.contains(m));
        newMasks << m;
    }
    // The two lists run parallel, one entry per row, and pair each old mask with its successor.
    verifier->setStreams(CameraTable::remapStreams(verifier->streams(), oldMasks, newMasks));
    for (int row = 0; row < tableModelExisted->rowCount(); ++row) {
        // The mask is kept on the Preview item. It is written before the buttons are attached,
        // because they copy it from the row.
        tableModelExisted->item(row, CameraTable::Preview)->setData(newMasks.at(row), CameraTable::MaskRole);
        CameraTable::setChecked(tableModelExisted, row, false);
        attachCameraButtons(row);
    }
}

// ---- Search rows ----

void CFGOnvifConfig::on_pbtnOnvifSearch_clicked()
{
    // Old finds go first, so the numbering starts again at 1.
    on_pbtnOnvifClear_clicked();
    wait->setWaitText(CFGOnvifWait::searchingText());
    // The search isn't started here but by the wait box's signal, which leads to
    // slot_startSearchIPC.
    runModal(wait);
}

void CFGOnvifConfig::slot_startSearchIPC()
{
    // Only passes the command on; the finds arrive one at a time in slot_getIPC_IP.
    search->setCommand(COnvifSearch::Discover);
}

void CFGOnvifConfig::slot_getIPC_IP(const QString &url)
{
    // Taken before the row is added, so it is also the new row's index, while the shown number is
    // one higher.
    const int count = searchModelIPC->rowCount();
    auto *number = new QStandardItem(QString::number(count + 1));
    auto *check = new QStandardItem;
    check->setCheckable(true);
    check->setCheckState(Qt::Unchecked);
    // Only the part before the first colon is shown: "host:8554" reads "host", and the role below
    // keeps the whole text.
    auto *address = new QStandardItem(url.section(QLatin1Char(':'), 0, 0));
    address->setData(url, kIpAddrRole);   // the port stays with the row
    // The empty fourth item is the cell for the Add button.
    searchModelIPC->appendRow({number, check, address, new QStandardItem});
    attachSearchButton(count);
}

void CFGOnvifConfig::attachSearchButton(int row)
{
    auto *add = new QPushButton(tr("Add"));
    add->setProperty("row", row);
    add->setProperty("ipaddr", searchModelIPC->item(row, SearchAddress)->data(kIpAddrRole));
    connect(add, &QPushButton::clicked, this, [this, add] { addSearchRow(add->property("row").toInt()); });
    ui->tableView_SearchIPC->setIndexWidget(searchModelIPC->index(row, SearchAdd), add);
    fitSearchAddColumn();
}

void CFGOnvifConfig::addSearchRow(int row)
{
    if (row < 0 || row >= searchModelIPC->rowCount())
        return;
    // Built from the stored address, not the shown text, which would lose the port.
    const QString address = QLatin1String("rtsp://") + searchModelIPC->item(row, SearchAddress)->data(kIpAddrRole).toString();
    CameraTable::Camera c;
    // Numbered by the row count: with four cameras in the table the new one is "Camera-5".
    c.name = tr("Camera-") + QString::number(tableModelExisted->rowCount() + 1);
    c.group = tr("Group-1");
    c.url = address;
    // Both addresses stay free of credentials here, while a batch add writes them into the stored
    // one.
    c.storedUrl = address;
    // Found cameras start with the configured credentials, as batch-added ones do.
    c.user = defaultCameraUser();
    c.password = defaultCameraPassword();
    c.mask = CameraTable::drawMask(tableModelExisted);
    appendCamera(c);
}

void CFGOnvifConfig::on_btnSearchAddItem_clicked()
{
    // Adding cameras leaves the search table alone, so the loop can run forwards. The checks stay
    // set, and a second click adds the same rows again.
    for (int row = 0; row < searchModelIPC->rowCount(); ++row) {
        if (searchModelIPC->item(row, SearchCheck)->checkState() == Qt::Checked)
            addSearchRow(row);
    }
}

void CFGOnvifConfig::on_btnSearchDelIetm_clicked()
{
    // From the bottom up, so no checked row slips past when others move up.
    for (int row = searchModelIPC->rowCount() - 1; row >= 0; --row) {
        if (searchModelIPC->item(row, SearchCheck)->checkState() == Qt::Checked)
            searchModelIPC->removeRow(row);
    }
    // The remaining rows have moved up, so both the shown numbers and the row numbers in the
    // buttons are set again.
    for (int row = 0; row < searchModelIPC->rowCount(); ++row) {
        searchModelIPC->item(row, SearchNumber)->setText(QString::number(row + 1));
        attachSearchButton(row);
    }
}

void CFGOnvifConfig::on_pbtnOnvifClear_clicked()
{
    searchModelIPC->removeRows(0, searchModelIPC->rowCount());
}

// ---- Batch add ----

void CFGOnvifConfig::on_pbtnBulkAddIPC_clicked()
{
    const QString start = ui->editStartIP->text().trimmed();
    const QString stop = ui->editStopIP->text().trimmed();
    // Tested before the split below, which relies on four parts being there.
    if (!CommandText::isIPv4Address(start) || !CommandText::isIPv4Address(stop)) {
        qCWarning(lcCamera) << LOG_WHERE("CFGOnvifConfig::on_pbtnBulkAddIPC_clicked", __LINE__)
                            << "not an address range:" << start << stop;
        warning(CameraVerification::warningTitle(), tr("Start IP and End IP must be IPv4 addresses."));
        return;
    }
    const QStringList first = start.split(QLatin1Char('.'));
    // The range runs over the last number only; the other three come from the start address. From
    // 10 to 12 gives three cameras, both ends included, and a start above the end gives none.
    const int from = first.at(3).toInt();
    const int to = stop.section(QLatin1Char('.'), 3, 3).toInt();
    const QString user = ui->editName->text();
    const QString password = ui->editPW->text();
    const QString suffix = ui->editPostfix->text();
    static const QRegularExpression blank(QStringLiteral("\\s"));
    // The validators on the fields don't cover this: text set by code, such as the defaults filled
    // in by showEvent, is not validated.
    if (user.contains(blank) || password.contains(blank) || suffix.contains(blank)) {
        warning(CameraVerification::warningTitle(), tr("User name, password and suffix must not contain blanks."));
        return;
    }
    for (int n = from; n <= to; ++n) {
        // The suffix is joined on after the numbers are filled in, so a percent sign with a digit
        // in it isn't taken for a place marker.
        const QString address = QStringLiteral("%1.%2.%3.%4").arg(first.at(0), first.at(1), first.at(2)).arg(n) + suffix;
        CameraTable::Camera c;
        c.name = tr("Camera-") + QString::number(tableModelExisted->rowCount() + 1);
        c.group = tr("Group-1");
        c.url = QLatin1String("rtsp://") + address;
        // Credentials go into the stored address only when both are given; the shown address stays
        // without them either way.
        c.storedUrl = (!user.isEmpty() && !password.isEmpty()) ? StreamAddress::withCredentials(c.url, user, password)
                                                               : c.url;
        c.user = user;
        c.password = password;
        c.mask = CameraTable::drawMask(tableModelExisted);
        appendCamera(c);
    }
}

// ---- Check actions ----

void CFGOnvifConfig::setSearchChecks(int how)
{
    setChecks(searchModelIPC, SearchCheck, how);
}

void CFGOnvifConfig::setCameraChecks(int how)
{
    setChecks(tableModelExisted, CameraTable::Check, how);
}

// The form connects these slots by name, so each must keep the object name of its button: a
// renamed slot still compiles but is no longer called.
void CFGOnvifConfig::on_pushButton_2_clicked() { setSearchChecks(1); }
void CFGOnvifConfig::on_btnSearchUnchecked_clicked() { setSearchChecks(0); }
void CFGOnvifConfig::on_btnSearchAnotherCheckecd_clicked() { setSearchChecks(-1); }
void CFGOnvifConfig::on_pushButton_6_clicked() { setCameraChecks(1); }
void CFGOnvifConfig::on_pushButton_7_clicked() { setCameraChecks(0); }
void CFGOnvifConfig::on_pushButton_8_clicked() { setCameraChecks(-1); }
void CFGOnvifConfig::on_pushButton_mainStream_clicked() { verifier->on_pushButton_mainStream_clicked(); }
void CFGOnvifConfig::on_pushButton_3_clicked() { verifier->on_pushButton_3_clicked(); }

void CFGOnvifConfig::on_btnExit_clicked()
{
    accept();
}

void CFGOnvifConfig::done(int result)
{
    // Both saves come before QDialog::done, which hides the dialog and ends exec(), so a caller
    // finds the files written when exec() returns. Destroying the dialog without passing here
    // saves nothing.
    Globals::saveStreamDecInfo();
    saveModelToFile();
    QDialog::done(result);
}

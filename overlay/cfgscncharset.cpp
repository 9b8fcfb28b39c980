/*
 * Edits the markers and lines laid over one screen of a splice wall. Wall, screen, marker and line
 * indexes select a record in Globals; loading it fills the controls and the working fields behind
 * them. Moving a slider changes just a working field, while the buttons and the colour box change
 * the stored record and send a command through Commandlayer. Handlers that send ask LinkRefusal
 * first. Records are changed by reading the whole ScreenInfo, editing the copy and storing it
 * back. Small buttons in scnFrame mirror the shown marks at reduced scale.
 */
#include "overlay/cfgscncharset.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "model/logwhere.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "widgets/linkrefusal.h"

#include "ui_cfgscncharset.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QSettings>
#include <QtDebug>

namespace {

const char kOutputKey[] = "/config/scnMarkOutput";

QString settingsPath()
{
    const QString path = ProgramRoot::settingsFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

// A widget set by the dialog itself: its change handlers must not act.
class Quiet
{
public:
    // blockSignals returns the previous state and the destructor puts that back, so a Quiet nested
    // inside another does not unblock the object early. The object must outlive the Quiet.
    explicit Quiet(QObject *o) : object(o), was(o->blockSignals(true)) {}
    ~Quiet() { object->blockSignals(was); }

private:
    QObject *object;
    bool was;
};

} // namespace

CFGScnCharSet::CFGScnCharSet(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGScnCharSet)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // setupUi also connects the slots named on_<object>_<signal>, so from here on filling a box
    // can run its handler. That is why the lists below are filled under Quiet.
    ui->setupUi(this);
    for (QComboBox *box : {ui->cmbxSpliceWall, ui->cmbxScnName, ui->cmbxCharName, ui->cmbxLineName, ui->cmbxLineColor})
        box->setView(new QListView(box));

    // The buttons are found by their form names and then renamed to their index: char_3 becomes
    // "2". The click handler reads the index back from that name, so the form must hold a button
    // for each marker and nothing may look them up by the old name later.
    for (int k = 0; k < ScreenMarks::kMarkers; ++k) {
        auto *p = ui->scnFrame->findChild<QPushButton *>(QStringLiteral("char_%1").arg(k + 1));
        p->setObjectName(QString::number(k));
        connect(p, &QPushButton::clicked, this, &CFGScnCharSet::on_charFlag_clicked);
        charPreviews << p;
    }
    for (int k = 0; k < ScreenMarks::kLines; ++k) {
        auto *p = ui->scnFrame->findChild<QPushButton *>(QStringLiteral("line_%1").arg(k + 1));
        // Lines get the same plain numbers as the markers; the two families are told apart by the
        // slot they are connected to.
        p->setObjectName(QString::number(k));
        connect(p, &QPushButton::clicked, this, &CFGScnCharSet::on_line_clicked);
        linePreviews << p;
    }

    // Slider values follow them in their labels.
    const QList<QPair<QSlider *, QLabel *>> followers = {
        {ui->sliderCharBurnLeft, ui->label_28}, {ui->sliderCharBurnTop, ui->label_29},
        {ui->sliderCharLeft, ui->label_9},      {ui->sliderCharTop, ui->label_10},
        {ui->sliderLineLeft, ui->label_22},     {ui->sliderLineTop, ui->label_23},
        {ui->sliderLineWidth, ui->label_24},    {ui->sliderLineHeight, ui->label_25}};
    for (const auto &f : followers)
        connect(f.first, &QSlider::valueChanged, f.second, QOverload<int>::of(&QLabel::setNum));

    {
        Quiet quiet(ui->cmbxSpliceWall);
        // Items are added in wall order, so an item's position is the wall index and the change
        // handler can use it directly.
        for (int w = 0; w < Globals::spliceNumber; ++w)
            ui->cmbxSpliceWall->addItem(WallNames::shown(Globals::getWallInfo(w).name, w));
        ui->cmbxSpliceWall->setCurrentIndex(0);
    }
    // The output of the last opening.
    const int kept = QSettings(settingsPath(), QSettings::IniFormat).value(QLatin1String(kOutputKey), 1).toInt();
    // Only single-bit masks for the four outputs are accepted; a stored 3, for instance, falls
    // back to 1. setOutput also writes the accepted value back to the settings.
    setOutput(kept == 2 || kept == 4 || kept == 8 ? kept : 1);

    fillScreens();
    {
        Quiet quiet(ui->cmbxLineName);
        for (int i = 1; i <= ScreenMarks::kLines; ++i)
            ui->cmbxLineName->addItem(tr("Line-") + QString::number(i));
    }
    {
        Quiet quiet(ui->cmbxCharName);
        for (int i = 1; i <= ScreenMarks::kMarkers; ++i)
            ui->cmbxCharName->addItem(tr("Character-") + QString::number(i));
    }
    // The previews stay hidden until showEvent has measured the frame, since their geometry is
    // scaled to its size.
    for (QPushButton *p : charPreviews)
        p->hide();
    for (QPushButton *p : linePreviews)
        p->hide();

    // Radio buttons under one parent exclude each other by default. Separate groups let the show
    // or hide choice and the direction be set independently.
    lineStateGroup = new QButtonGroup(this);
    lineStateGroup->addButton(ui->rbtnLineHide);
    lineStateGroup->addButton(ui->rbtnLineShow);
    directionGroup = new QButtonGroup(this);
    directionGroup->addButton(ui->rbtnH);
    directionGroup->addButton(ui->rbtnV);
    {
        // Adding the first item moves the current index from -1 to 0. Unblocked, that would run
        // the colour handler, which stores a colour and sends the line.
        Quiet quiet(ui->cmbxLineColor);
        fillColorList(ui->cmbxLineColor);
    }
    showLineRecord(false);
    showMarkerRecord();
    // Cleared last: until now the screen handler only took over the screen and its card index,
    // without loading the marks.
    opening = false;
}

CFGScnCharSet::~CFGScnCharSet()
{
    delete ui;
}

// Rebuilds the screen list for the current wall and selects its first screen. Signals are blocked,
// as clear and addItem would otherwise report index changes halfway through.
void CFGScnCharSet::fillScreens()
{
    Quiet quiet(ui->cmbxScnName);
    ui->cmbxScnName->clear();
    const int count = wallIndex >= 0 && wallIndex < Globals::spliceNumber ? Globals::getScreenInfoCount(wallIndex) : 0;
    for (int i = 1; i <= count; ++i)
        ui->cmbxScnName->addItem(tr("Screen-") + QString::number(i));
    if (count > 0) {
        ui->cmbxScnName->setCurrentIndex(0);
        // Called by hand because the blocked box does not report the new index itself.
        on_cmbxScnName_currentIndexChanged(0);
        ui->lblScnName->setText(ui->cmbxScnName->currentText());
    } else {
        // With -1, readScreen refuses, so the handlers that depend on it stop before changing or
        // storing a record.
        screenIndex = -1;
    }
}

// Copies the selected screen into out and returns true, or returns false and leaves out untouched.
// The limits are checked on every call, because the number of walls and screens can differ from
// when the index was chosen.
bool CFGScnCharSet::readScreen(ScreenInfo *out) const
{
    if (wallIndex < 0 || wallIndex >= Globals::spliceNumber || screenIndex < 0
        || screenIndex >= Globals::getScreenInfoCount(wallIndex)) {
        qDebug() << LOG_WHERE("CFGScnCharSet", __LINE__) << "no screen" << screenIndex << "on wall" << wallIndex;
        return false;
    }
    *out = Globals::getScreenInfo(wallIndex, screenIndex);
    return true;
}

// Does not check the indexes itself: callers come here after a successful readScreen. The whole
// record is replaced, so start from a fresh copy or other marks' changes are lost.
void CFGScnCharSet::storeScreen(const ScreenInfo &info)
{
    Globals::setScreenInfoItem(wallIndex, screenIndex, info);
}

void CFGScnCharSet::send(const QByteArray &payload)
{
    // An empty payload is dropped here, so callers can pass on a builder's result without testing
    // it.
    if (!payload.isEmpty())
        Commandlayer::sendForwardCommand(1, ScreenMarks::forwardItems(payload));
}

void CFGScnCharSet::setOutput(int mask)
{
    outputMask = mask;
    QRadioButton *buttons[] = {ui->rbtnOutput1, ui->rbtnOutput2, ui->rbtnOutput3, ui->rbtnOutput4};
    // Button i stands for bit i, so mask 4 checks the third button.
    for (int i = 0; i < 4; ++i)
        buttons[i]->setChecked((1 << i) == mask);
    QSettings(SafeFile::ownerOnlySettings(settingsPath(), "CFGScnCharset"), QSettings::IniFormat).setValue(QLatin1String(kOutputKey), mask);
}

void CFGScnCharSet::showEvent(QShowEvent *event)
{
    // scaled works from these two sizes, so they must be set before the previews are refreshed.
    previewWidth = ui->scnFrame->width();
    previewHeight = ui->scnFrame->height();
    qDebug() << "scn width:" << previewWidth << " scn Height:" << previewHeight;
    refreshPreviews();
    QDialog::showEvent(event);
}

// The previews of the screen's shown lines and markers at their recorded places.
void CFGScnCharSet::refreshPreviews()
{
    // If no screen can be read, have is false and both loops hide every preview, so none remain
    // from the screen shown before.
    ScreenInfo s;
    const bool have = readScreen(&s);
    for (int k = 0; k < ScreenMarks::kMarkers; ++k) {
        const ScreenChar &c = s.chars[k];
        if (have && c.shown)
            setCharPreviewGeometry(k, c.left, c.top, c.width, c.height);
        setCharPreviewVisible(k, have && c.shown);
    }
    for (int k = 0; k < ScreenMarks::kLines; ++k) {
        const ScreenLine &l = s.lines[k];
        if (have && l.shown)
            setLinePreview(k, l.left, l.top, l.width, l.height, l.color);
        setLinePreviewVisible(k, have && l.shown);
    }
}

void CFGScnCharSet::on_btnExit_clicked()
{
    accept();
}

void CFGScnCharSet::on_cmbxSpliceWall_currentIndexChanged(int index)
{
    if (index < 0 || index >= Globals::spliceNumber)
        return;
    wallIndex = index;
    // Must come first, since it sets the screen index that the next calls read. On a wall without
    // screens the two loads return early and refreshPreviews hides the old marks.
    fillScreens();
    showLineRecord(false);
    showMarkerRecord();
    refreshPreviews();
}

void CFGScnCharSet::on_cmbxScnName_currentIndexChanged(int index)
{
    screenIndex = index;
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    // Device and machine ID both come from the screen's card index and are taken even while the
    // dialog is opening.
    deviceId = machineId = s.cardIndex;
    if (opening)
        return;
    showLineRecord(false);
    showMarkerRecord();
    refreshPreviews();
}

// This signal is emitted only when the operator picks an item, so fillScreens sets the label
// itself after choosing the first screen.
void CFGScnCharSet::on_cmbxScnName_activated(const QString &text)
{
    ui->lblScnName->setText(text);
}

// These handlers only remember the value; nothing is stored or sent until a button is pressed.
// They also run when code moves a slider, which keeps the working fields in step with a loaded
// record.
void CFGScnCharSet::on_sbxScnCharWidth_valueChanged(int value) { charWidth = value; }
void CFGScnCharSet::on_sbxScnCharHeight_valueChanged(int value) { charHeight = value; }
void CFGScnCharSet::on_sliderCharBurnLeft_valueChanged(int value) { charCropX = value; }
void CFGScnCharSet::on_sliderCharBurnTop_valueChanged(int value) { charCropY = value; }
void CFGScnCharSet::on_sliderCharLeft_valueChanged(int value) { charDisplayX = value; }
void CFGScnCharSet::on_sliderCharTop_valueChanged(int value) { charDisplayY = value; }
void CFGScnCharSet::on_sliderLineLeft_valueChanged(int value) { lineX = value; }
void CFGScnCharSet::on_sliderLineTop_valueChanged(int value) { lineY = value; }
void CFGScnCharSet::on_sliderLineWidth_valueChanged(int value) { lineWidth = value; }
void CFGScnCharSet::on_sliderLineHeight_valueChanged(int value) { lineHeight = value; }
void CFGScnCharSet::on_rbtnOutput1_clicked() { setOutput(1); }
void CFGScnCharSet::on_rbtnOutput2_clicked() { setOutput(2); }
void CFGScnCharSet::on_rbtnOutput3_clicked() { setOutput(4); }
void CFGScnCharSet::on_rbtnOutput4_clicked() { setOutput(8); }

// Reached from the box and from a click on a marker preview, which changes the box.
void CFGScnCharSet::on_cmbxCharName_currentIndexChanged(int index)
{
    if (index < 0 || index >= ScreenMarks::kMarkers)
        return;
    charIndex = index;
    showMarkerRecord();
}

// Loads the selected marker into the working fields and controls. Handlers refused by the link
// check also use it to undo a radio button the click has already switched.
void CFGScnCharSet::showMarkerRecord()
{
    ScreenInfo s;
    if (!readScreen(&s) || charIndex < 0 || charIndex >= ScreenMarks::kMarkers)
        return;
    const ScreenChar &c = s.chars[charIndex];
    // Set directly as well as through the controls, because setValue emits nothing when a control
    // already holds the value.
    charCropX = c.burnLeft;
    charCropY = c.burnTop;
    charWidth = c.width;
    charHeight = c.height;
    charDisplayX = c.left;
    charDisplayY = c.top;
    ui->sbxScnCharWidth->setValue(c.width);
    ui->sbxScnCharHeight->setValue(c.height);
    // setChecked does not emit clicked, so loading a record neither stores nor sends a visibility
    // change.
    ui->rbtnCharHide->setChecked(!c.shown);
    ui->rbtnCharShow->setChecked(c.shown);
    ui->sliderCharBurnLeft->setValue(c.burnLeft);
    ui->sliderCharBurnTop->setValue(c.burnTop);
    ui->sliderCharLeft->setValue(c.left);
    ui->sliderCharTop->setValue(c.top);
}

void CFGScnCharSet::on_cmbxLineName_currentIndexChanged(int index)
{
    if (index < 0 || index >= ScreenMarks::kLines)
        return;
    lineIndex = index;
    showLineRecord(true);
}

// `colourCounts`: a change of the colour box counts as choosing that colour (and sends the
// line); when the dialog itself switches screens it only shows it.
void CFGScnCharSet::showLineRecord(bool colourCounts)
{
    ScreenInfo s;
    if (!readScreen(&s) || lineIndex < 0 || lineIndex >= ScreenMarks::kLines)
        return;
    const ScreenLine &l = s.lines[lineIndex];
    ui->sliderLineLeft->setValue(l.left);
    ui->sliderLineTop->setValue(l.top);
    ui->sliderLineWidth->setValue(l.width);
    ui->sliderLineHeight->setValue(l.height);
    // A stored direction of 0 checks rbtnH and 1 checks rbtnV, matching what setDirection is given
    // by those two buttons.
    ui->rbtnH->setChecked(l.horizontal == 0);
    ui->rbtnV->setChecked(l.horizontal == 1);
    ui->rbtnLineHide->setChecked(!l.shown);
    ui->rbtnLineShow->setChecked(l.shown);
    // A colour outside the list leaves the colour box as it was; the sliders and radio buttons
    // have already been loaded by this point.
    if (!ScreenMarks::isColorIndex(l.color)) {
        qWarning() << LOG_WHERE("CFGScnCharSet", __LINE__) << "line" << lineIndex + 1 << "has colour" << l.color
                   << "outside the colour list";
        return;
    }
    if (colourCounts) {
        // If the box goes from 1 to 3, the colour handler runs, stores 3 again and sends the line.
        // If both lines have the same colour, the index does not change and nothing is sent.
        ui->cmbxLineColor->setCurrentIndex(l.color);
    } else {
        Quiet quiet(ui->cmbxLineColor);
        ui->cmbxLineColor->setCurrentIndex(l.color);
    }
}

void CFGScnCharSet::on_rbtnCharShow_clicked(bool)
{
    if (!LinkRefusal::allows("CFGScnCharSet::on_rbtnCharShow_clicked")) {
        showMarkerRecord();
        return;
    }
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    s.chars[charIndex].shown = true;
    storeScreen(s);
    sendCharShow(true);
    sendCharLocation();
}

void CFGScnCharSet::on_rbtnCharHide_clicked(bool)
{
    if (!LinkRefusal::allows("CFGScnCharSet::on_rbtnCharHide_clicked")) {
        showMarkerRecord();
        return;
    }
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    s.chars[charIndex].shown = false;
    storeScreen(s);
    sendCharShow(false);
}

void CFGScnCharSet::on_pbtnSetCharLocation_clicked()
{
    if (!LinkRefusal::allows("CFGScnCharSet::on_pbtnSetCharLocation_clicked"))
        return;
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    // This refers into the local copy, so the changes take effect only through storeScreen below.
    ScreenChar &c = s.chars[charIndex];
    c.burnLeft = charCropX;
    c.burnTop = charCropY;
    c.width = charWidth;
    c.height = charHeight;
    c.left = charDisplayX;
    c.top = charDisplayY;
    storeScreen(s);
    sendCharLocation();
}

void CFGScnCharSet::on_pbtnSetCharWH_clicked()
{
    if (!LinkRefusal::allows("CFGScnCharSet::on_pbtnSetCharWH_clicked"))
        return;
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    s.chars[charIndex].width = charWidth;
    s.chars[charIndex].height = charHeight;
    storeScreen(s);
    send(ScreenMarks::markerSize(address(), charIndex, charWidth, charHeight));
}

void CFGScnCharSet::on_pbtnClearChars_clicked()
{
    if (!LinkRefusal::allows("CFGScnCharSet::on_pbtnClearChars_clicked"))
        return;
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    send(ScreenMarks::clearMarkers(address()));
    // Only the shown flags are cleared; positions and sizes stay in the record, so a marker can be
    // shown again where it was. One store after the loop covers all of them.
    for (int k = 0; k < ScreenMarks::kMarkers; ++k) {
        s.chars[k].shown = false;
        setCharPreviewVisible(k, false);
    }
    storeScreen(s);
    ui->rbtnCharHide->setChecked(true);
}

void CFGScnCharSet::on_rbtnLineShow_clicked(bool)
{
    if (!LinkRefusal::allows("CFGScnCharSet::on_rbtnLineShow_clicked")) {
        showLineRecord(false);
        return;
    }
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    s.lines[lineIndex].shown = true;
    storeScreen(s);
    sendLineShow(true);
    sendLineLocation();
}

void CFGScnCharSet::on_rbtnLineHide_clicked(bool)
{
    if (!LinkRefusal::allows("CFGScnCharSet::on_rbtnLineHide_clicked")) {
        showLineRecord(false);
        return;
    }
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    s.lines[lineIndex].shown = false;
    storeScreen(s);
    sendLineShow(false);
}

void CFGScnCharSet::on_rbtnH_clicked(bool)
{
    setDirection(0);
}

void CFGScnCharSet::on_rbtnV_clicked(bool)
{
    setDirection(1);
}

// Stores the direction and re-sends the line as stored: unsaved slider changes are dropped.
void CFGScnCharSet::setDirection(int direction)
{
    if (!LinkRefusal::allows("CFGScnCharSet::setDirection")) {
        showLineRecord(false);
        return;
    }
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    ScreenLine &l = s.lines[lineIndex];
    l.horizontal = direction;
    storeScreen(s);
    ui->sliderLineLeft->setValue(l.left);
    ui->sliderLineTop->setValue(l.top);
    ui->sliderLineWidth->setValue(l.width);
    ui->sliderLineHeight->setValue(l.height);
    lineX = l.left;
    lineY = l.top;
    lineWidth = l.width;
    lineHeight = l.height;
    sendLineLocation();
}

void CFGScnCharSet::on_pbtnLineLocation_clicked()
{
    if (!LinkRefusal::allows("CFGScnCharSet::on_pbtnLineLocation_clicked"))
        return;
    sendLineLocation();
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    ScreenLine &l = s.lines[lineIndex];
    l.left = lineX;
    l.top = lineY;
    l.width = lineWidth;
    l.height = lineHeight;
    storeScreen(s);
}

// Runs for any index change that is not blocked, including one made by showLineRecord(true) and
// the -1 of an emptied box, which is refused.
void CFGScnCharSet::on_cmbxLineColor_currentIndexChanged(int index)
{
    qDebug() << "on_cmbxLineColor_currentIndexChanged(int index)";
    if (!ScreenMarks::isColorIndex(index)) {
        qWarning() << LOG_WHERE("CFGScnCharSet", __LINE__) << "colour" << index << "outside the colour list refused";
        return;
    }
    if (!LinkRefusal::allows("CFGScnCharSet::on_cmbxLineColor_currentIndexChanged")) {
        // Passing false keeps signals blocked while the box goes back to the stored colour;
        // otherwise this handler would be entered again.
        showLineRecord(false);
        return;
    }
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    s.lines[lineIndex].color = index;
    // Must precede the send, because sendLineLocation reads the colour from the store.
    storeScreen(s);
    sendLineLocation();
}

void CFGScnCharSet::on_pbtnClearLines_clicked()
{
    if (!LinkRefusal::allows("CFGScnCharSet::on_pbtnClearLines_clicked"))
        return;
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    send(ScreenMarks::clearLines(address()));
    // As with the markers, only visibility is dropped; each line keeps its place, size, direction
    // and colour.
    for (int k = 0; k < ScreenMarks::kLines; ++k) {
        s.lines[k].shown = false;
        setLinePreviewVisible(k, false);
    }
    storeScreen(s);
    ui->rbtnLineHide->setChecked(true);
}

// The index comes from the object name given in the constructor, and ok rejects a name that is not
// a number. Changing the box loads the marker; clicking the one already selected changes nothing.
void CFGScnCharSet::on_charFlag_clicked()
{
    bool ok = false;
    const int k = sender() ? sender()->objectName().toInt(&ok) : -1;
    if (ok && k >= 0 && k < ScreenMarks::kMarkers)
        ui->cmbxCharName->setCurrentIndex(k);
}

void CFGScnCharSet::on_line_clicked()
{
    bool ok = false;
    const int k = sender() ? sender()->objectName().toInt(&ok) : -1;
    // Selecting a line this way goes through showLineRecord(true), so the click may also send the
    // line if its colour differs from the one in the box.
    if (ok && k >= 0 && k < ScreenMarks::kLines)
        ui->cmbxLineName->setCurrentIndex(k);
}

void CFGScnCharSet::sendCharShow(bool show)
{
    setCharPreviewVisible(charIndex, show);
    // The show command counts markers from 1, while the position and size commands take the index
    // from 0: for the third marker, 3 is passed here and 2 there.
    send(ScreenMarks::markerShow(address(), charIndex + 1, show));
}

void CFGScnCharSet::sendCharLocation()
{
    send(ScreenMarks::markerPosition(address(), charIndex, charCropX, charCropY, charDisplayX, charDisplayY));
    setCharPreviewGeometry(charIndex, charDisplayX, charDisplayY, charWidth, charHeight);
}

// Combines the working position and size with the colour from the stored record, so slider values
// not yet stored are sent too.
void CFGScnCharSet::sendLineLocation()
{
    ScreenInfo s;
    if (!readScreen(&s))
        return;
    const int colour = s.lines[lineIndex].color;
    send(ScreenMarks::linePlacement(address(), lineIndex, lineX, lineY, lineWidth, lineHeight, colour));
    // The preview needs a colour name from the list, so with an index outside it the preview keeps
    // its former look and place.
    if (ScreenMarks::isColorIndex(colour))
        setLinePreview(lineIndex, lineX, lineY, lineWidth, lineHeight, colour);
}

void CFGScnCharSet::sendLineShow(bool show)
{
    setLinePreviewVisible(lineIndex, show);
    send(ScreenMarks::lineShow(address(), lineIndex + 1, show));
}

// Maps screen coordinates to the preview frame. Multiplying before dividing matters in integer
// arithmetic: with a frame a quarter of kScreenWidth, x = 102 gives 25, whereas dividing first
// would give 0 for every x inside the screen.
QRect CFGScnCharSet::scaled(int x, int y, int w, int h) const
{
    return QRect(x * previewWidth / ScreenMarks::kScreenWidth, y * previewHeight / ScreenMarks::kScreenHeight,
                 w * previewWidth / ScreenMarks::kScreenWidth, h * previewHeight / ScreenMarks::kScreenHeight);
}

void CFGScnCharSet::setCharPreviewGeometry(int k, int x, int y, int w, int h)
{
    if (k >= 0 && k < charPreviews.size())
        charPreviews.at(k)->setGeometry(scaled(x, y, w, h));
}

void CFGScnCharSet::setCharPreviewVisible(int k, bool visible)
{
    if (k >= 0 && k < charPreviews.size())
        charPreviews.at(k)->setVisible(visible);
}

void CFGScnCharSet::setLinePreview(int k, int x, int y, int w, int h, int colorIndex)
{
    qDebug() << "colorIndex:" << colorIndex;
    // The colour is checked here too, because it is used as an index into colorNames just below.
    if (k < 0 || k >= linePreviews.size() || !ScreenMarks::isColorIndex(colorIndex))
        return;
    QPushButton *p = linePreviews.at(k);
    p->setStyleSheet(QStringLiteral("background-color:") + ScreenMarks::colorNames().at(colorIndex)
                     + QStringLiteral(";border:0px solid #222;border-radius: 0px;")
                     // The skin's button sizes must not widen a thin line.
                     + QStringLiteral("min-width:0px;min-height:0px;padding:0px;"));
    p->setGeometry(scaled(x, y, w, h));
    update();
}

void CFGScnCharSet::setLinePreviewVisible(int k, bool visible)
{
    if (k >= 0 && k < linePreviews.size())
        linePreviews.at(k)->setVisible(visible);
}

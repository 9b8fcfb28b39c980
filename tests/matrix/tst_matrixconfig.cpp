// The external matrix settings dialog and the rename dialog.
#include "link/serialportlist.h"
#include "matrix/cfgmatrixconfig.h"
#include "matrix/modifyname.h"
#include "model/globals.h"
#include "tests/support/childwidget.h"
#include "tests/support/tempprogramroot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// Asks Globals again on each call, so a check after a click sees what the dialog stored and not an
// earlier copy.
MatrixCtrlInfo stored()
{
    return Globals::getMatrixCtrlInfo(Globals::spliceNumber);
}

// The fields are listed by hand. A field added to the record goes unnoticed by the cancel test
// until it is added here as well.
bool same(const MatrixCtrlInfo &a, const MatrixCtrlInfo &b)
{
    return a.vgaInterval == b.vgaInterval && a.vgaProtocol == b.vgaProtocol && a.vgaMachineId == b.vgaMachineId
        && a.avProtocol == b.avProtocol && a.hdmiProtocol == b.hdmiProtocol && a.matrixKind == b.matrixKind
        && a.COM == b.COM && a.BaudRate == b.BaudRate && a.useSerialPort == b.useSerialPort
        && a.customerMatrix == b.customerMatrix && a.matrixFlagA == b.matrixFlagA
        && a.independentCtrl == b.independentCtrl && a.wallIndex == b.wallIndex && a.videoMatrix == b.videoMatrix;
}

} // namespace

// Each test starts from a new program folder and newly set up globals, puts a record in place if
// it needs one, works the dialog through its child widgets by object name, and then reads the
// record back through stored().
class TestMatrixConfig : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void formShowsTheRecord();
    void cancelStoresNothing();
    void determineStoresEverything();
    void audioUnchecksCustomer();
    void unknownKindIsKept();
    void renameConfirmsWithReturnAndEmpty();
    void renameCancelled();

private:
    QScopedPointer<TempProgramRoot> root;
};

void TestMatrixConfig::init()
{
    // Destroys the old folder object before the new one is made. The second reset alone would
    // construct the new one first and run the old destructor after it.
    root.reset();
    root.reset(new TempProgramRoot);
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    // Fixed port names make the port list independent of the machine the test runs on.
    SerialPortList::setLister([] { return QStringList{"ttyS0", "ttyUSB0"}; });
}

void TestMatrixConfig::cleanup()
{
    // The lister is set on the class and would outlive this test, so it is taken out again here.
    SerialPortList::setLister({});
}

void TestMatrixConfig::formShowsTheRecord()
{
    MatrixCtrlInfo c = stored();
    c.matrixKind = 2;
    c.hdmiProtocol = 1;
    c.COM = "ttyUSB0";
    c.BaudRate = 19200;
    c.independentCtrl = true;
    c.wallIndex = 1;
    // Stored before the dialog exists, so the values seen in the form can only have come from the
    // record.
    Globals::setMatrixCtrlInfo(c, Globals::spliceNumber);
    CFGMatrixConfig d;
    d.show();
    QCOMPARE(child<QComboBox>(d, "cmbMatrixVGAProtocol")->count(), 13);
    QCOMPARE(child<QComboBox>(d, "cmbMatrixHDMIProtocol")->count(), 2);
    QCOMPARE(child<QComboBox>(d, "cmbMatrixAVProtocol")->count(), 16);
    QVERIFY(child<QRadioButton>(d, "rbHDMIMatrix")->isChecked());
    // The kind panels sit in the parameters, which only a customer matrix enables.
    QWidget *parameters = child<QWidget>(d, "eMatrixParameters");
    QVERIFY(!parameters->isEnabled());
    // isEnabled() would be false for both panels because their parent is disabled. isEnabledTo
    // leaves the parent's own state out and shows which panel the matrix kind, 2 for HDMI, has
    // chosen.
    QVERIFY(child<QWidget>(d, "glHDMIMatrix_2")->isEnabledTo(parameters));
    QVERIFY(!child<QWidget>(d, "glVGAMatrix_2")->isEnabledTo(parameters));
    QCOMPARE(child<QComboBox>(d, "cmbSerialPort")->currentText(), QString("ttyUSB0"));
    QCOMPARE(child<QComboBox>(d, "cmbSerialBaud")->currentText(), QString("19200"));
    QCOMPARE(child<QComboBox>(d, "VideoWall")->count(), 2);
    QCOMPARE(child<QComboBox>(d, "VideoWall")->currentIndex(), 1);
    QVERIFY(child<QGroupBox>(d, "groupBoxIndependent")->isChecked());
    // Showing the dialog a second time must not fill the lists twice: there are still 7 baud rates
    // and 2 ports.
    d.hide();
    d.show();
    QCOMPARE(child<QComboBox>(d, "cmbSerialBaud")->count(), 7);
    QCOMPARE(child<QComboBox>(d, "cmbSerialPort")->count(), 2);
}

void TestMatrixConfig::cancelStoresNothing()
{
    const MatrixCtrlInfo before = stored();
    CFGMatrixConfig d;
    d.show();
    // The edits touch the plain parameters, the serial port and the independent control, so a
    // value stored too early from one of these parts would show in the comparison.
    child<QSpinBox>(d, "spMatrixVGAInterval")->setValue(55);
    child<QComboBox>(d, "cmbSerialPort")->setCurrentText("ttyS0");
    child<QGroupBox>(d, "groupSerialPort")->setChecked(true);
    child<QGroupBox>(d, "groupBoxIndependent")->setChecked(true);
    child<QPushButton>(d, "pushButton_2")->click();
    QVERIFY(same(stored(), before));
}

void TestMatrixConfig::determineStoresEverything()
{
    CFGMatrixConfig d;
    d.show();
    child<QRadioButton>(d, "rbAVMatrix")->setChecked(true);
    // Setting a value in code works on a disabled widget too, so the AV fields can be filled in
    // before the customer box below enables the parameters.
    child<QComboBox>(d, "cmbMatrixAVProtocol")->setCurrentIndex(13);
    child<QSpinBox>(d, "spMatrixAVMachineID")->setValue(7);
    child<QGroupBox>(d, "groupSerialPort")->setChecked(true);
    child<QComboBox>(d, "cmbSerialPort")->setCurrentText("ttyUSB0");
    child<QComboBox>(d, "cmbSerialBaud")->setCurrentText("57600");
    child<QGroupBox>(d, "groupBoxIndependent")->setChecked(true);
    child<QComboBox>(d, "VideoWall")->setCurrentIndex(1);
    child<QCheckBox>(d, "cbCustomerMatrix")->setChecked(true);
    child<QPushButton>(d, "pushButton")->click();
    const MatrixCtrlInfo c = stored();
    // The AV button is stored as kind 1, and the protocol is stored as its position in the list,
    // 13.
    QCOMPARE(c.matrixKind, 1);
    QCOMPARE(c.avProtocol, 13);
    QCOMPARE(c.avMachineId, 7);
    QVERIFY(c.useSerialPort);
    QCOMPARE(c.COM, QString("ttyUSB0"));
    QCOMPARE(c.BaudRate, 57600);
    QVERIFY(c.independentCtrl);
    QCOMPARE(c.wallIndex, 1);
    QVERIFY(c.customerMatrix);
    QVERIFY(c.matrixFlagA); // the hex mode is kept
    // isEnabled() also needs the parents enabled, so this holds only with both the AV kind chosen
    // and the customer box checked.
    QVERIFY(child<QWidget>(d, "glAVMatrix_2")->isEnabled());
    QVERIFY(d.isVisible()); // "Determine" leaves it open
}

void TestMatrixConfig::audioUnchecksCustomer()
{
    MatrixCtrlInfo c = stored();
    c.customerMatrix = true;
    Globals::setMatrixCtrlInfo(c, Globals::spliceNumber);
    CFGMatrixConfig d;
    d.show();
    QVERIFY(child<QCheckBox>(d, "cbCustomerMatrix")->isChecked());
    // Choosing audio clears the customer box and also locks it, so the parameters cannot be
    // enabled again while audio stays chosen.
    child<QRadioButton>(d, "rbAudioMatrix")->setChecked(true);
    QVERIFY(!child<QCheckBox>(d, "cbCustomerMatrix")->isChecked());
    QVERIFY(!child<QCheckBox>(d, "cbCustomerMatrix")->isEnabled());
    QVERIFY(!child<QWidget>(d, "eMatrixParameters")->isEnabled());
    child<QPushButton>(d, "btnExit")->click();
    // The Determine button was not clicked, yet the customer flag stored at the start is gone: the
    // audio choice reaches the record without it.
    QVERIFY(!stored().videoMatrix);
    QVERIFY(!stored().customerMatrix);
}

void TestMatrixConfig::unknownKindIsKept()
{
    MatrixCtrlInfo c = stored();
    // 1 is AV and 2 is HDMI, while 3 has no button. With none of the three checked, storing must
    // keep the 3 and not fall back to a kind the form knows.
    c.matrixKind = 3;
    Globals::setMatrixCtrlInfo(c, Globals::spliceNumber);
    CFGMatrixConfig d;
    d.show();
    QVERIFY(!child<QRadioButton>(d, "rbVGAMatrix")->isChecked());
    QVERIFY(!child<QRadioButton>(d, "rbAVMatrix")->isChecked());
    QVERIFY(!child<QRadioButton>(d, "rbHDMIMatrix")->isChecked());
    child<QPushButton>(d, "pushButton")->click();
    QCOMPARE(stored().matrixKind, 3);
}

void TestMatrixConfig::renameConfirmsWithReturnAndEmpty()
{
    Modifyname d;
    QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
    d.setName("Old");
    QCOMPARE(child<QLineEdit>(d, "lineEdit")->text(), QString("Old"));
    QCOMPARE(child<QPushButton>(d, "btnConfrim")->shortcut(), QKeySequence(Qt::Key_Return));
    child<QLineEdit>(d, "lineEdit")->clear();
    // exec() does not return until the dialog closes, so the click is queued first and runs inside
    // the dialog's own event loop.
    QTimer::singleShot(0, &d, [&d] { child<QPushButton>(d, "btnConfrim")->click(); });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    // An emptied field is a valid answer: the result is the empty text and not the old name.
    QCOMPARE(d.name(), QString(""));
}

void TestMatrixConfig::renameCancelled()
{
    // ask() makes its own dialog and blocks until it closes. The queued call finds that dialog as
    // the active modal widget, types a name and cancels.
    QTimer::singleShot(0, [] {
        QWidget *d = QApplication::activeModalWidget();
        QVERIFY(d);
        d->findChild<QLineEdit *>("lineEdit")->setText("New");
        d->findChild<QPushButton *>("btnCancel")->click();
    });
    // The start value shows that a cancelled ask() leaves the caller's text alone, even though a
    // new name had been typed.
    QString name = "unchanged";
    QVERIFY(!Modifyname::ask("Old", &name));
    QCOMPARE(name, QString("unchanged"));
}

QTEST_MAIN(TestMatrixConfig)
#include "tst_matrixconfig.moc"

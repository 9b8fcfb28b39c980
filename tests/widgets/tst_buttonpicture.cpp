/*
 * Draws a BUTTON twice, once with its pictures given by the style sheet and once through
 * setPictures, and requires equal grabs. Both buttons come from the same lambda and differ only in
 * where the picture comes from, each in a host of its own. A last test checks that a BUTTON
 * without pictures looks like a QPushButton with the same sheet.
 */
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "model/globals.h"
#include "resources/resources.h"
#include "widgets/button.h"

// A button's own picture against the same picture given as a style sheet "image": the same
// pixels for every size (scaled down, or smaller than the button and centred), state and
// skin.
class TestButtonPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnAsTheSheetImage_data();
    void drawnAsTheSheetImage();
    void withoutPictureItIsAPlainButton();
};

namespace {

const char kPicture[] = ":/image/image/maxwin.png";
const char kCheckedPicture[] = ":/image/image/minwin.png";
const char kHover[] =
    "QPushButton:hover{background-color:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f4f4, stop:1 #a8a8a8);}";

// The state is set before the host is shown and pending events are handled before the grab, so the
// picture shows the settled state. It can be called again on the same button, as the last check of
// the comparison does.
QImage grabbed(QWidget &host, BUTTON *button, bool checked)
{
    button->setChecked(checked);
    host.show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&host);
    QCoreApplication::processEvents();
    return button->grab().toImage();
}

} // namespace

void TestButtonPicture::initTestCase()
{
    initResources();
    // Fixes the scale at 1, so sizes do not depend on the screen the test runs on.
    Globals::setDPIFactorOverride(1.0);
}

void TestButtonPicture::drawnAsTheSheetImage_data()
{
    QTest::addColumn<bool>("skinned");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("checked");
    QTest::newRow("bare, 12 square") << false << QSize(12, 12) << false;
    QTest::newRow("bare, 12 square, checked") << false << QSize(12, 12) << true;
    QTest::newRow("bare, odd and wide") << false << QSize(27, 13) << false;
    QTest::newRow("bare, larger than the picture") << false << QSize(45, 39) << true;
    // A default QSize is invalid, which tells the test to set no size and leave it to the skin.
    QTest::newRow("skinned, the skin's size") << true << QSize() << false;
    QTest::newRow("skinned, the skin's size, checked") << true << QSize() << true;
}

void TestButtonPicture::drawnAsTheSheetImage()
{
    QFETCH(bool, skinned);
    QFETCH(QSize, size);
    QFETCH(bool, checked);

    // Builds the button under test; `sheetImage` alone chooses between "image" rules and
    // setPictures.
    const auto make = [&](QWidget &host, bool sheetImage) {
        host.resize(80, 60);
        if (skinned)
            host.setStyleSheet(Globals::getStyleSheet());
        auto *button = new BUTTON(&host);
        // The name the skin sizes the canvas windows' buttons by.
        button->setObjectName(QStringLiteral("winMaximum"));
        button->setCheckable(true);
        // Keeps keyboard focus, and any focus mark drawn for it, out of the pictures.
        button->setFocusPolicy(Qt::NoFocus);
        QString sheet = QStringLiteral("QPushButton{border:none;");
        if (sheetImage)
            sheet += QStringLiteral("image:url(%1);").arg(QLatin1String(kPicture));
        // Both variants carry the border and hover rules, so the sheets differ in the image rules
        // only.
        sheet += QStringLiteral("}\n") + QLatin1String(kHover);
        if (sheetImage)
            sheet += QStringLiteral("\nQPushButton:checked{image:url(%1);}").arg(QLatin1String(kCheckedPicture));
        else
            button->setPictures(QLatin1String(kPicture), QLatin1String(kCheckedPicture));
        button->setStyleSheet(sheet);
        if (size.isValid()) {
            // Equal minimum and maximum pin the size, so adjustSize() cannot choose another.
            button->setMinimumSize(size);
            button->setMaximumSize(size);
        }
        button->adjustSize();
        button->move(5, 5);
        return button;
    };

    QWidget sheetHost;
    const QImage bySheet = grabbed(sheetHost, make(sheetHost, true), checked);
    QWidget ownHost;
    BUTTON *own = make(ownHost, false);
    const QImage byButton = grabbed(ownHost, own, checked);
    if (size.isValid())
        QCOMPARE(own->size(), size);
    // Checked first, so that a size mismatch is reported with its numbers rather than as unequal
    // pictures.
    QCOMPARE(byButton.size(), bySheet.size());
    QVERIFY(byButton == bySheet);
    // Not an empty picture on both sides.
    QVERIFY(byButton != grabbed(ownHost, own, !checked));
}

void TestButtonPicture::withoutPictureItIsAPlainButton()
{
    QWidget host;
    host.resize(60, 40);
    auto *button = new BUTTON(&host);
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;background-color:rgb(10,20,30);}"));
    auto *plain = new QPushButton(&host);
    plain->setStyleSheet(button->styleSheet());
    // Same size as the button, since the grabs are compared whole. The two may overlap in the
    // host: grab() renders each widget by itself.
    plain->setFixedSize(button->size());
    plain->move(30, 0);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(button->grab().toImage(), plain->grab().toImage());
}

QTEST_MAIN(TestButtonPicture)
#include "tst_buttonpicture.moc"

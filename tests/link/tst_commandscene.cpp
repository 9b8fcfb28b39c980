/*
 * Checks the command texts that saving, loading, naming and deleting scenes put in the outgoing
 * queue. A table pairs one call with the texts it must send and goes to FamilyTableTest together
 * with the list of builder names. A separate test makes three calls in a row and compares the
 * whole output at once.
 */
#include <QTest>

#include "tests/link/familytable.h"
#include "tests/support/buildertable.h"

using BuilderTable::texts;

namespace {

const QList<QByteArray> kFamily = {
    "sendLoadMode", "sendSaveMode", "sendLoadCurrent", "sendSaveCurrent", "setModelName", "delModel",
};

// Scene numbers go out minus 1; names go out hex-encoded.
QVector<BuilderCase> validRows()
{
    // A delete gives two texts: the first carries its three arguments, the second drops the
    // leading one and ends in 0020, the hex form of a blank. The blank after "<webdel," belongs to
    // the expected text.
    return {
        {"load first scene", BUILDER(sendLoadMode, 0, 1), texts({"<load,mode,0,0>"})},
        {"load scene 12 of wall 3", BUILDER(sendLoadMode, 3, 12), texts({"<load,mode,3,11>"})},
        {"save", BUILDER(sendSaveMode, 1, 4, QStringLiteral("AB")), texts({"<save,mode,1,3,00410042>"})},
        {"save, name with a comma", BUILDER(sendSaveMode, 0, 2, QStringLiteral("a,b")),
         texts({"<save,mode,0,1,0061002c0062>"})},
        {"save, empty name", BUILDER(sendSaveMode, 0, 1, QString()), texts({"<save,mode,0,0,>"})},
        {"save, CJK name", BUILDER(sendSaveMode, 0, 1, QString(QChar(0x4E2D))),
         texts({"<save,mode,0,0,4e2d>"})},
        {"load current", BUILDER(sendLoadCurrent, 2), texts({"<load,current,2>"})},
        {"save current", BUILDER(sendSaveCurrent, 0), texts({"<save,current,0>"})},
        {"name", BUILDER(setModelName, 1, 0, 3, QStringLiteral("Day")),
         texts({"<websave,webmodename,1,0,2,004400610079>"})},
        {"delete", BUILDER(delModel, 1, 0, 3), texts({"<webdel, webmode,1,0,2>", "<delete,mode,0,2,0020>"})},
    };
}

} // namespace

class TestCommandScene : public FamilyTableTest
{
    Q_OBJECT
public:
    TestCommandScene() : FamilyTableTest(validRows, kFamily) {}

private Q_SLOTS:
    // Saving scene n of a wall from the canvas: delete, save, name, in this order.
    void savingFromTheCanvas()
    {
        // The canvas of wall 2, the processor on it.
        const WallDoor::Switched on(2);
        // Scene 5 must appear as 4 in all four texts. The list is compared as a whole, so an extra
        // text or a changed order fails too.
        Commandlayer::delModel(1, 2, 5);
        Commandlayer::sendSaveMode(2, 5, QStringLiteral("Hi"));
        Commandlayer::setModelName(1, 2, 5, QStringLiteral("Hi"));
        QCOMPARE(BuilderTable::takeOutgoing(),
                 texts({"<webdel, webmode,1,2,4>", "<delete,mode,2,4,0020>", "<save,mode,2,4,00480069>",
                        "<websave,webmodename,1,2,4,00480069>"}));
    }
};

QTEST_GUILESS_MAIN(TestCommandScene)
#include "tst_commandscene.moc"

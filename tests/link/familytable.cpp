/*
 * Hands the slots of both table-test classes on to BuilderTable. The row sources are kept as
 * function pointers and called anew by each slot that needs them; init() opens the gate before it
 * calls prepare(), so a family's set-up can rely on that.
 */
#include "tests/link/familytable.h"

FamilyTableTest::FamilyTableTest(Rows valid, QList<QByteArray> family)
    : valid(valid), family(std::move(family))
{
}

void FamilyTableTest::init()
{
    BuilderTable::openGate();
    prepare();
}

void FamilyTableTest::builds_data()
{
    BuilderTable::addRows(valid());
}

void FamilyTableTest::builds()
{
    BuilderTable::runBuild();
}

void FamilyTableTest::everyBuilderIsCovered()
{
    BuilderTable::verifyCoverage(valid(), family);
}

RefusalTableTest::RefusalTableTest(Rows valid, Rows refused, QList<QByteArray> family)
    : FamilyTableTest(valid, std::move(family)), refused(refused)
{
}

void RefusalTableTest::refuses_data()
{
    BuilderTable::addRows(refused());
}

void RefusalTableTest::refuses()
{
    BuilderTable::runRefusal();
}

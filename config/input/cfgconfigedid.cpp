#include "config/input/cfgconfigedid.h"

#include "model/globals.h"

#include <QFormLayout>
#include <QLabel>
#include <QtDebug>

namespace {

const char *const kNames[] = {"hTotal", "hActive", "hBlanking", "hStart", "hSync", "hPol",  "vTotal",
                              "vActive", "vBlanking", "vStart", "vSync", "vPol", "pixelClock"};

QList<int> timingValues(const InputResolutionInfo &r)
{
    return {r.hTotal, r.hActive, r.hBlanking, r.hStart, r.hSync, r.hPol, r.vTotal,
            r.vActive, r.vBlanking, r.vStart, r.vSync, r.vPol, r.pixelClock};
}

} // namespace

CFGconfigEDID::CFGconfigEDID(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGconfigEDID"));
    auto *form = new QFormLayout(this);
    const QList<int> values = timingValues(InputResolutionInfo{});
    for (int i = 0; i < values.size(); ++i) {
        auto *label = new QLabel(QString::number(values.at(i)), this);
        label->setObjectName(QStringLiteral("lab") + QLatin1String(kNames[i]));
        form->addRow(QLatin1String(kNames[i]), label);
        m_values.append(label);
    }
}

void CFGconfigEDID::setInputInfoInit(int input)
{
    const int wall = Globals::currSWallIndex;
    if (input < 0 || input >= Globals::getInputInfoLenght(wall)) {
        qWarning() << "CFGconfigEDID::setInputInfoInit" << "->" << "input" << input
                   << "not on wall" << wall;
        return;
    }
    m_input = input;
    const QList<int> values = timingValues(Globals::getInputInfo(wall, input).resolution);
    for (int i = 0; i < values.size(); ++i)
        m_values.at(i)->setText(QString::number(values.at(i)));
}

QList<int> CFGconfigEDID::values() const
{
    QList<int> out;
    for (const QLabel *label : m_values)
        out.append(label->text().toInt());
    return out;
}

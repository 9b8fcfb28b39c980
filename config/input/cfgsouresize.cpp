#include "config/input/cfgsouresize.h"

#include <QFormLayout>
#include <QSpinBox>

CFGSoureSize::CFGSoureSize(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGSoureSize"));
    m_win = makeEdges(QStringLiteral("spinWin"));
    m_con = makeEdges(QStringLiteral("spinCon"));

    auto *form = new QFormLayout(this);
    form->addRow(tr("Window left"), m_win.left);
    form->addRow(tr("Window top"), m_win.top);
    form->addRow(tr("Window right"), m_win.right);
    form->addRow(tr("Window bottom"), m_win.bottom);
    form->addRow(tr("Content left"), m_con.left);
    form->addRow(tr("Content top"), m_con.top);
    form->addRow(tr("Content right"), m_con.right);
    form->addRow(tr("Content bottom"), m_con.bottom);

    const auto changed = QOverload<int>::of(&QSpinBox::valueChanged);
    for (QSpinBox *s : {m_win.left, m_win.top, m_win.right, m_win.bottom}) {
        connect(s, changed, this, [this] {
            if (!m_filling)
                emit setWinSizeChange(rectOf(m_win));
        });
    }
    for (QSpinBox *s : {m_con.left, m_con.top, m_con.right, m_con.bottom}) {
        connect(s, changed, this, [this] {
            if (!m_filling)
                emit setConSizeChange(rectOf(m_con));
        });
    }
}

void CFGSoureSize::setWinSize(QRect rect)
{
    m_filling = true;
    show(m_win, rect);
    m_filling = false;
}

void CFGSoureSize::setConSize(QRect rect)
{
    m_filling = true;
    show(m_con, rect);
    m_filling = false;
}

CFGSoureSize::Edges CFGSoureSize::makeEdges(const QString &prefix)
{
    Edges e{new QSpinBox(this), new QSpinBox(this), new QSpinBox(this), new QSpinBox(this)};
    const QStringList names{"Left", "Top", "Right", "Bottom"};
    QSpinBox *boxes[] = {e.left, e.top, e.right, e.bottom};
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setObjectName(prefix + names.at(i));
        boxes[i]->setRange(-9999, 9999);
    }
    return e;
}

void CFGSoureSize::show(const Edges &e, const QRect &rect)
{
    e.left->setValue(rect.left());
    e.top->setValue(rect.top());
    e.right->setValue(rect.right());
    e.bottom->setValue(rect.bottom());
}

QRect CFGSoureSize::rectOf(const Edges &e)
{
    QRect r;
    r.setCoords(e.left->value(), e.top->value(), e.right->value(), e.bottom->value());
    return r;
}

#include "config/input/boardinfodialog.h"

#include "link/commandlayer.h"
#include "model/globals.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Every board answers with a basic and a window block.
constexpr int kAnswersPerChannel = 2;

} // namespace

BoardInfoDialog::BoardInfoDialog(QWidget *parent)
    : QDialog(parent)
    , m_query(new QPushButton(tr("Query"), this))
    , m_progress(new QProgressBar(this))
    , m_text(new QTextBrowser(this))
    , m_inputs(new QListWidget(this))
    , m_outputs(new QListWidget(this))
{
    setObjectName(QStringLiteral("BoardInfoDialog"));
    m_query->setObjectName(QStringLiteral("btnQuery"));
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_text->setObjectName(QStringLiteral("textBrowser"));
    m_inputs->setObjectName(QStringLiteral("listInputs"));
    m_outputs->setObjectName(QStringLiteral("listOutputs"));
    m_progress->setRange(0, 0);
    m_progress->setValue(0);

    auto *strips = new QHBoxLayout;
    strips->addWidget(m_inputs);
    strips->addWidget(m_outputs);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_query);
    layout->addWidget(m_progress);
    layout->addLayout(strips);
    layout->addWidget(m_text);
    connect(m_query, &QPushButton::clicked, this, &BoardInfoDialog::on_btnQuery_clicked);
    rebuildStrips();
}

void BoardInfoDialog::setTotalChannels(QStringList list)
{
    const qint64 total = qint64(kAnswersPerChannel)
        * (qint64(Globals::getTotalInputChannels()) + Globals::getTotalOutputChannels());
    m_progress->setRange(0, int(qBound<qint64>(0, total, INT_MAX)));
    m_text->append(list.join(QLatin1Char(',')));
    rebuildStrips();
}

void BoardInfoDialog::updataReturnInfo(QStringList list)
{
    m_text->append(list.join(QLatin1Char(',')));
    m_progress->setValue(qMin(Globals::getReturnBoardCount(), m_progress->maximum()));
}

void BoardInfoDialog::updataOutputDDC(QStringList list)
{
    // Owner and output, then the display data as hexadecimal bytes.
    QStringList bytes;
    for (int i = 2; i < list.size(); ++i)
        bytes << QStringLiteral("%1").arg(list.at(i).toInt() & 0xff, 2, 16, QLatin1Char('0'));
    m_text->append(list.mid(0, 2).join(QLatin1Char(',')) + QStringLiteral(": ")
                   + bytes.join(QLatin1Char(' ')));
}

void BoardInfoDialog::on_btnQuery_clicked()
{
    Globals::clearReturnBoardCount();
    m_progress->setValue(0);
    Commandlayer::sendGetBoardBasicInfo(0);
}

void BoardInfoDialog::rebuildStrips()
{
    m_inputs->clear();
    m_outputs->clear();
    for (int i = 0; i < Globals::getTotalInputChannels(); ++i)
        m_inputs->addItem(tr("Input %1").arg(i + 1));
    for (int i = 0; i < Globals::getTotalOutputChannels(); ++i)
        m_outputs->addItem(tr("Output %1").arg(i + 1));
}

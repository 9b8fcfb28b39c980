/*
 * Holds a write to the wall and input it was opened for. The whyNot functions give a reason as
 * text, empty meaning go ahead; mayStore and maySend pass it to allowed(), which logs and shows
 * it, so callers see only a bool. The checks read Globals afresh at each call, while the names in
 * the messages are those taken at construction, since the wall or input may be gone by then.
 * Sending is stricter than storing, and mayWriteDecoders is stricter still.
 */
#include "widgets/boundinput.h"

#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/yzk_msgbox.h"

#include <QMessageBox>
#include <QTimer>
#include <QtDebug>

namespace {

// The index must lie below both the wall count and the number of input lists: with a count of 4
// but 3 lists, wall 3 is not held.
bool wallHeld(int wall)
{
    return wall >= 0 && wall < Globals::spliceNumber && wall < Globals::wallInputList.size();
}

// The refusal told during the operator's action under way: one press that writes several
// values (the overlay's text, place and colours) is told once.
QString &toldInThisAction()
{
    static QString told;
    return told;
}

} // namespace

BoundInput::BoundInput(int wall, int channel)
    : m_wall(wall)
    , m_channel(channel)
{
    m_wallName = WallDoor::shownName(wall);
    if (wallHeld(wall) && channel >= 0 && channel < Globals::getInputInfoLenght(wall))
        m_inputName = Globals::getInputInfo(wall, channel).name;
}

BoundInput BoundInput::current(int channel)
{
    return BoundInput(Globals::currSWallIndex, channel);
}

BoundInput BoundInput::withChannel(int channel) const
{
    return BoundInput(m_wall, channel);
}

InputInfo BoundInput::input() const
{
    // whyNotStored lets channel -1 through, as it means the wall alone, so it is stopped here
    // before it serves as an index.
    if (!whyNotStored().isEmpty() || m_channel < 0)
        return InputInfo();
    return Globals::getInputInfo(m_wall, m_channel);
}

QString BoundInput::inputName() const
{
    // Channels count from 0 but are shown from 1: channel 4 without a name reads "5".
    return m_inputName.isEmpty() ? QString::number(m_channel + 1) : m_inputName;
}

QString BoundInput::whyNotStored() const
{
    if (!isBound())
        return tr("No wall was chosen: nothing was written.");
    if (!wallHeld(m_wall))
        return tr("%1 was not one of the processor's walls: nothing was written.").arg(m_wallName);
    if (m_channel >= 0 && m_channel >= Globals::getInputInfoLenght(m_wall))
        return tr("%1 had no input %2: nothing was written.").arg(m_wallName, inputName());
    return QString();
}

QString BoundInput::whyNotSent() const
{
    const QString stored = whyNotStored();
    if (!stored.isEmpty())
        return stored;
    const int on = WallDoor::processorWall();
    if (on != m_wall)
        return tr("This was opened for %1, but the processor was on %2: nothing was sent or written. "
                  "Open it again on %1.")
            .arg(m_wallName, WallDoor::shownName(on));
    return QString();
}

bool BoundInput::allowed(const QString &why, const char *where) const
{
    if (why.isEmpty())
        return true;
    qWarning().noquote() << LOG_WHERE(where) << "wall" << m_wall << "input" << m_channel << "refused:" << why;
    // The texts are compared, so a different reason within the same action still gets its own box.
    if (toldInThisAction() == why)
        return false;
    YZK_MsgBox::ask(tr("Warning"), why, QMessageBox::Yes, QMessageBox::Yes);
    // Until the event loop takes the next event: the rest of the same action.
    toldInThisAction() = why;
    // Started only after the box has closed: a zero timer started earlier could fire in the box's
    // own event loop and forget the text too soon.
    QTimer::singleShot(0, [] { toldInThisAction().clear(); });
    return false;
}

bool BoundInput::mayStore(const char *where) const
{
    return allowed(whyNotStored(), where);
}

bool BoundInput::maySend(const char *where) const
{
    return allowed(whyNotSent(), where);
}

void BoundInput::holdDecoders() const
{
    // Only the current wall's list is held, read from its file or built for its inputs.
    if (!isBound() || Globals::currSWallIndex != m_wall || !whyNotStored().isEmpty()
        || Globals::getStreamDecWall() == m_wall)
        return;
    const int inputs = Globals::getInputInfoLenght(m_wall);
    // A list of another length does not fit the wall: 8 entries for 10 inputs are built anew.
    if (!Globals::holdStreamDecInfo() || Globals::getStreamDecInfoCount() != inputs)
        Globals::initStreamDecInfo(inputs);
}

bool BoundInput::mayWriteDecoders(const char *where) const
{
    if (!maySend(where))
        return false;
    // This may return without loading anything, so the wall of the held list is checked
    // afterwards.
    holdDecoders();
    if (Globals::getStreamDecWall() == m_wall)
        return true;
    return allowed(tr("The IP streaming assignments of %1 are not loaded: nothing was sent or written. Open it "
                      "again on %1.")
                       .arg(m_wallName),
                   where);
}

bool BoundInput::changeInput(const char *where, const std::function<void(InputInfo &)> &change) const
{
    // mayStore accepts -1, so a binding to the wall alone must be turned away here.
    if (m_channel < 0) {
        qWarning() << LOG_WHERE(where) << "no input of wall" << m_wall << "named";
        return false;
    }
    if (!mayStore(where))
        return false;
    // The record is read only now, so fields that `change` leaves alone keep the store's present
    // values.
    InputInfo record = Globals::getInputInfo(m_wall, m_channel);
    change(record);
    Globals::setInputInfoItem(m_wall, m_channel, record);
    return true;
}

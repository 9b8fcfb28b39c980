#pragma once

#include "link/walldoor.h"
#include "model/inputinfo.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

// The splice wall, and the input of it, that a dialog or action was opened for. Taken when it
// opens and asked again at each write, so a write goes where it was opened for whichever wall is
// current by then, or does not go and the operator is told why:
// - the store's records of the wall and input are written while the store still holds them
//   (mayStore); a wall or input gone since is refused;
// - a command that names an input by its place on the processor's current wall (the input
//   commands, the decoder cards' addresses) goes only while that wall is still the current one
//   (maySend, the wall door's own question): sent after the processor moved to another wall, it
//   would change that wall's input. The commands are sent while made() stands, so the command
//   gate holds them to the same wall. Commands that name their board (the EDID frames) need only
//   mayStore.
// A default-constructed binding names nothing: every write is refused.
class BoundInput
{
    Q_DECLARE_TR_FUNCTIONS(BoundInput)

public:
    BoundInput() = default;
    // Input `channel` (-1: the wall alone) of splice wall `wall`.
    BoundInput(int wall, int channel);
    // The current splice wall, and its input `channel` (-1: the wall alone).
    static BoundInput current(int channel = -1);

    bool isBound() const { return m_wall >= 0; }
    int wall() const { return m_wall; }
    int channel() const { return m_channel; }
    // The same wall, another of its inputs.
    BoundInput withChannel(int channel) const;
    // The wall's name as the operator saw it when this was opened.
    const QString &wallName() const { return m_wallName; }
    // The commands sent while the result stands are made for this wall (WallDoor).
    WallDoor::Made made() const { return WallDoor::Made(m_wall, m_wallName); }

    // The input's record as the store holds it now (a default record when it is gone).
    InputInfo input() const;

    // Why a write to the store cannot go where this was opened for; empty when it can.
    QString whyNotStored() const;
    // Why a command naming the input by its place on the current wall cannot go; empty when it can.
    QString whyNotSent() const;

    // Asks the reason above; when there is one, logs it under `where`, tells the operator in the
    // program's box and returns false.
    bool mayStore(const char *where) const;
    bool maySend(const char *where) const;
    // While the wall is the current one, the IP-stream decoder assignments held are made its
    // own (only one wall's are held: they are read from its file, or built for its inputs).
    void holdDecoders() const;
    // maySend, and the decoder assignments held are this wall's.
    bool mayWriteDecoders(const char *where) const;

    // Changes the input's record as the store holds it now (only what `change` sets); false,
    // told, when the store no longer holds it.
    bool changeInput(const char *where, const std::function<void(InputInfo &)> &change) const;

private:
    bool allowed(const QString &why, const char *where) const;
    QString inputName() const;

    int m_wall = -1;
    int m_channel = -1;
    // As the operator saw them when it opened.
    QString m_wallName;
    QString m_inputName;
};

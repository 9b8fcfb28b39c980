#pragma once

#include "matrix/externframes.h"
#include "matrix/externscenepage.h"

#include <QByteArray>
#include <QList>

class MatrixWidget;
class SerialPort;

// The external matrix page: one tile per matrix output in the grid of the matrix wall record.
// A switch goes out as a 14-byte frame on the matrix's serial port, or as a matrix channel
// command to the processor; a customer matrix takes its own frame. Scenes are snapshots of all
// tiles in "AppInfo/AppMatrixMode.mode", each with a picture of the page.
class MatrixModel : public ExternScenePage
{
    Q_OBJECT
public:
    explicit MatrixModel(QWidget *parent = nullptr);

    // Saves the tiles under the first free number.
    void saveMatrixMode(const QString &name);
    // Shows the scene's outputs on the tiles and asks the processor for its own recall. A matrix
    // switched through the processor is refused as a drop on a tile is, while nothing can be sent.
    void loadMatrixMode(int number);
    // Whether a recall can be carried out now (the operator is told when not).
    bool recallReachable() const;
    // Whether a scene saved now reaches the processor, or needs none (the operator is told when
    // not).
    bool saveReachable() const;

    // The scene binding is kept by the settings dialog with the page's other settings (the
    // record after the splice walls); the Matrix button's record (the one after it) says whether
    // the page is enabled. Scenes are bound when the flag is set.
    static bool scenesBound();
    // Bound, enabled and bound to this splice wall: its scene recalls recall the matrix's too.
    static bool scenesBoundTo(int wall);

    QList<MatrixWidget *> tiles() const;
    SerialPort *port() const { return serialPort; }
    const ChannelTable &table() const { return channelTable; }

public slots:
    // Rebuilds the grid from the matrix wall record and the output list; the scenes stay.
    void setMatrixModelInit();
    void setMatrixOutputAdressInit();
    void setMatrixWorkSizeInit();
    void setMatrixWindowInit();
    void setMatrixWinSizeInit();
    // Switches input (matrix input list index) onto channel (0-based) of output record.
    void sendMatrixChannel(int output, int input, int channel);
    void ScreenMatrixSendBuf(int value, int channel, int group);
    // The customer matrix's frames: the switching frames of the table's rows, one after the
    // other; the table is zero afterwards.
    QByteArray SendMatrixCommand();
    // Writes a frame to the matrix's serial port.
    void matrixSerialSend(QByteArray frame);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Opens the matrix's serial port for the frames to come; when it cannot be opened the
    // operator is shown `refusal` and false is returned.
    bool openLocalPort(const QString &refusal);

    WallInfo matrixWall;
    MatrixWidget *currentTile = nullptr;
    SerialPort *serialPort = nullptr;
    ChannelTable channelTable;
    int customerMachine = 0; // machine byte of the customer matrix's next frames
};

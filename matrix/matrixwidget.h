#pragma once

#include "matrix/externtile.h"

#include <QByteArray>
#include <QRect>

#include <functional>

namespace Ui {
class MatrixWidget;
}

// One output of the external matrix on its page: the output's name and the name of the input
// switched onto it. A dropped input asks the page to switch; on MOUT boards the menu sets the
// output's source type and resolution with a board frame on the matrix's serial port (or
// forwarded through the processor). Every change is written back into the output's record.
class MatrixWidget : public ExternTile
{
    Q_OBJECT
public:
    explicit MatrixWidget(QWidget *parent = nullptr);
    ~MatrixWidget() override;

    QMenu *makeMenu() override;

    // Asked before a drop switches over the matrix's own serial port: true when the port
    // opens; when it does not, the check has told the operator and the tile stays as it is.
    // Given the switch's input and output names.
    using PortCheck = std::function<bool(const QString &input, const QString &output)>;
    void setPortCheck(PortCheck check) { portCheck = std::move(check); }

signals:
    // Switch input (index in the matrix input list) onto channel (0-based) of output record.
    void sendMatrixChannel(int output, int input, int channel);
    void SendmatrixSerial(QByteArray frame);

public slots:
    void setMatrixInfoInit(ExternInfo record);
    // A scene's record: shown as setMatrixInfoInit shows it, and kept in the output list.
    void recallRecord(const ExternInfo &record);
    void setMatrixOutputName(QString name);
    // False when refused (no such input, or no way to switch): the tile is unchanged.
    bool setMatrixInputIndex(int input);
    void setMatrixResolution();
    void setMatrixSource();
    void modifyname();

protected:
    void dropEvent(QDropEvent *event) override;

private:
    void writeBack() override;
    void sendBoardFrame(const QList<int> &values, const char *where);
    // Whether a board frame can go out now (told when not).
    bool boardFrameReachable(const char *where) const;

    Ui::MatrixWidget *ui;
    PortCheck portCheck;
};

#pragma once

#include <QDialog>
#include <QList>

#include "model/inputinfo.h"

// The IP-camera dialog. For now it only keeps the IP-stream inputs it was given; the camera
// table, the discovery and the stream bindings come with the IP-stream dialogs.
class CFGOnvifConfig : public QDialog
{
    Q_OBJECT
public:
    explicit CFGOnvifConfig(QWidget *parent = nullptr);

    // The enabled IP-stream inputs of the current wall; the first one becomes the current one.
    void setIPStreamInputChs(const QList<InputInfo> &inputs);
    QList<InputInfo> ipStreamInputChs() const { return inputs; }

signals:
    // The current wall's IP-stream input records as they stand after a change.
    void sgn_IPStreamInputchs(QList<InputInfo> inputs);

private:
    QList<InputInfo> inputs;
};

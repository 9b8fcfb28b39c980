#pragma once

#include "model/inputinfo.h"

#include <QString>
#include <QStringList>

// The fields of a monitor or an external-matrix output as the monitor and matrix tabs show them,
// and the board frame that configures a matrix output. Pure functions.
namespace ExternOutput {

// Output board classes 129 ("MX-OUT") to 135 ("PJ"): the board-type list shows them in this
// order.
constexpr int kFirstBoardCode = 129;
constexpr int kBoardCodes = 7;

// The list position of a stored board type: the code the processor knows, or a position kept
// by an older file (0 to 6). -1 for anything else (no selection).
int boardTypeRow(int stored);

struct Fields
{
    QString name;
    int boardTypeRow = -1;
    int sourceKind = 4;
    int resolutionIndex = 0;
    int splitModel = 0;
    int board = 0;
    int machine = 0;
    int channels[4] = {0, 0, 0, 0}; // matrix channel of window 1 .. 4
    bool windows[4] = {false, false, false, false};
    bool ports[4] = {false, false, false, false}; // bit 0 port 1 .. bit 3 port 4
};

Fields fieldsOf(const ExternInfo &e);
// Writes the fields into the record: the board type as its code, the window list packed in
// order with its count, the matrix channel of window k in slot k.
void apply(ExternInfo &e, const Fields &f);

// The processor output that feeds a monitor or matrix output, from 1: four ports per board, the
// lowest port of its mask (port 1 when none is set).
int outputNumber(const ExternInfo &e);

// A tile of one output dropped on another's: the two change board, machine, output ports and
// windows with their matrix channels; index, name and the rest stay.
void swapOutputs(ExternInfo &a, ExternInfo &b);

// The 15 hexadecimal texts of the board frame that sets a matrix output's resolution.
QStringList matrixFrameItems(const ExternInfo &e);

} // namespace ExternOutput

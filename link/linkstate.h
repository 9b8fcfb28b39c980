#pragma once

// Kind of link to the processor.
enum LinkState {
    LinkDisconnected = 0,
    LinkNetwork = 1,
    LinkSerialPort = 2,
};

// Cleared by the main window only while it re-lays the windows for the straight model.
extern bool sendEnabled;

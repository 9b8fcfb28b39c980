#pragma once

// The link's own side of its queues: only link/ (and the tests of the link) include this. The
// rest of the program hands bytes to the processor through the gate (Commandlayer), which asks
// whether the link is down before it pushes.

#include "link/queuebytes.h"

// The four process-wide queues, created by setQueueBytesInit and kept until the process ends.
extern QueueBytes *controlQueue;  // link-state texts for the link loop
extern QueueBytes *replyQueue;    // text frames from the link loop to the reply pump
extern QueueBytes *outgoingQueue; // bytes for the processor
extern QueueBytes *spareQueue;    // unused

// A push returns whether the message was queued.
bool pushOutgoingQueue(const char *bytes, int length, Outgoing from = Outgoing::Operator);
bool pushOutgoingQueue(const QByteArray &bytes, Outgoing from = Outgoing::Operator);
bool pushReplyQueue(const char *bytes, int length);
bool pushReplyQueue(const QByteArray &bytes);
bool pushControlQueue(QByteArray text);

#pragma once

#include "hostframes.h" // packedWords: byte blocks travel the board link the same way

#include "boardlink/canobject.h"
#include "core/globals.h"
#include "testengine/runcontroller.h"

#include <QList>
#include <QSignalSpy>
#include <QtTest>

#include <initializer_list>

// Board replies as the board link hands them to the run controller. For the tests of the run controller and of
// the main window's side of it (they link testengine).
namespace readertest {

// A report as the link hands it on: its first words, zeros after them up to a frame's 62.
inline BoardWords replyFrame(std::initializer_list<int32_t> first)
{
    BoardWords words(CanObject::kFrameWords, 0);
    int i = 0;
    for (int32_t value : first)
        words[i++] = value;
    return words;
}

// The message numbers a spy on CanObject::PostMessage caught since it was last read.
inline QList<int> postedMessages(QSignalSpy &spy)
{
    QList<int> messages;
    for (const QList<QVariant> &call : spy)
        messages << call.at(0).toInt();
    spy.clear();
    return messages;
}

// No run, no heating: temperature control off, no fault, check or sleep, no reading, the target 37 degrees
// without start difference or compensation, no test mode, no verification, no abort, no incubation times.
inline void resetIdleRun()
{
    CDataEngine &e = g_DataEngine;
    e.data_tempCtrl = 0;
    e.g_bHeatingAsleep = 0;
    e.data_heatingFault = 0;
    e.data_bHeatCheck = 0;
    e.data_curTemperature = 0;
    e.data_targetTemp = 37.0f;
    e.data_pidStartDiff = 0;
    e.data_tempCompensation = 0;
    e.data_tempCompensation2 = 0;
    e.data_testMode = -1;
    e.data_bQCTest = 0;
    e.data_bCardOut = 0;
    e.data_incubation_start = -1;
    e.data_incubationSleepSec = 0;
}

} // namespace readertest

#pragma once

#include "testroot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

#include <string>

// The workbook tests' independent reader and writer: xlstool.py over Debian's python3-xlrd and
// python3-xlwt (scripts/install-deps installs both).
namespace xlstool {

// The Debian interpreter, which has the packages, whatever python an environment puts first on the path.
inline const QString kPython = QStringLiteral("/usr/bin/python3");

inline QString script()
{
    return readertest::sourceDataPath(QStringLiteral("workbook/xlstool.py"));
}

// Runs the tool; false when it failed (its error goes to the test log).
inline bool run(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess tool;
    tool.start(kPython, QStringList{script()} + arguments);
    if (!tool.waitForFinished(300000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning("xlstool %s failed: %s", qPrintable(arguments.join(' ')), tool.readAllStandardError().constData());
        return false;
    }
    if (output)
        *output = tool.readAllStandardOutput();
    return true;
}

// The workbook as xlrd reads it: {"sheets": [{"name", "cells": [[row, column, kind, value], ...]}]}; empty
// when xlrd refused it.
inline QJsonObject dump(const QString &path)
{
    QByteArray json;
    return run({QStringLiteral("dump"), path}, &json) ? QJsonDocument::fromJson(json).object() : QJsonObject();
}

inline bool make(const QString &kind, const QString &path)
{
    return run({QStringLiteral("make"), kind, path});
}

// One sheet written by xlwt from [[row, column, value], ...]: a number, a text or {"formula": "A1+1"}.
inline bool cells(const QString &path, const QJsonArray &cells)
{
    QTemporaryFile spec;
    if (!spec.open() || spec.write(QJsonDocument(cells).toJson(QJsonDocument::Compact)) < 0 || !spec.flush())
        return false;
    return run({QStringLiteral("cells"), path, QLatin1Char('@') + spec.fileName()});
}

} // namespace xlstool

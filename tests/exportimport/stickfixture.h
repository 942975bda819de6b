#pragma once

#include "testroot.h"

#include "database/sqloperation.h"
#include "exportimport/importthread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QtTest>

#include <memory>

namespace readertest {

// What the import worker's tests share: a fresh root with an open database and USB sticks under its
// "/run/media", and a worker without pauses whose sounds are recorded instead of played.
class StickFixture
{
protected:
    void startRoot()
    {
        root = std::make_unique<TestRoot>();
        QVERIFY(SqlOperation::openDatabase());
        beeps.clear();
        beepTimes.clear();
    }

    void stopRoot()
    {
        worker.reset();
        SqlOperation::closeDatabase();
        root.reset();
    }

    QString mkStick(const QString &name)
    {
        const QString path = root->file(QStringLiteral("/run/media/") + name);
        QDir().mkpath(path);
        return path;
    }

    // Writes a file, its folders made first.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    // A worker on the device-event descriptor `fd` (-1: none).
    void makeWorker(int fd = -1)
    {
        worker = std::make_unique<importThread>(fd);
        worker->setPauses({0, 0, 0});
        worker->setSounds({[this](int ms) { beeps << ms; }, [this](int count) { beepTimes << count; }});
    }

    std::unique_ptr<TestRoot> root;
    std::unique_ptr<importThread> worker;
    QList<int> beeps;
    QList<int> beepTimes;
};

} // namespace readertest

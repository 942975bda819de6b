#pragma once

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

// With READER_GRAB_DIR set, saves what the screen shows at 800 x 600 as <dir>/<name>.png, for a person to
// look at; a test run without it saves nothing.
inline void saveScreenGrab(QWidget &screen, const QString &name)
{
    const QString dir = qEnvironmentVariable("READER_GRAB_DIR");
    if (dir.isEmpty())
        return;
    const QPixmap shot = screen.grab();
    QPixmap canvas(800, 600);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, shot);
    painter.end();
    canvas.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// With READER_GRAB_DIR set, saves a modal dialog over the window under it, as a screen of 800 x `height`
// shows them (the dialog centred), as <dir>/<name>.png.
inline void saveDialogOverWindowGrab(QWidget &window, QWidget &dialog, int height, const QString &name)
{
    const QString dir = qEnvironmentVariable("READER_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QPixmap canvas(800, height);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, window.grab());
    painter.drawPixmap((800 - dialog.width()) / 2, (height - dialog.height()) / 2, dialog.grab());
    painter.end();
    canvas.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

#pragma once

#include <QString>

class QLabel;
class QMovie;

// Plays the animation `fileName` in `label` while the label is on screen. Hidden pages built at start-up
// carry such spinners; a movie that ran regardless would decode frames on its timer and hold them for a
// page nobody sees. The movie restarts from its first frame each time the label is shown again.
// User-interface thread only.
QMovie *playWhileShown(QLabel *label, const QString &fileName);

#pragma once

#include "printing/testreport.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QSize>

#include <cstdint>

// The image form of the test report (Arabic, Lithuanian, Estonian): the report's content laid out on a small
// canvas in the fonts of the language, drawn in black and white at the printer's larger size, and cut into the
// printer's 24-dot bit-image bands. Pure functions over values; drawing goes to a QImage, so it runs in any thread of a
// process that has a QGuiApplication (the print thread draws it).

constexpr int kReportCanvasHeight = 260;
constexpr int kReportImageMaxWidth = 360; // the picture is scaled to fit 360 x 390, keeping its aspect ratio
constexpr int kReportImageMaxHeight = 390;
constexpr int kBitImageBandRows = 24; // dot rows of one band (ESC * 33)

// The canvas width of a language's report: 247 for Estonian, 240 otherwise.
int reportCanvasWidth(int32_t language);

// The report drawn on its canvas (reportCanvasWidth x kReportCanvasHeight, black on white, no greys): title,
// separator, the information box (test type, operator ID, sample ID, overall result), the results box,
// separator, date, in "DejaVu Sans" (see reportPictureFont). Everything lies inside a
// small margin at both sides; Arabic runs right to left, its lines ending at the right margin. A line too wide for
// its box is drawn in a smaller size, and the separator rule is shortened to fit. With `size` given, the same canvas
// drawn to fill an image of that size.
QImage renderTestReportCanvas(const TestReportContent &content, const TestReportTexts &texts, int32_t language,
                              const QSize &size = QSize());

// The font the picture of `language` draws its texts in at `pointSize` (before a line too wide is drawn smaller): a
// family installed under its own name that holds every letter of the language, so no glyph comes from a family that
// fontconfig picks by the machine's preferences.
QFont reportPictureFont(int32_t language, int pointSize);

// The size of `language`'s picture: its canvas scaled to fit kReportImageMaxWidth x kReportImageMaxHeight, keeping
// its aspect ratio (240 x 260 -> 360 x 390).
QSize reportPictureSize(int32_t language);
// The picture the printer gets: the canvas drawn at reportPictureSize. A letter's dot (Arabic's, under two of the
// printer's dots across) drawn small and then scaled smoothly comes out as a grey smear that the dot rule of
// bitImageBands drops or joins to its letter or neighbour; drawn at the printer's size it keeps its own dots.
QImage renderTestReportPicture(const TestReportContent &content, const TestReportTexts &texts, int32_t language);

// The printer bytes of `picture`: h div 24 + 2 bands from the bottom up (the first lies wholly below the
// picture and is blank; the last starts at row 0), each 1B 2A 21 nL nH, 3 bytes per column (bit 0x80 >> r%8
// of byte r/8 for dot row r, set for a dark pixel: red + green + blue below 500) and 0D.
QByteArray bitImageBands(const QImage &picture);

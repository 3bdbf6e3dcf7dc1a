// Painting the chart's display list onto an image.
#pragma once

#include <QFont>
#include <QImage>

#include "core/chart.h"

// The chart canvas's font: 8 points on the platform's face.
QFont ChartFont();

// The chart as pixels, Width x Height. A text's (x, y) is the top-left corner of an opaque box of
// its brush colour that covers the text's extent; a line stops one pixel short of its end point.
QImage RenderChart(const ChartBitmap &chart);
